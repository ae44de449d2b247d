// The adventure's ability cards: one card (`AblityCardUI`), the choice of one of three cards for a pending pick
// (`AblitySelectCardGroup`), the list of the run's abilities (`AblityCardGroup`) and the close-up of one card from
// it (`AblityCardShowState`). The hub opens them from their templates and sets `onChanged` to its own refresh.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class Ablity;
class Button;
class FighterAblityCtrler;
class Image;
class RectTransform;
class Template;
class Text;

class AblityCardUI : public Component {
 public:
  static void Register(Type<AblityCardUI>& type);
  void Start() override;

  // Shows `shown` (the card keeps it alive while it shows it).
  void SetData(std::shared_ptr<Ablity> shown);
  // Title, text (with the progress line when asked for) and the quality's colours.
  void UpdateData();
  void SetQuality(int quality);
  // The card's click: `onSelect` when set.
  virtual void Select();
  const std::shared_ptr<Ablity>& ablity() const { return _ablity; }

  Ref<Text> titleText;
  Ref<Text> contentText;
  Ref<Button> button;
  Ref<Image> particle;  // the halo behind the card, in the quality colour
  Ref<Image> edgeImage;
  Ref<Image> emblemImage;
  bool isDisplayProgress = false;
  std::function<void(AblityCardUI&)> onSelect;

 private:
  void FitContent(Text& content);
  std::shared_ptr<Ablity> _ablity;
  float contentFontSize_ = 0;
};

// Three cards of the oldest pending tier; the chosen one is granted and the pick used up. There is no way out but
// choosing, so each panel grants exactly one pick.
class AblitySelectCardGroup final : public Component {
 public:
  static void Register(Type<AblitySelectCardGroup>& type);
  void Start() override;

  // Removes every card's click, so that a second click cannot choose again.
  void DisableButton();
  void Exit();
  // The choice of the card showing `chosen`.
  void Choose(const std::shared_ptr<Ablity>& chosen);

  std::vector<Ref<AblityCardUI>> cards;
  std::shared_ptr<Template> cardPrefab;
  Ref<RectTransform> cardsRect;
  Ref<Text> titleText;
  Ref<Text> subText;
  std::function<void()> onChanged;  // the hub's refresh, which opens the next pick while any is left

 private:
  Sequence RenderExit();
  int tier_ = 0;
  bool chosen_ = false;
};

// The run's abilities, five cards a line in the order they were gained, each with its progress line.
class AblityCardGroup final : public Component {
 public:
  static constexpr int everyRowObjNum = 5;
  static void Register(Type<AblityCardGroup>& type);
  void Start() override;

  void CreatShowCardState(const std::shared_ptr<Ablity>& shown);
  void Exit();

  std::vector<Ref<AblityCardUI>> cards;
  std::shared_ptr<Template> cardPrefab;
  std::shared_ptr<Template> cardShowStatePrefab;
  Ref<RectTransform> Rect;
  Ref<RectTransform> cardsRect;
  Ref<Object> emptySign;
  Ref<Text> countText;
};

// One card shown large over the list.
class AblityCardShowState final : public Component {
 public:
  static void Register(Type<AblityCardShowState>& type);
  void SetData(const std::shared_ptr<Ablity>& shown);

  Ref<AblityCardUI> cardUI;
};

// The owner of the adventure run's abilities, or null.
FighterAblityCtrler* RunAblities();

}  // namespace rift
