#pragma once
// Why a whole search listed no gear set, found from its tooth numbers: the ratio window, the
// assembly of the satellites, or else the meshes of every set left.

#include <string>

#include "core/search/search_setup.h"

namespace planetary {

// The cause of a finished search of `setup` that listed nothing, as a sentence for the user.
std::string EmptySearchCause(const SearchSetup& setup);

}  // namespace planetary
