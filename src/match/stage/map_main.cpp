/*
 * Runs one arena each frame: Update first puts stray fighters back inside the depth band and the
 * walls, then places the background layers at a share of the camera's x. The wall positions are
 * read from two marker children in Awake, and the barrier, the range and wall tests and the centre
 * work from the same limits. Apart from that, the layers can be tinted at once, or faded to a
 * colour and back by a sequence that starts one tween per sprite.
 */
#include "match/stage/map_main.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/media/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/body/base_fighter.h"
#include "foundation/roles/base_role_data.h"
#include "match/camera/camera_ctrl.h"
#include "match/game_ctrl.h"

namespace rift {

RIFT_REGISTER(MapMain, Component);

namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};

// The test covers alpha too: {0, 0, 0, 0} becomes white, while opaque black {0, 0, 0, 1} has a dot
// product of 1 and stays black.
glm::vec4 OrWhite(glm::vec4 color) { return glm::dot(color, color) < 1e-10f ? kWhite : color; }

// Places an object at a world x and y through its parent's plane transform only, so that a parent flattened to
// a zero depth scale (an arena scaled as (s, s, 0)) still takes it.
void SetWorldXY(Object* object, glm::vec2 world) {
  Object* parent = object->parent();
  if (!parent) {
    object->localPosition = {world, 0};
    return;
  }
  glm::mat4 m = parent->WorldMatrix();
  // The first two matrix columns are the parent's x and y axes in the world. Without their z parts
  // they form a 2x2 that can still be inverted when the depth scale is 0, where the full 4x4 could
  // not.
  glm::mat2 plane{glm::vec2(m[0]), glm::vec2(m[1])};
  // A parent flattened in x or y has no inverse, so the object stays where it is.
  if (glm::determinant(plane) == 0) return;
  // With a parent at x = 10 and scale 2, a world x of 14 gives a local x of (14 - 10) / 2 = 2.
  glm::vec2 local = glm::inverse(plane) * (world - glm::vec2(m[3]));
  object->localPosition = {local, object->localPosition.z};
}

void CollectLayerSprites(const std::vector<Ref<Object>>& layers, std::vector<SpriteRenderer*>& out) {
  for (auto& layer : layers)
    if (Object* o = layer.get()) o->GetComponentsInChildren<SpriteRenderer>(out, true);
}

}  // namespace

void MapMain::Register(Type<MapMain>& type) {
  type.Field("_mapData", &MapMain::_mapData)
      .Field("Lays", &MapMain::Lays)
      .Field("LaysOffset", &MapMain::LaysOffset)
      .Field("MapZ_Max", &MapMain::MapZ_Max)
      .Field("MapZ_Min", &MapMain::MapZ_Min)
      .Field("CameraBottomOffsetX", &MapMain::CameraBottomOffsetX)
      .Field("Player1InitPos", &MapMain::Player1InitPos)
      .Field("Player2InitPos", &MapMain::Player2InitPos)
      .Field("ambientSoundClip", &MapMain::ambientSoundClip)
      .Field("BGMClip", &MapMain::BGMClip);
}

MapMain* MapMain::I() {
  static Ref<MapMain> cached;
  // A cached arena that is gone or hidden is not returned from here; the search below then
  // replaces it.
  if (cached && cached->isActiveAndEnabled()) return cached.get();
  if (!Runtime::Exists()) return nullptr;
  cached = Runtime::Get().FindObjectOfType<MapMain>();
  return cached.get();
}

std::vector<Ref<BaseFighter>>* MapMain::FighterList() {
  GameCtrl* game = GameCtrl::I();
  return game ? &game->FighterList : nullptr;
}

void MapMain::Awake() {
  // The arena is never scaled on its own; the map shake scales it from here and back to 1.
  object().localScale = {1, 1, 1};
  // Measured after the scale is reset, since a leftover scale would shift the markers and so the
  // walls. Without a marker the field keeps its value.
  if (Object* left = object().Find(kLeftBottom)) Map_LeftBottom = left->WorldPosition().x;
  if (Object* right = object().Find(kRightBottom)) Map_RightBottom = right->WorldPosition().x;
}

void MapMain::Update() {
  RenderBarrier();
  RenderMapOffsetX();
}

// The limits themselves are inside: at x == Map_RightBottom this is false while IsTouchWallX is
// true. A null fighter is never out of range.
bool MapMain::IsOutRange(const BaseFighter* fighter) const {
  if (!fighter) return false;
  float z = fighter->z(), x = fighter->x();
  return z < MapZ_Min || z > MapZ_Max || x < Map_LeftBottom || x > Map_RightBottom;
}

bool MapMain::IsTouchWallX(const BaseGameSprite* sprite) const {
  return sprite && (sprite->x() <= Map_LeftBottom || sprite->x() >= Map_RightBottom);
}

