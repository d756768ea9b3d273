#pragma once
// How a search ended.

namespace planetary {

enum class SearchOutcome {
  Running,   // not ended yet
  Complete,  // every set was handed over
  Stopped,   // stopped on request; the sets handed over are a prefix of the whole list
  ListFull,  // the sink kept no more sets, or memory ran out; a prefix as well
};

}  // namespace planetary
