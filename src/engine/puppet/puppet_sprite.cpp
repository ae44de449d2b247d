#include "engine/puppet/puppet_sprite.h"

#include <algorithm>
#include <map>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/app/window.h"
#include "engine/core/log.h"
#include "engine/puppet/painter.h"
#include "engine/puppet/puppet_frames.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace rift {

namespace {

// The fight camera shows 17 world units from the top of the screen to the bottom.
constexpr double kFightViewHeight = 17;
// Without a window (tools, tests) a picture is painted as a 1080-line screen would show it.
constexpr double kDefaultScale = 1080 / kFightViewHeight / puppet::kUnitsPerWorldUnit;

// Every fighter of a look shares one reading of it, and all share the pose library: both are read once per
// asset root (tests switch roots) and never change while the game runs.
std::shared_ptr<const puppet::PoseLibrary> SharedPoses() {
  static std::map<std::string, std::shared_ptr<const puppet::PoseLibrary>> byRoot;
  auto& poses = byRoot[Resources::Root()];
  if (!poses) {
    auto library = std::make_shared<puppet::PoseLibrary>();
    library->LoadFolder(Resources::Root() + "/Poses");
    poses = std::move(library);
  }
  return poses;
}

std::shared_ptr<const puppet::Look> SharedLook(const std::string& path) {
  static std::map<std::string, std::shared_ptr<const puppet::Look>> byFile;
  const std::string file = Resources::Root() + "/" + path + ".yaml";
  auto& look = byFile[file];
  if (!look) look = puppet::LoadLookFile(file);
  return look;
}

double ScaleForWindow() {
  Window* window = Window::Current();
  if (!window || window->size().y <= 0) return kDefaultScale;
  return std::max(0.25, window->size().y / kFightViewHeight / puppet::kUnitsPerWorldUnit);
}

// How a started sprite, or a template's ahead of its copies, paints `look`.
puppet::PuppetFrames::Settings FramesSettings(const PuppetSprite& sprite, std::shared_ptr<const puppet::Look> look) {
  return {.look = std::move(look),
          .poses = SharedPoses(),
          .scale = sprite.scale > 0 ? sprite.scale : ScaleForWindow(),
          .drawing = sprite.drawing,
          .cache = sprite.cache};
}

}  // namespace

void PuppetSprite::Register(Type<PuppetSprite>& type) {
  type.Field("look", &PuppetSprite::look).Field("scale", &PuppetSprite::scale);
}
RIFT_REGISTER(PuppetSprite, Component);

PuppetSprite::PuppetSprite() = default;
PuppetSprite::~PuppetSprite() = default;

void PuppetSprite::Setup() {
  if (look.empty()) return;
  auto drawn = SharedLook(look);
  if (!drawn) {
    Log::Warning("{}: 找不到造型 {}", object().Path(), look);
    return;
  }
  puppet::PuppetFrames::Settings settings = FramesSettings(*this, std::move(drawn));
  paintedScale_ = settings.scale;
  frames_ = std::make_shared<puppet::PuppetFrames>(std::move(settings));
  // The animator resolves its shown frame again with the new provider, before the frame is drawn.
  if (auto* animator = GetComponent<Animator>()) animator->SetFrameProvider(frames_);
}

void PuppetSprite::Start() {
  Setup();
  ShowCurrent();
}

void PuppetSprite::LateUpdate() { ShowCurrent(); }

void PuppetSprite::PreloadLooks(const Object& root) {
  std::vector<PuppetSprite*> sprites;
  root.GetComponentsInChildren(sprites, true);
  for (const PuppetSprite* sprite : sprites) {
    const auto* animator = sprite->GetComponent<Animator>();
    if (sprite->look.empty() || !animator) continue;
    // A template's animator has not read its clips yet.
    std::shared_ptr<const ClipLibrary> clips = animator->sharedLibrary();
    if (!clips && !animator->clips.empty()) clips = ClipLibrary::Load(animator->clips);
    auto drawn = SharedLook(sprite->look);
    if (!drawn || !clips) continue;
    puppet::PuppetFrames(FramesSettings(*sprite, std::move(drawn))).Preload(*clips);
  }
}

void PuppetSprite::SetLook(const std::string& path) {
  if (path == look && (frames_ || !started())) return;
  look = path;
  preloaded_ = nullptr;
  frames_.reset();
  if (started()) Setup();
}

void PuppetSprite::ShowCurrent() {
  auto* animator = GetComponent<Animator>();
  if (!frames_ || !animator) return;
  // Clips handed over later are asked for too: every pose once, so the fight never shows a stand-in.
  if (animator->library() && preloaded_ != animator->library()) {
    preloaded_ = animator->library();
    frames_->Preload(*preloaded_);
  }
  auto* renderer = GetComponent<SpriteRenderer>();
  const std::shared_ptr<Sprite>& sprite = animator->currentSprite();
  // A first picture still being painted has nothing to show yet; the renderer keeps what it had.
  if (renderer && sprite && sprite->texture) renderer->sprite = sprite;
}

}  // namespace rift
