/*
 * Turns a role's clips into one image of frame strips, or the catalogue's fighters into one image
 * of silhouette rows. Both commands set up a Runtime and the assets option, then go through
 * LoadDrawn, which yields the template, animator, clips and look, and end in a puppet writer that
 * also takes the pose library. For the sheet, ClipStrip replays a clip's box events over its
 * frames; for the silhouettes, SilhouetteCells picks the frames. Exit codes are 2 for bad usage
 * and 1 for a failure.
 */
#include "lab_sheet.h"

#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <set>
#include <yaml-cpp/yaml.h>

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
#include "foundation/roles/base_role_data.h"
#include "foundation/roles/fighter_package.h"
#include "lab_roles.h"

namespace rift::lab {
namespace {

using Kind = puppet::SheetBox::Kind;

struct PlacedBox {
  std::string id;  // the record id: the box object's name
  // True for Hit, Push, Pull and Plain boxes, which show only while a clip's events have them on;
  // false for Hurt boxes.
  bool record = false;
  std::vector<Kind> kinds;
  glm::vec2 centre{0}, size{0};
};

// Every box below the drawn object, placed in its space.
std::vector<PlacedBox> Boxes(const Object& sprite) {
  std::vector<BoxCollider*> colliders;
  sprite.GetComponentsInChildren<BoxCollider>(colliders, true);
  // Taking out the drawn object's own world transform makes the boxes independent of where the
  // template stands.
  const glm::mat4 toSprite = glm::inverse(sprite.WorldMatrix());
  std::vector<PlacedBox> out;
  for (BoxCollider* collider : colliders) {
    Object& o = collider->object();
    PlacedBox box;
    box.id = o.name();
    if (o.GetComponent<HitVO>()) box.kinds.push_back(Kind::Hit);
    if (o.GetComponent<RepelVO>()) box.kinds.push_back(Kind::Push);
    if (o.GetComponent<AttractVO>()) box.kinds.push_back(Kind::Pull);
    // Plain is the fallback for an attack box without a hit, repel or attract record, so it never
    // joins those kinds.
    if (box.kinds.empty() && o.GetComponent<FighterAttackBoxVO>()) box.kinds.push_back(Kind::Plain);
    box.record = !box.kinds.empty();
    if (!box.record && o.GetComponent<BeHitVO>()) box.kinds.push_back(Kind::Hurt);
    // An inactive record box is kept, since the clip's events decide when it shows; an inactive
    // hurt box is dropped here for every frame.
    if (box.kinds.empty() || (!box.record && !o.activeSelf())) continue;
    const glm::mat4 m = toSprite * o.WorldMatrix();
    box.centre = glm::vec2(m * glm::vec4(collider->offset, 0, 1));
    // The lengths of the first two columns are the x and y scale: a 2 by 1 collider under a scale
    // of 3 becomes 6 by 3. Rotation is not carried into the size.
    box.size = collider->size * glm::vec2(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])));
    out.push_back(std::move(box));
  }
  return out;
}

// A picture frame's baked image and its sprite data beside it.
puppet::StripPicture PictureOf(const std::string& path) {
  puppet::StripPicture picture;
  const std::string base = Resources::Root() + "/" + path;
  picture.png = base + ".png";
  try {
    // A missing file, malformed YAML or a value that is not a number throws a YAML::Exception;
    // fields not yet read then keep their StripPicture defaults.
    const YAML::Node data = YAML::LoadFile(base + ".sprite.yaml");
    if (data["pixelsPerUnit"]) picture.pixelsPerUnit = data["pixelsPerUnit"].as<double>();
    if (const YAML::Node pivot = data["pivot"]; pivot && pivot.size() == 2)
      picture.pivotX = pivot[0].as<double>(), picture.pivotY = pivot[1].as<double>();
  } catch (const YAML::Exception&) {
    // no sprite data: the picture's middle is its pivot
  }
  return picture;
}

}  // namespace