bool MapMain::IsTouchWallZ(const BaseGameSprite* sprite) const {
  return sprite && (sprite->z() <= MapZ_Min || sprite->z() >= MapZ_Max);
}

glm::vec3 MapMain::GetMapCenter() const {
  return {(Map_LeftBottom + Map_RightBottom) * 0.5f, 0, (MapZ_Min + MapZ_Max) * 0.5f};
}

void MapMain::RenderBarrier() {
  auto* list = FighterList();
  if (!list) return;
  // `i-- > 0` still visits index 0 and then ends without wrapping the unsigned index; an empty
  // list runs no pass.
  for (size_t i = list->size(); i-- > 0;) {
    BaseFighter* f = (*list)[i].get();
    if (!f || !IsOutRange(f)) continue;
    glm::vec3 pos = f->GetPos();
    if (pos.z > MapZ_Max) {
      f->SetPos(pos.x, pos.y, MapZ_Max);
      // Only speed that leads further out is removed, so a fighter already on its way back in
      // keeps it.
      if (f->Velocity().z > 0) f->SetVelZ(0);
    }
    if (pos.z < MapZ_Min) {
      f->SetPos(pos.x, pos.y, MapZ_Min);
      if (f->Velocity().z <= 0) f->SetVelZ(0);
    }
    // Leave to cross the map lifts the walls only; the depth band was already enforced above.
    if (f->isAllowCrossMap()) continue;
    Object& body = f->object();
    if (pos.x < Map_LeftBottom) {
      // Corrects x alone and keeps the current world y. The sign passed to TouchWallX names the
      // wall: -1 left, 1 right.
      body.SetWorldPosition({Map_LeftBottom, body.WorldPosition().y, 0});
      f->TouchWallX(-1);
    } else if (pos.x > Map_RightBottom) {
      body.SetWorldPosition({Map_RightBottom, body.WorldPosition().y, 0});
      f->TouchWallX(1);
    }
  }
}

float MapMain::LayerFactor(size_t index) const {
  // With LaysOffset = {0, 0.5}, layer 1 takes 0.5 and layer 3, having no entry, takes 0.3.
  return index < LaysOffset.size() ? LaysOffset[index] : static_cast<float>(index) * 0.1f;
}

void MapMain::RenderMapOffsetX() {
  Object* view = nullptr;
  if (CameraCtrl* ctrl = CameraCtrl::I())
    view = ctrl->gameObject();
  else if (Camera* main = Camera::Main())
    view = main->gameObject();
  if (!view) return;
  float cameraX = view->WorldPosition().x;
  // Each x is computed afresh from the camera rather than added up, so no drift builds over
  // frames: factor 0.3 with the camera at 5 puts the layer at 1.5.
  for (size_t i = 0; i < Lays.size(); ++i)
    if (Object* layer = Lays[i].get()) SetWorldXY(layer, {LayerFactor(i) * cameraX, layer->WorldPosition().y});
}

void MapMain::SetColor(glm::vec4 color) {
  color = OrWhite(color);
  std::vector<SpriteRenderer*> sprites;
  CollectLayerSprites(Lays, sprites);
  for (SpriteRenderer* s : sprites) s->color = color;
}

void MapMain::TweenLayers(glm::vec4 color, float duration) {
  std::vector<SpriteRenderer*> sprites;
  CollectLayerSprites(Lays, sprites);
  for (SpriteRenderer* s : sprites) {
    // An earlier tween left running would write the same colour in competition with the new one.
    Tween::KillAll(s);
    // The callback outlives this call, so it holds a Ref and looks the sprite up at each step
    // instead of keeping a raw pointer.
    Ref<SpriteRenderer> ref(s);
    Tween::Value(s, s->color, color, duration, [ref](glm::vec4 c) {
      if (SpriteRenderer* r = ref.get()) r->color = c;
    });
  }
}

void MapMain::SetColorFade(glm::vec4 color, float displayDuration, float fadeDuration) {
  // Stopped first, or the previous sequence's pending return to white would cut into the new fade.
  colorFade_.Stop();
  colorFade_ = StartSequence(RenderColorFade(OrWhite(color), displayDuration, fadeDuration));
}

Sequence MapMain::RenderColorFade(glm::vec4 color, float displayDuration, float fadeDuration) {
  TweenLayers(color, fadeDuration);
  // TweenLayers returns at once, so the fade's own length is waited out before the hold. With a
  // fade of 0.5 s and a hold of 2 s, the return starts at 2.5 s and ends at 3 s.
  co_await WaitSeconds{fadeDuration};
  co_await WaitSeconds{displayDuration};
  TweenLayers(kWhite, fadeDuration);
}

}  // namespace rift
