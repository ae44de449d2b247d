/*
 * Loads a look and the pose library, waits for one painted frame and shows it on the object's
 * Image. Start prepares the painter, Update polls it until the sprite is ready and then stops, and
 * LateUpdate refits the picture to its parent when asked to.
 */
#include "frontend/showcase_figure.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/puppet/puppet_frames.h"
#include "engine/scene/resources.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"

namespace rift {

void ShowcaseFigure::Register(Type<ShowcaseFigure>& type) {
  type.Field("look", &ShowcaseFigure::look)
      .Field("pose", &ShowcaseFigure::pose)
      .Field("scale", &ShowcaseFigure::scale)
      .Field("fitParent", &ShowcaseFigure::fitParent);
}
RIFT_REGISTER(ShowcaseFigure, Component);

ShowcaseFigure::ShowcaseFigure() = default;
ShowcaseFigure::~ShowcaseFigure() = default;

void ShowcaseFigure::Start() {
  // FitIntoParent overwrites localScale, so the original is kept; fitting from the shrunken value
  // would shrink the figure further on each frame.
  authoredScale_ = object().localScale;
  // Hidden until painted: an empty image would show as a white box.
  if (auto* image = object().GetComponent<Image>()) image->SetEnabled(false);
  auto poses = std::make_shared<puppet::PoseLibrary>();
  poses->LoadFolder(Resources::Root() + "/Poses");
  auto drawn = puppet::LoadLookFile(Resources::Root() + "/" + look + ".yaml");
  if (!drawn) {
    // Without a look frames_ stays null, so Update returns at once and the image stays hidden.
    Log::Warning("{}: 找不到造型 {}", object().name(), look);
    return;
  }
  frames_ = std::make_unique<puppet::PuppetFrames>(
      puppet::PuppetFrames::Settings{.look = std::move(drawn), .poses = std::move(poses), .scale = scale});
}

void ShowcaseFigure::Update() {
  if (shown_ || !frames_) return;
  frames_->cache().Pump();
  auto sprite = frames_->Frame({.pose = pose});
  auto* image = object().GetComponent<Image>();
  // A painting that is not ready yet is simply asked for again on the next frame.
  if (!sprite || !image || !frames_->cache().IsReady(sprite)) return;
  image->sprite = sprite;
  image->SetNativeSize();
  image->SetEnabled(true);
  // Ends the polling, so a pose changed after this is not picked up.
  shown_ = true;
}

void ShowcaseFigure::LateUpdate() {
  if (fitParent) FitIntoParent();
}

void ShowcaseFigure::FitIntoParent() {
  auto* image = object().GetComponent<Image>();
  RectTransform* rect = image ? image->rectTransform() : nullptr;
  RectTransform* room = rect ? rect->parentRect() : nullptr;
  if (!image || !image->sprite || !room) return;
  // Only the painted part of the picture counts: its clear margins may stick out.
  const Sprite& picture = *image->sprite;
  const glm::vec2 size = Image::NativeSizeOf(picture);
  const glm::vec4 painted = picture.visible;  // left, bottom, right, top
  // The visible bounds are fractions of the picture: 0.25 to 0.75 of a 400 wide picture at scale 1
  // gives 200. A mirrored figure has a negative scale, hence the absolute value.
  const float wide = (painted.z - painted.x) * size.x * std::abs(authoredScale_.x);
  const float tall = (painted.w - painted.y) * size.y * std::abs(authoredScale_.y);
  const Rect space = room->rect();
  if (wide <= 0 || tall <= 0 || space.width <= 0 || space.height <= 0) return;
  // A painted part 800 tall in a space 600 tall gives 0.75; the 1.0 keeps a small figure from
  // being enlarged.
  const float fit = std::min({1.0f, space.width / wide, space.height / tall});
  object().localScale = {authoredScale_.x * fit, authoredScale_.y * fit, authoredScale_.z};
  // The picture turns and shrinks about the bottom middle of its painted part, which stands on the parent's.
  rect->anchorMin = rect->anchorMax = {0.5f, 0};
  // A painted part from 0.2 to 0.6 across puts the pivot at 0.4.
  rect->pivot = {(painted.x + painted.z) / 2, painted.y};
  rect->anchoredPosition = {0, 0};
  // Both anchors are the same point, so sizeDelta is the full size of the rectangle.
  rect->sizeDelta = size;
}

}  // namespace rift
