/*
 * Runs two panels of the adventure hub that grow in from nothing and shrink away again. In the
 * difficulty panel a card's click goes through Choose to a tip box, and only the confirmed answer
 * writes the difficulty into the current run and calls Exit. The completion panel takes no input
 * and plays one timed sequence from Start. Both ask the hub to refresh before they destroy their
 * own object.
 */
#include "frontend/adventure/adventure_windows.h"

#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "frontend/adventure/adventure_state.h"
#include "progression/adventure/adventure_data.h"

namespace rift {

RIFT_REGISTER(AdventureAttributeUI, FighterAttributeUI);
RIFT_REGISTER(SelectAdvDifficultyUI, Component);
RIFT_REGISTER(CompleteAdventureUI, Component);

// ---- The difficulty panel ----

void SelectAdvDifficultyUI::Register(Type<SelectAdvDifficultyUI>& type) {
  type.Field("cards", &SelectAdvDifficultyUI::cards).Field("rect", &SelectAdvDifficultyUI::rect);
}

void SelectAdvDifficultyUI::Awake() {
  if (RectTransform* box = rect.get()) {
    Object* o = &box->object();
    // The laid-out scale is the tween's target, so it must be read before the scale is zeroed.
    const glm::vec3 own = o->localScale;
    o->localScale = glm::vec3(0);
    Tween::Scale(o, own, kScaleTime);
  }
  const AdventureData* run = AdventureData::Current();
  const int completed = run ? run->difficulty_Completed : 0;
  for (size_t i = 0; i < cards.size(); ++i) {
    Button* card = cards[i].get();
    if (!card) continue;
    // Hell shows only once the hard road is done.
    if (i == 3 && completed <= 1) card->object().SetActive(false);
    const int index = static_cast<int>(i);
    card->onClick.AddListener([this, index] { Choose(index); }, this);
  }
  // The cards shown stand centred in the box, the same distance apart as laid out.
  std::vector<RectTransform*> shown;
  for (auto& card : cards)
    if (Button* button = card.get(); button && button->object().activeSelf())
      if (auto* place = button->object().GetComponent<RectTransform>()) shown.push_back(place);
  // Three cards laid out 300 apart give first = -300 and the places -300, 0 and 300. One card has
  // no distance to measure, and a full row keeps its layout.
  if (shown.size() >= 2 && shown.size() < cards.size()) {
    const float step = shown[1]->anchoredPosition.x - shown[0]->anchoredPosition.x;
    const float first = -step * static_cast<float>(shown.size() - 1) / 2;
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->anchoredPosition.x = first + step * static_cast<float>(i);
  }
}

void SelectAdvDifficultyUI::Choose(int index) {
  const AdventureData* run = AdventureData::Current();
  if (!run || isExiting_) return;
  // Cards 0 and 1 pass with nothing completed; card 2 needs a value of at least 1, card 3 at least
  // 2.
  if (run->difficulty_Completed < index - 1) {
    ShowTip("请先完成上一难度");
    return;
  }
  const std::string name = AdventureData::GetDifficultyName(index);
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  TipBoxCtrler* box =
      ui ? ui->CreatTipBox("是否选择“" + name + "”难度开始冒险？\n（难度在冒险结束前将无法更改！）") : nullptr;
  if (!box) return;
  // The answer may come after the panel has gone, so the callback holds a Ref and looks up panel
  // and run afresh.
  Ref<SelectAdvDifficultyUI> self(this);
  box->InitialTipBoxButton(
      [self, index, name] {
        SelectAdvDifficultyUI* panel = self.get();
        AdventureData* current = AdventureData::Current();
        if (!panel || !current || panel->isExiting_) return;
        ShowTip("你选择了“" + name + "”难度，开始冒险吧！");
        current->SetDifficulty(index);
        panel->Exit();
      },
      true, true);
}

void SelectAdvDifficultyUI::DisableButton() {
  for (auto& card : cards)
    if (Button* button = card.get()) button->onClick.RemoveAllListeners();
}

void SelectAdvDifficultyUI::Exit() {
  // The flag also turns away Choose and a tip box answered during the closing animation.
  if (isExiting_) return;
  isExiting_ = true;
  if (AdventureState* hub = AdventureState::I()) hub->UpdateUI();
  DisableButton();
  StartSequence(RenderExit());
}

Sequence SelectAdvDifficultyUI::RenderExit() {
  if (RectTransform* box = rect.get()) Tween::Scale(&box->object(), glm::vec3(0), kScaleTime);
  co_await WaitSeconds{kScaleTime};
  Runtime::Get().Destroy(&object());
}

// ---- The completion panel ----

void CompleteAdventureUI::Register(Type<CompleteAdventureUI>& type) { type.Field("Rect", &CompleteAdventureUI::Rect); }

void CompleteAdventureUI::Start() { StartSequence(Render()); }

Sequence CompleteAdventureUI::Render() {
  Object* box = Rect ? &Rect->object() : nullptr;
  if (box) {
    const glm::vec3 own = box->localScale;
    box->localScale = glm::vec3(0);
    Tween::Scale(box, own, 0.5f);
  }
  // Counted from the start of the growth: 0.5 seconds growing, then one second at full size.
  co_await WaitSeconds{1.5f};
  // Rect is tested again instead of using box, as the object may have gone during the wait.
  if (Rect) Tween::Scale(&Rect->object(), glm::vec3(0), 0.5f);
  co_await WaitSeconds{0.5f};
  if (AdventureState* hub = AdventureState::I()) hub->UpdateUI();
  Runtime::Get().Destroy(&object());
}

}  // namespace rift
