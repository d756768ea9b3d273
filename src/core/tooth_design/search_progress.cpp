// The progress figures of a running search.

#include "core/tooth_design/search_progress.h"

namespace planetary {

double ProgressFraction(std::uint64_t done, std::uint64_t total) {
  if (total == 0) return 1;
  return static_cast<double>(done) / static_cast<double>(total);
}

double RemainingSeconds(double busySeconds, std::uint64_t done, std::uint64_t total) {
  if (done == 0 || done >= total) return 0;
  return busySeconds * static_cast<double>(total - done) / static_cast<double>(done);
}

}  // namespace planetary
