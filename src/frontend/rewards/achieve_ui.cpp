/*
 * Fills a scrolling grid with the achievements that pass IsShown and animates the change between
 * the main menu and this screen. Start refreshes the records, remembers where the menu's column
 * stood, starts both slides, then builds the cards and sets the scroll range from the number of
 * rows. Exit plays the slides in reverse and removes the screen when they end. If the screen is
 * removed without Exit, OnDestroy puts the column back from the remembered position.
 */
#include "frontend/rewards/achieve_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/ui/achieve_notice_ui.h"
#include "foundation/ui/scroll/drag_ctrler.h"
#include "foundation/ui/widgets/escape_layer.h"
#include "frontend/main_menu.h"
#include "progression/records/achievement_data_group.h"

namespace rift {

namespace {
// Also the delay before the screen is removed on exit, so the removal falls at the end of the
// slide.
constexpr float kSlideSeconds = 0.5f;
// The column goes to x = -3000 and the screen leaves to x = 3000; on entry the screen starts 3000
// to the right of its own place.
constexpr float kAway = 3000;
constexpr float kWheelStep = 120;  // design pixels a wheel notch scrolls
}  // namespace

// ---- One card ----

void AchievementUI::Register(Type<AchievementUI>& type) {
  type.Field("iconImage", &AchievementUI::iconImage)
      .Field("titleText", &AchievementUI::titleText)
      .Field("descriptionText", &AchievementUI::descriptionText)
      .Field("processImage", &AchievementUI::processImage)
      .Field("processText", &AchievementUI::processText)
      .Field("finishedObj", &AchievementUI::finishedObj);
}
RIFT_REGISTER(AchievementUI, Component);

// The shared part of the card is filled by AchieveNoticeUI::FillCard; only the finished mark is
// set here, and it is turned off as well as on.
void AchievementUI::SetData(const Achievement& a) {
  AchieveNoticeUI::FillCard(a, iconImage.get(), titleText.get(), descriptionText.get(), processImage.get(),
                            processText.get());
  if (finishedObj) finishedObj->SetActive(a.isFinished());
}

// ---- The screen ----

void AchieveUI::Register(Type<AchieveUI>& type) {
  type.Field("achievePrefab", &AchieveUI::achievePrefab)
      .Field("boxRect", &AchieveUI::boxRect)
      .Field("dragCtrler", &AchieveUI::dragCtrler)
      .Field("totalAchieveImage", &AchieveUI::totalAchieveImage)
      .Field("totalAchieveText", &AchieveUI::totalAchieveText)
      .Field("everyRowObjNum", &AchieveUI::everyRowObjNum)
      .Event("Exit", &AchieveUI::Exit)
      .Event("Destroy", &AchieveUI::Destroy);
}
RIFT_REGISTER(AchieveUI, Component);

// Points into the global config, so the caller does not own it. Null while there is no hub or no
// config.
AchievementDataGroup* AchieveUI::dataGroup() const {
  GlobalData* hub = GlobalData::I();
  return hub && hub->config ? &hub->config->achievementDataGroup : nullptr;
}

// A locked achievement stays out even if it is finished.
bool AchieveUI::IsShown(const Achievement& a) { return a.isUnlocked() && (!a.isHidden || a.isFinished()); }

void AchieveUI::Start() {
  AchievementDataGroup* group = dataGroup();
  // Runs before any record is read, so that the filter, the cards and the totals below all see the
  // same state.
  if (group) group->OnUpdateData();

  if (MainMenu* menu = MainMenu::I())
    if (RectTransform* column = menu->mainScene.get()) {
      // Has to be read before the tween starts moving the column. Exit and OnDestroy both return
      // to this x, and columnMoved_ tells OnDestroy that there is a position to return to.
      columnHome_ = column->anchoredPosition.x;
      columnMoved_ = true;
      Ref<RectTransform> target(column);
      // Owned by the screen, so that a screen removed at once leaves the column where OnDestroy puts it.
      Tween::Value(this, column->anchoredPosition, {-kAway, column->anchoredPosition.y}, kSlideSeconds,
                   [target](glm::vec2 p) {
                     if (target) target->anchoredPosition = p;
                   });
    }
  if (RectTransform* self = object().GetComponent<RectTransform>()) {
    const glm::vec2 home = self->anchoredPosition;
    // The home position is read first, then the screen jumps aside, so the slide ends exactly
    // where the layout had placed it.
    self->anchoredPosition = {home.x + kAway, home.y};
    Ref<RectTransform> target(self);
    Tween::Value(self, self->anchoredPosition, home, kSlideSeconds, [target](glm::vec2 p) {
      if (target) target->anchoredPosition = p;
    });
  }

  for (auto& card : achievementUIs)
    if (card) Runtime::Get().Destroy(&card->object());
  achievementUIs.clear();
  if (!group) return;

  // At least one card per row, since the value divides below and can be set from outside.
  const int perRow = std::max(everyRowObjNum, 1);
  int shown = 0;
  for (const Achievement& a : group->achievements) {
    if (!IsShown(a)) continue;
    // Counts shown achievements only, so those left out leave no gap in the grid.
    const int k = shown++;
    const int row = k / perRow;
    if (dragCtrler && boxRect) {
      // The last shown card decides the range. With seven cards, three to a row, it is in row 2,
      // which allows (2 - 1) x 400 = 400 of scrolling above the start; one or two rows allow none.
      const float y = boxRect->anchoredPosition.y;
      dragCtrler->limitRangeY = {y, y + std::max(row - 1, 0) * kScrollPerRow};
    }
    if (!achievePrefab || !achievePrefab->root || !boxRect) continue;
    Object* made = Runtime::Get().Instantiate(*achievePrefab->root, &boxRect->object());
    if (!made) continue;
    made->SetName(fmt::format("{}{}", achievePrefab->root->name(), k));
    // Columns go right and rows go down: card 4 of a grid three wide is in column 1, row 1, at
    // (500, -350).
    if (RectTransform* rect = made->GetComponent<RectTransform>())
      rect->anchoredPosition = {(k % perRow) * kColumnStep, -row * kRowStep};
    if (AchievementUI* card = made->GetComponent<AchievementUI>()) {
      card->SetData(a);
      achievementUIs.emplace_back(card);
    }
  }
  // The content takes drags over all of its rows, also those scrolled up into view.
  if (boxRect && shown > 0)
    boxRect->sizeDelta.y = std::max(boxRect->sizeDelta.y, ((shown - 1) / perRow + 1) * kRowStep);
  // Covers all achievements, also the locked and hidden ones, so the bar can stay below full while
  // every visible card is finished. With 12 of 48 finished it stands at 0.25; an empty list gives
  // 0 instead of a division by zero.
  const int total = static_cast<int>(group->achievements.size());
  Log::Info("总成就数：{} \n目前已显示成就：{}", total, shown);
  const int finished = group->GetFinishedAchievementNum();
  if (totalAchieveImage) totalAchieveImage->fillAmount = total > 0 ? static_cast<float>(finished) / total : 0.0f;
  if (totalAchieveText) totalAchieveText->text = fmt::format("{} / {}", finished, total);
}

// Does nothing during a drag, so that the wheel and the drag do not both move the content.
void AchieveUI::OnScroll(PointerEventData& eventData) {
  DragCtrler* drag = dragCtrler.get();
  RectTransform* box = boxRect.get();
  if (!drag || !box || drag->isDraging()) return;
  // The wheel away from the player scrolls back up: the content moves down.
  const glm::vec2 range = drag->limitRangeY;
  // With a range of 0 to 400 and the content at 200, one notch away from the player gives 80 and
  // the next stops at 0. The upper bound is raised to the lower one if needed, because std::clamp
  // requires them in order.
  box->anchoredPosition.y =
      std::clamp(box->anchoredPosition.y - eventData.scrollDelta.y * kWheelStep, range.x, std::max(range.x, range.y));
  drag->UpdateValue();
}

// Works once; a second call would start another pair of slides and another removal.
void AchieveUI::Exit() {
  if (exiting_) return;
  exiting_ = true;
  EscapeLayer::Release(object());
  ExitAnimation();
  StartSequence(DestroyLater(kSlideSeconds));
}

void AchieveUI::ExitAnimation() {
  if (MainMenu* menu = MainMenu::I())
    if (RectTransform* column = menu->mainScene.get()) {
      Ref<RectTransform> target(column);
      // Owned by the column, unlike the slide in Start, so the removal of the screen does not cut
      // the way back short.
      Tween::Value(column, column->anchoredPosition, {columnHome_, column->anchoredPosition.y}, kSlideSeconds,
                   [target](glm::vec2 p) {
                     if (target) target->anchoredPosition = p;
                   });
    }
  if (RectTransform* self = object().GetComponent<RectTransform>()) {
    Ref<RectTransform> target(self);
    Tween::Value(self, self->anchoredPosition, {kAway, self->anchoredPosition.y}, kSlideSeconds, [target](glm::vec2 p) {
      if (target) target->anchoredPosition = p;
    });
  }
}

// After Exit the column is already sliding home, and setting it here would make it jump. Without a
// moved column, columnHome_ holds no real position.
void AchieveUI::OnDestroy() {
  if (exiting_ || !columnMoved_) return;
  if (MainMenu* menu = MainMenu::I())
    if (RectTransform* column = menu->mainScene.get()) column->anchoredPosition.x = columnHome_;
}

void AchieveUI::Destroy() { Runtime::Get().Destroy(&object()); }

Sequence AchieveUI::DestroyLater(float seconds) {
  co_await WaitSeconds{seconds};
  Destroy();
}

}  // namespace rift
