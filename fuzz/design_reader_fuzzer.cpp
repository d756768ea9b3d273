// libFuzzer target: every text through the design file's reader. The reader must refuse what it
// does not take with a message, never crash or hang; a design it takes must write back to a text
// that reads as the same design, and writes again to the same text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "core/design_file/design_document.h"

using planetary::design_file::DesignDocument;
using planetary::design_file::ReadDesign;
using planetary::design_file::WriteDesign;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::variant<DesignDocument, std::string> read = ReadDesign(text);
  if (const std::string* fault = std::get_if<std::string>(&read)) {
    if (fault->empty()) {
      std::fprintf(stderr, "a refusal without a message\n");
      std::abort();
    }
    return 0;
  }
  const std::string written = WriteDesign(std::get<DesignDocument>(read));
  const std::variant<DesignDocument, std::string> again = ReadDesign(written);
  if (!std::holds_alternative<DesignDocument>(again) ||
      !(std::get<DesignDocument>(again) == std::get<DesignDocument>(read)) ||
      WriteDesign(std::get<DesignDocument>(again)) != written) {
    std::fprintf(stderr, "the design read does not write back to itself:\n%s\n", written.c_str());
    std::abort();
  }
  return 0;
}
