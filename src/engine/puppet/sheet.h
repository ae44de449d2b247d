// A contact sheet of one look: its portrait and every pose in a row of cells, written as a PNG for review
// beside the reference art.
#pragma once
#include <string>
#include <vector>

#include "engine/puppet/look.h"
#include "engine/puppet/pose.h"

namespace rift::puppet {

struct SheetOptions {
  double scale = 0.55;  // pixels per puppet unit for the poses
  double portraitScale = 1.7;
  int columns = 8;
};

// Returns false when the file could not be written.
bool WriteSheet(const Look& look, const PoseLibrary& poses, const std::vector<std::string>& names,
                const std::string& pngPath, const SheetOptions& options = {});

}  // namespace rift::puppet
