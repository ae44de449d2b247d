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

// A box drawn over a clip frame, in world units from the drawn fighter's pivot, y up.
struct SheetBox {
  enum class Kind { Hurt, Hit, Push, Pull, Plain };
  double x = 0, y = 0, width = 0, height = 0;  // centre and size
  Kind kind = Kind::Hurt;
  std::string label;
};

// A hand-drawn picture of a clip frame: its baked PNG, its pixels per world unit and its pivot (0-1 across, 0-1
// up from the bottom edge).
struct StripPicture {
  std::string png;
  double pixelsPerUnit = 64;
  double pivotX = 0.5, pivotY = 0.5;
};

// One frame of a clip: its pose, or the picture it shows (a cell with neither is left empty), and the boxes that
// are on at some moment of it.
struct StripFrame {
  PoseFrame pose;
  bool drawn = true;
  StripPicture picture;
  std::vector<SheetBox> boxes;
};

// One clip as a row of frames, named on its left.
struct Strip {
  std::string title;
  std::vector<StripFrame> frames;
};

struct StripOptions {
  double scale = 0.3;  // pixels per puppet unit
  int maxFrames = 12;  // longer clips wrap onto further rows
};

// Returns false when the file could not be written.
bool WriteStrips(const Look& look, const PoseLibrary& poses, const std::vector<Strip>& strips,
                 const std::string& pngPath, const StripOptions& options = {});

// One role of a silhouette sheet: its name and the frames that show it best.
struct SilhouetteRow {
  std::string title;
  const Look* look = nullptr;
  std::vector<PoseFrame> cells;
};

// Every row's frames filled flat black on a light ground, so that roles are told apart by outline alone.
// Returns false when the file could not be written.
bool WriteSilhouettes(const std::vector<SilhouetteRow>& rows, const PoseLibrary& poses, const std::string& pngPath,
                      double scale = 0.3);

// Returns false when the file could not be written.
bool WriteSheet(const Look& look, const PoseLibrary& poses, const std::vector<PoseFrame>& cells,
                const std::string& pngPath, const SheetOptions& options = {});

}  // namespace rift::puppet
