#include "frontend/showcase_figure.h"

#include "engine/core/log.h"
#include "engine/puppet/puppet_frames.h"
#include "engine/scene/resources.h"
#include "engine/ui/graphics/image.h"

namespace rift {

void ShowcaseFigure::Register(Type<ShowcaseFigure>& type) {
  type.Field("look", &ShowcaseFigure::look).Field("pose", &ShowcaseFigure::pose).Field("scale", &ShowcaseFigure::scale);
}
RIFT_REGISTER(ShowcaseFigure, Component);

ShowcaseFigure::ShowcaseFigure() = default;
ShowcaseFigure::~ShowcaseFigure() = default;

void ShowcaseFigure::Start() {
  // Hidden until painted: an empty image would show as a white box.
  if (auto* image = object().GetComponent<Image>()) image->SetEnabled(false);
  auto poses = std::make_shared<puppet::PoseLibrary>();
  poses->LoadFolder(Resources::Root() + "/Poses");
  auto drawn = puppet::LoadLookFile(Resources::Root() + "/" + look + ".yaml");
  if (!drawn) {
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
  if (!sprite || !image || !frames_->cache().IsReady(sprite)) return;
  image->sprite = sprite;
  image->SetNativeSize();
  image->SetEnabled(true);
  shown_ = true;
}

}  // namespace rift
