// The small windows of the adventure hub: its carried-attribute panel, the difficulty choice of a fresh run, and the
// short celebration of a completed run.
#pragma once
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "frontend/challenge/fighter_attribute_ui.h"

namespace rift {

class Button;
class RectTransform;
class Text;

// The carried attributes of the adventure run, as the challenge hubs show them.
class AdventureAttributeUI final : public FighterAttributeUI {
 public:
  static void Register(Type<AdventureAttributeUI>& type) { (void)type; }
};

// The four roads of a fresh run; the hard one opens after a completed normal run, hell after a completed hard one.
// A road is confirmed in a tip box and fixed until the run ends.
class SelectAdvDifficultyUI final : public Component {
 public:
  static void Register(Type<SelectAdvDifficultyUI>& type);
  static constexpr float kScaleTime = 0.5f;

  std::vector<Ref<Button>> cards;  // in difficulty order 0 to 3
  Ref<RectTransform> rect;

  void Awake() override;
  void Choose(int index);
  void DisableButton();
  void Exit();

 private:
  Sequence RenderExit();
  bool isExiting_ = false;
};

// Grows in, holds for a moment and leaves; the hub then shows the fresh run.
class CompleteAdventureUI final : public Component {
 public:
  static void Register(Type<CompleteAdventureUI>& type);

  Ref<RectTransform> Rect;

  void Start() override;

 private:
  Sequence Render();
};

}  // namespace rift
