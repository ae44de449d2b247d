// The achievement screen: the unlocked achievements as a grid of cards, three to a row, that a drag or the wheel
// scrolls, and a bar of how many are finished. Hidden achievements show only once finished. It slides in from the
// right while the main menu's column slides out to the left, and back again when it closes.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "engine/ui/events/event_handlers.h"

namespace rift {

class DragCtrler;
class Image;
class RectTransform;
class Template;
class Text;
struct Achievement;
struct AchievementDataGroup;

// One card: the badge, the title, the description and the progress.
class AchievementUI final : public Component {
 public:
  static void Register(Type<AchievementUI>& type);

  // Title, description, bar (full at or past the target) and "current/target"; the badge when it names one.
  void SetData(const Achievement& a);

  Ref<Image> iconImage;
  Ref<Text> titleText;
  Ref<Text> descriptionText;
  Ref<Image> processImage;
  Ref<Text> processText;
  Ref<Object> finishedObj;  // the mark of a finished achievement
};

class AchieveUI final : public Component, public IScrollHandler {
 public:
  static void Register(Type<AchieveUI>& type);
  void Start() override;
  // Removed without its exit (the icon button's second press): the column goes straight back.
  void OnDestroy() override;
  void OnScroll(PointerEventData& eventData) override;

  // The main menu's column and the screen slide back; the screen is removed 0.5 s later.
  void Exit();
  void ExitAnimation();
  void Destroy();

  // Whether a card is shown: unlocked, and not hidden unless finished.
  static bool IsShown(const Achievement& a);
  AchievementDataGroup* dataGroup() const;

  std::shared_ptr<Template> achievePrefab;
  Ref<RectTransform> boxRect;
  Ref<DragCtrler> dragCtrler;
  std::vector<Ref<AchievementUI>> achievementUIs;
  Ref<Image> totalAchieveImage;
  Ref<Text> totalAchieveText;
  int everyRowObjNum = 3;

  static constexpr float kColumnStep = 500;
  static constexpr float kRowStep = 350;
  static constexpr float kScrollPerRow = 400;

 private:
  Sequence DestroyLater(float seconds);
  float columnHome_ = 0;
  bool columnMoved_ = false;
  bool exiting_ = false;
};

}  // namespace rift