puppet::Strip ClipStrip(const AnimationClip& clip, const Object& sprite) {
  const std::vector<PlacedBox> boxes = Boxes(sprite);
  puppet::Strip strip;
  strip.title = clip.label;
  // Carries over from frame to frame: a box enabled once stays on until a disable event names it.
  std::set<std::string> on;
  // It only moves forward, so each event is applied once, and the clip's events have to be in time
  // order.
  size_t next = 0;  // the next event to apply
  for (size_t i = 0; i < clip.frames.size(); ++i) {
    const AnimationFrame& frame = clip.frames[i];
    const float start = clip.FrameStart(int(i)), end = start + frame.duration;
    // A box counts for the frame when it is on once the events of its first moment have run, or is switched on
    // later during it; the last frame takes every event left.
    const bool last = i + 1 == clip.frames.size();
    // A disable event erases from the running set only, never from shown, so a box switched off
    // partway through a frame is still drawn in it.
    auto apply = [&](const AnimationEvent& e, std::set<std::string>* shown) {
      if (e.name == "EnableBoxVO") {
        on.insert(e.text);
        if (shown) shown->insert(e.text);
      } else if (e.name == "DisableBoxVO") {
        on.erase(e.text);
      }
    };
    for (; next < clip.events.size() && clip.events[next].time <= start; ++next) apply(clip.events[next], nullptr);
    // For a frame from 0.1 to 0.2, a disable at 0.1 has already run and hides the box here, while
    // one at 0.15 hides it only from the next frame on.
    std::set<std::string> shown = on;
    for (; next < clip.events.size() && (clip.events[next].time < end || last); ++next)
      apply(clip.events[next], &shown);
    puppet::StripFrame cell;
    // A frame that cannot be parsed stays in the strip with drawn false, so its boxes still appear
    // and the frame count matches the clip.
    cell.drawn = !frame.IsPicture() && puppet::ParseFrame(frame.sprite, frame.tags, cell.pose);
    if (frame.IsPicture()) cell.picture = PictureOf(frame.sprite);
    for (const PlacedBox& box : boxes) {
      if (box.record && !shown.count(box.id)) continue;
      // A box with several records is added once per kind, at the same place. Only record boxes
      // carry their name.
      for (Kind kind : box.kinds)
        cell.boxes.push_back({box.centre.x, box.centre.y, box.size.x, box.size.y, kind, box.record ? box.id : ""});
    }
    strip.frames.push_back(std::move(cell));
  }
  return strip;
}

