// The named layers of world drawing, back to front. The table lives in sorting_layer.cpp, in one place.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rift::SortingLayer {

// Position of a layer in the table (larger draws later), or -1 for a name that is not there.
int Find(std::string_view name);
// Like Find, but an unknown name logs a warning and gives the default layer.
int FindOrDefault(std::string_view name);
int Default();
const std::vector<std::string>& Names();

}  // namespace rift::SortingLayer
