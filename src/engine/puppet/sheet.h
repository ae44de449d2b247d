// A contact sheet of one look: its portrait and a grid of frames (poses or in-betweens), written as a PNG for review
// beside the reference art.
#pragma once
#include <string>
#include <vector>

#include "engine/puppet/look.h"
#include "engine/puppet/pose.h"
#include "engine/puppet/puppet_frames.h"

namespace rift::puppet {

struct SheetOptions {
  double scale = 0.55;  // pixels per puppet unit for the poses
  double portraitScale = 1.7;
  int columns = 8;
};

// Returns false when the file could not be written.
bool WriteSheet(const Look& look, const PoseLibrary& poses, const std::vector<PoseFrame>& cells,
                const std::string& pngPath, const SheetOptions& options = {});

}  // namespace rift::puppet
