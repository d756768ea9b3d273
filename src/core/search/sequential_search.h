#pragma once
// The search on the calling thread, unit after unit: the reference the parallel search is
// compared with, through the same unit search.

#include "core/search/row_sink.h"
#include "core/search/search_outcome.h"
#include "core/search/search_setup.h"

namespace planetary {

// Complete, or ListFull when the sink kept fewer sets than offered, memory ran out or the grids
// have more pairs than a listed set can hold.
SearchOutcome SearchSequential(const SearchSetup& setup, RowSink& sink);

}  // namespace planetary
