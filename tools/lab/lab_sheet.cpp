#include "lab_sheet.h"

#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/puppet/look.h"
#include "engine/puppet/pose.h"
#include "engine/puppet/puppet_frames.h"
#include "engine/puppet/puppet_sprite.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fighter/body/base_fighter.h"
#include "fighter/hits/fighter_box_vo.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "lab_roles.h"

namespace rift::lab {
namespace {

using Kind = puppet::SheetBox::Kind;

struct PlacedBox {
  std::string id;  // the record id: the box object's name
  bool record = false;
  std::vector<Kind> kinds;
  glm::vec2 centre{0}, size{0};
};

// Every box below the drawn object, placed in its space.
std::vector<PlacedBox> Boxes(const Object& sprite) {
  std::vector<BoxCollider*> colliders;
  sprite.GetComponentsInChildren<BoxCollider>(colliders, true);
  const glm::mat4 toSprite = glm::inverse(sprite.WorldMatrix());
  std::vector<PlacedBox> out;
  for (BoxCollider* collider : colliders) {
    Object& o = collider->object();
    PlacedBox box;
    box.id = o.name();
    if (o.GetComponent<HitVO>()) box.kinds.push_back(Kind::Hit);
    if (o.GetComponent<RepelVO>()) box.kinds.push_back(Kind::Push);
    if (o.GetComponent<AttractVO>()) box.kinds.push_back(Kind::Pull);
    if (box.kinds.empty() && o.GetComponent<FighterAttackBoxVO>()) box.kinds.push_back(Kind::Plain);
    box.record = !box.kinds.empty();
    if (!box.record && o.GetComponent<BeHitVO>()) box.kinds.push_back(Kind::Hurt);
    if (box.kinds.empty() || (!box.record && !o.activeSelf())) continue;
    const glm::mat4 m = toSprite * o.WorldMatrix();
    box.centre = glm::vec2(m * glm::vec4(collider->offset, 0, 1));
    box.size = collider->size * glm::vec2(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])));
    out.push_back(std::move(box));
  }
  return out;
}

}  // namespace

puppet::Strip ClipStrip(const AnimationClip& clip, const Object& sprite) {
  const std::vector<PlacedBox> boxes = Boxes(sprite);
  puppet::Strip strip;
  strip.title = clip.label;
  std::set<std::string> on;
  size_t next = 0;  // the next event to apply
  for (size_t i = 0; i < clip.frames.size(); ++i) {
    const AnimationFrame& frame = clip.frames[i];
    const float start = clip.FrameStart(int(i)), end = start + frame.duration;
    // A box counts for the frame when it is on once the events of its first moment have run, or is switched on
    // later during it; the last frame takes every event left.
    const bool last = i + 1 == clip.frames.size();
    auto apply = [&](const AnimationEvent& e, std::set<std::string>* shown) {
      if (e.name == "EnableBoxVO") {
        on.insert(e.text);
        if (shown) shown->insert(e.text);
      } else if (e.name == "DisableBoxVO") {
        on.erase(e.text);
      }
    };
    for (; next < clip.events.size() && clip.events[next].time <= start; ++next) apply(clip.events[next], nullptr);
    std::set<std::string> shown = on;
    for (; next < clip.events.size() && (clip.events[next].time < end || last); ++next)
      apply(clip.events[next], &shown);
    puppet::StripFrame cell;
    cell.drawn = !frame.IsPicture() && puppet::ParseFrame(frame.sprite, frame.tags, cell.pose);
    for (const PlacedBox& box : boxes) {
      if (box.record && !shown.count(box.id)) continue;
      for (Kind kind : box.kinds)
        cell.boxes.push_back({box.centre.x, box.centre.y, box.size.x, box.size.y, kind, box.record ? box.id : ""});
    }
    strip.frames.push_back(std::move(cell));
  }
  return strip;
}

int RunSheet(const LabOptions& options) {
  if (options.args.size() < 2) {
    std::fprintf(stderr, "rift-lab sheet: needs ID OUT.png\n");
    return 2;
  }
  const std::string kind = RoleKind(options);
  if (kind.empty()) {
    std::fprintf(stderr, "rift-lab sheet: KIND is Fighter, AssSkill, AssChar or Enemy\n");
    return 2;
  }
  const std::string& id = options.args[0];
  Runtime runtime;
  UseAssetsOption(options);
  const std::string path = RolePrefabPath(kind, id);
  auto templ = Resources::Load<Template>(path);
  Animator* animator = templ ? templ->root->GetComponentInChildren<Animator>(true) : nullptr;
  if (!animator) {
    std::fprintf(stderr, "rift-lab sheet: %s has no drawn fighter (no template with an Animator at %s)\n", id.c_str(),
                 path.c_str());
    return 1;
  }
  auto clips = ClipLibrary::Load(animator->clips);
  // The drawn fighter names its look; without one it lives beside the role's template (Roles/<id>/look).
  std::string lookPath = path.substr(0, path.rfind('/')) + "/look";
  if (auto* drawn = animator->object().GetComponent<PuppetSprite>(); drawn && !drawn->look.empty())
    lookPath = drawn->look;
  auto look = puppet::LoadLookFile(Resources::Root() + "/" + lookPath + ".yaml");
  if (!clips || !look) {
    std::fprintf(stderr, "rift-lab sheet: %s lacks %s\n", id.c_str(), !clips ? "its clips" : "its look");
    return 1;
  }
  puppet::PoseLibrary poses;
  poses.LoadFolder(Resources::Root() + "/Poses");
  std::vector<puppet::Strip> strips;
  for (const auto& clip : clips->clips()) strips.push_back(ClipStrip(*clip, animator->object()));
  if (!puppet::WriteStrips(*look, poses, strips, options.args[1])) {
    std::fprintf(stderr, "rift-lab sheet: cannot write %s\n", options.args[1].c_str());
    return 1;
  }
  std::printf("%s: %zu clips\n", options.args[1].c_str(), strips.size());
  return 0;
}

}  // namespace rift::lab
