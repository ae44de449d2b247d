// `rift-lab sheet ID OUT.png [--kind KIND]`: every clip of a role as a strip of frames, with the boxes that are
// on in each frame drawn over it.
#pragma once
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"
#include "engine/puppet/sheet.h"
#include "lab_options.h"

namespace rift::lab {

// The strip of one clip: its frames, the hurt boxes that are always on and the record boxes that the clip's
// events switch on (EnableBoxVO) and off (DisableBoxVO); all records are off when the clip starts.
// `sprite` is the drawn object of the role's template, the one with the Animator.
puppet::Strip ClipStrip(const AnimationClip& clip, const Object& sprite);

int RunSheet(const LabOptions& options);
// `rift-lab silhouettes OUT.png`: every fighter of the catalogue in a few telling frames, filled black.
int RunSilhouettes(const LabOptions& options);

}  // namespace rift::lab
