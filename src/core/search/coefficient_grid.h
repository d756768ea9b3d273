#pragma once
// The values of one coefficient loop of the search: formed by repeated addition of the step
// from the lower end minus one step, ending when a value exceeds the upper end (no
// tolerance), or after one pass when the step is 0 or no longer moves the value. Every search
// forms them the same way, so a value's grid position stands for its bits.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace planetary {

struct CoefficientGrid {
  double min = 0, max = 0;  // lower and upper end
  double step = 0;          // effective step

  // Walks the values: `for (double x : grid)` sees them in order.
  class Iterator {
   public:
    Iterator() = default;
    Iterator(const CoefficientGrid& g) : grid_(&g), x_(g.min - g.step) { Advance(); }
    double operator*() const { return x_; }
    Iterator& operator++() {
      Advance();
      return *this;
    }
    bool operator==(const Iterator& other) const { return Ended() && other.Ended(); }

   private:
    bool Ended() const { return grid_ == nullptr; }
    void Advance() {
      const double previous = x_;
      x_ = x_ + grid_->step;
      // A NaN value never exceeds the upper end nor equals itself: it ends as a stalled one.
      const bool stalled = grid_->step == 0 || x_ == previous || x_ != x_;
      if ((looped_ && stalled) || x_ > grid_->max) {
        grid_ = nullptr;
        return;
      }
      looped_ = true;
    }
    const CoefficientGrid* grid_ = nullptr;
    double x_ = 0;
    bool looped_ = false;
  };
  Iterator begin() const { return Iterator(*this); }
  Iterator end() const { return Iterator(); }

  // The number of values, exact (counted without walking them all).
  std::uint64_t Size() const;
  // The value at a position (from 0), bit for bit the one the walk reaches there, found without
  // walking every value before it.
  double ValueAt(std::uint64_t position) const;
};

// The values of a grid by position: a table for a grid of up to kTabled values, formed exactly
// on demand beyond.
class GridValues {
 public:
  GridValues() = default;
  explicit GridValues(const CoefficientGrid& grid);
  std::uint64_t Size() const { return size_; }
  double operator[](std::uint64_t position) const {
    return position < table_.size() ? table_[position] : grid_.ValueAt(position);
  }
  std::size_t BytesUsed() const { return table_.capacity() * sizeof(double); }

  static constexpr std::uint64_t kTabled = std::uint64_t{1} << 16;

 private:
  CoefficientGrid grid_;
  std::uint64_t size_ = 0;
  std::vector<double> table_;
};

// The effective step of a loop: the step when the range spans it, else 0 (one pass).
inline double EffectiveStep(double min, double max, double step) {
  return max - min >= step ? step : 0;
}

}  // namespace planetary