namespace {

// A role's drawing as the sheets read it: the drawn object of its template, its clips and its look.
struct Drawn {
  // The animator pointer leads into this template's object tree, so the two are kept together.
  std::shared_ptr<Template> templ;
  Animator* animator = nullptr;
  std::shared_ptr<const ClipLibrary> clips;
  std::shared_ptr<puppet::Look> look;
};

// Empty when the role is drawn; else what it lacks.
std::string LoadDrawn(const std::string& kind, const std::string& id, Drawn& out) {
  const std::string path = RolePrefabPath(kind, id);
  out.templ = Resources::Load<Template>(path);
  out.animator = out.templ ? out.templ->root->GetComponentInChildren<Animator>(true) : nullptr;
  if (!out.animator) return "no drawn fighter (no template with an Animator at " + path + ")";
  out.clips = ClipLibrary::Load(out.animator->clips);
  // The drawn fighter names its look; without one it lives beside the role's template (Roles/<id>/look).
  std::string lookPath = path.substr(0, path.rfind('/')) + "/look";
  if (auto* drawn = out.animator->object().GetComponent<PuppetSprite>(); drawn && !drawn->look.empty())
    lookPath = drawn->look;
  out.look = puppet::LoadLookFile(Resources::Root() + "/" + lookPath + ".yaml");
  if (!out.clips) return "no clips";
  // A role drawn only in pictures of its own has no look.
  bool pictures = false;
  for (const auto& clip : out.clips->clips())
    for (const AnimationFrame& frame : clip->frames) pictures = pictures || frame.IsPicture();
  // The blank look stands in so that callers can rely on a look being there whenever the returned
  // text is empty.
  if (!out.look && pictures) out.look = std::make_shared<puppet::Look>();
  if (!out.look) return "no look";
  return {};
}

bool FramePose(const AnimationFrame& frame, puppet::PoseFrame& out) {
  return !frame.IsPicture() && puppet::ParseFrame(frame.sprite, frame.tags, out);
}

// What shows a fighter best in outline: its stance, a stride of its run, the strikes of its first few moves of its
// own (each at its swing) and its victory.
std::vector<puppet::PoseFrame> SilhouetteCells(const ClipLibrary& clips) {
  // Clips with these labels are passed over in the search for strikes; labels must match exactly.
  static const std::set<std::string> kCommon = {"站立", "移动", "受击1", "受击2", "受击3", "浮空", "倒地", "起立",
                                                "抓取", "下落", "蹲下",  "站起",  "冲刺",  "登场", "胜利", "失败"};
  std::vector<puppet::PoseFrame> cells;
  auto add = [&](const char* label, double at) {
    const AnimationClip* clip = clips.Find(label);
    if (!clip || clip->frames.empty()) return;
    // The fraction becomes an index, rounded down: 0.34 of 8 frames is 2.72, so frame 2. The
    // minimum keeps a fraction of 1 on the last frame.
    const size_t i = std::min(clip->frames.size() - 1, size_t(at * double(clip->frames.size())));
    puppet::PoseFrame cell;
    if (FramePose(clip->frames[i], cell)) cells.push_back(cell);
  };
  add("站立", 0);
  add("移动", 0.34);
  int strikes = 0;
  for (const auto& clip : clips.clips()) {
    if (strikes == 4) break;
    if (kCommon.count(clip->label)) continue;
    for (const AnimationFrame& frame : clip->frames) {
      puppet::PoseFrame cell;
      // The first frame with a smear stands for the whole move. A clip without one adds nothing
      // and does not count towards the four.
      if (FramePose(frame, cell) && cell.smear) {
        cells.push_back(cell);
        ++strikes;
        break;
      }
    }
  }
  add("胜利", 0.99);
  return cells;
}

}  // namespace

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
  // Declared after the runtime, so the template and clips it holds are released before the runtime
  // goes.
  Drawn drawn;
  if (std::string lack = LoadDrawn(kind, id, drawn); !lack.empty()) {
    std::fprintf(stderr, "rift-lab sheet: %s: %s\n", id.c_str(), lack.c_str());
    return 1;
  }
  puppet::PoseLibrary poses;
  poses.LoadFolder(Resources::Root() + "/Poses");
  std::vector<puppet::Strip> strips;
  // Every clip is laid over the same object, so the box placement is that of the template, not of
  // an animated pose.
  for (const auto& clip : drawn.clips->clips()) strips.push_back(ClipStrip(*clip, drawn.animator->object()));
  if (!puppet::WriteStrips(*drawn.look, poses, strips, options.args[1])) {
    std::fprintf(stderr, "rift-lab sheet: cannot write %s\n", options.args[1].c_str());
    return 1;
  }
  std::printf("%s: %zu clips\n", options.args[1].c_str(), strips.size());
  return 0;
}

int RunSilhouettes(const LabOptions& options) {
  if (options.args.empty()) {
    std::fprintf(stderr, "rift-lab silhouettes: needs OUT.png\n");
    return 2;
  }
  Runtime runtime;
  UseAssetsOption(options);
  FighterPackage* package = LoadCatalogue();
  if (!package) {
    std::fprintf(stderr, "rift-lab silhouettes: no role catalogue at Prefabs/FighterPack\n");
    return 1;
  }
  std::vector<Drawn> drawn;
  std::vector<puppet::SilhouetteRow> rows;
  for (const Ref<Object>& entry : package->Fighter) {
    auto* data = entry ? entry->GetComponent<BaseRoleData>() : nullptr;
    if (!data) continue;
    Drawn role;
    // A fighter that cannot be drawn is reported and left out; the others are still written and
    // the exit code does not change.
    if (std::string lack = LoadDrawn("Fighter", data->id, role); !lack.empty()) {
      std::fprintf(stderr, "rift-lab silhouettes: %s: %s\n", data->id.c_str(), lack.c_str());
      continue;
    }
    // The row gets a bare pointer to the look. Moving role into drawn below keeps that look alive
    // until the rows are written, and growth of the vector does not move it.
    rows.push_back(
        {data->GetName("").empty() ? data->id : data->GetName(""), role.look.get(), SilhouetteCells(*role.clips)});
    drawn.push_back(std::move(role));
  }
  puppet::PoseLibrary poses;
  poses.LoadFolder(Resources::Root() + "/Poses");
  if (!puppet::WriteSilhouettes(rows, poses, options.args[0])) {
    std::fprintf(stderr, "rift-lab silhouettes: cannot write %s\n", options.args[0].c_str());
    return 1;
  }
  std::printf("%s: %zu fighters\n", options.args[0].c_str(), rows.size());
  return 0;
}

}  // namespace rift::lab
