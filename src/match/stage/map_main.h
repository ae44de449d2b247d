// One arena of the fight: its walls in x, its depth band, the start positions of both sides, the background
// layers that scroll with the camera, and its ambience and music. While it is shown it keeps every combat object
// inside it each frame and moves its layers with the camera.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "foundation/roles/base_role_data.h"

namespace rift {

class AudioClip;
class BaseFighter;
class BaseGameSprite;

class MapMain : public Component {
 public:
  static void Register(Type<MapMain>& type);
  // The arena shown now: the active one (arenas kept aside are hidden).
  static MapMain* I();

  // The children that mark the walls.
  static constexpr const char* kLeftBottom = "Left_Bottom";
  static constexpr const char* kRightBottom = "Right_Bottom";

  Ref<MapData> _mapData;
  std::vector<Ref<Object>> Lays;
  // Parallax factor of each layer by index: 0 keeps a layer fixed, 1 moves it with the camera. A layer without
  // an entry uses its index x 0.1.
  std::vector<float> LaysOffset;
  float MapZ_Max = 0;
  float MapZ_Min = -5;
  float Map_LeftBottom = -10;
  float Map_RightBottom = 10;
  // Extra room for the camera: x is added to its right limit, y to its left limit.
  glm::vec2 CameraBottomOffsetX{0, 0};
  float Player1InitPos = -4;
  float Player2InitPos = 4;
  std::shared_ptr<AudioClip> ambientSoundClip;
  std::shared_ptr<AudioClip> BGMClip;

  MapData* mapData() const { return _mapData.get(); }
  // Every combat object of the round, as the match controller lists them.
  static std::vector<Ref<BaseFighter>>* FighterList();

  bool IsOutRange(const BaseFighter* fighter) const;
  bool IsTouchWallX(const BaseGameSprite* sprite) const;
  bool IsTouchWallZ(const BaseGameSprite* sprite) const;
  // Midway between the walls, on the floor, midway through the depth band.
  glm::vec3 GetMapCenter() const;
  // Tints every sprite of the layers; the all-zero colour means white.
  void SetColor(glm::vec4 color);
  // Fades the layers to the colour, holds it, and fades back to white.
  void SetColorFade(glm::vec4 color, float displayDuration, float fadeDuration);

  // Keeps every combat object inside the walls and the depth band.
  void RenderBarrier();
  // Moves every layer with the camera by its factor.
  void RenderMapOffsetX();
  float LayerFactor(size_t index) const;

  void Awake() override;
  void Update() override;

 private:
  Sequence RenderColorFade(glm::vec4 color, float displayDuration, float fadeDuration);
  void TweenLayers(glm::vec4 color, float duration);
  SequenceHandle colorFade_;
};

}  // namespace rift
