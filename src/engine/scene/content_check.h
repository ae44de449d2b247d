// The content check: loads every scene and every template under the asset root and gathers the mistakes, so
// that they are found before anyone plays.
#pragma once
#include <string>
#include <vector>

namespace rift {

struct ContentError {
  std::string file;  // below the asset root, "" when the mistake belongs to no file
  int line = 0;
  std::string message;
  std::string ToString() const;
};

// Needs a Runtime; builds everything as inactive trees, so no component wakes. Run it before anything else is
// loaded: a template already in the cache is not built again, so its mistakes would not show.
std::vector<ContentError> CheckContent();

}  // namespace rift
