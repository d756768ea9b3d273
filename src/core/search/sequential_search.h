#pragma once
// The search on the calling thread, unit after unit: the reference the parallel search is
// compared with, through the same unit search.

#include "core/search/row_sink.h"
#include "core/search/search_outcome.h"
#include "core/search/search_setup.h"

namespace planetary {

// Complete, or ListFull when the sink kept fewer sets than offered or memory ran out.
SearchOutcome SearchSequential(const SearchSetup& setup, RowSink& sink);

}  // namespace planetary
