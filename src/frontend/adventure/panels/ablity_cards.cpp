/*
 * Builds the ability cards and the panels that show them, reading everything from the current
 * run's ability controller. A panel instantiates card templates, gives each card its ability
 * through SetData and hooks its own action into onSelect, which the card's button reaches through
 * Select. In the choice panel that action takes the pending tier, grants the ability and starts
 * the closing sequence, which ends by calling onChanged. In the list it opens a close-up of the
 * same ability instead.
 */
#include "frontend/adventure/panels/ablity_cards.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/animation/transitional_ui.h"
#include "progression/abilities/ablity_database.h"
#include "progression/abilities/fighter_ablity_ctrler.h"
#include "progression/adventure/adventure_data.h"

namespace rift {

namespace {

// Indexed by tier, so an index must stay within 0 to 2.
const char* const kTierNames[] = {"普通", "稀有", "传说"};

// Returns null when there is no card or it has no RectTransform; the card's scale is then left
// alone too.
RectTransform* PlaceCard(Object* card, glm::vec2 at, float scale) {
  auto* rect = card ? card->GetComponent<RectTransform>() : nullptr;
  if (!rect) return nullptr;
  rect->anchoredPosition = at;
  card->localScale = glm::vec3(scale, scale, 1);
  return rect;
}

}  // namespace

// The pointer leads into the current run's own data, so callers fetch it at each use instead of
// storing it.
FighterAblityCtrler* RunAblities() {
  AdventureData* run = AdventureData::Current();
  return run ? &run->ablityCtrler : nullptr;
}

// ---- One card ----

void AblityCardUI::Register(Type<AblityCardUI>& type) {
  type.Field("titleText", &AblityCardUI::titleText)
      .Field("contentText", &AblityCardUI::contentText)
      .Field("button", &AblityCardUI::button)
      .Field("particle", &AblityCardUI::particle)
      .Field("edgeImage", &AblityCardUI::edgeImage)
      .Field("emblemImage", &AblityCardUI::emblemImage)
      .Field("isDisplayProgress", &AblityCardUI::isDisplayProgress)
      .Event("Select", &AblityCardUI::Select);
}
RIFT_REGISTER(AblityCardUI, Component);

void AblityCardUI::Start() {
  // Select reads onSelect at the moment of the click, so a panel may set or replace the callback
  // after this listener is added.
  if (Button* b = button.get()) b->onClick.AddListener([this] { Select(); }, this);
}

void AblityCardUI::SetData(std::shared_ptr<Ablity> shown) {
  _ablity = std::move(shown);
  UpdateData();
}

void AblityCardUI::UpdateData() {
  const Ablity* shown = _ablity.get();
  if (!shown) return;
  if (Text* title = titleText.get()) title->text = shown->name;
  if (Text* content = contentText.get()) {
    content->text = shown->description;
    // The flag is read only while the text is built, so it has to be set before SetData or be
    // followed by another UpdateData.
    if (isDisplayProgress) content->text += "\n\n" + shown->progress;
    FitContent(*content);
  }
  if (Image* emblem = emblemImage.get())
    if (AblityDatabase* catalogue = AblityDatabase::I()) emblem->sprite = catalogue->GetEmblem(*shown);
  SetQuality(shown->quality);
}

void AblityCardUI::FitContent(Text& content) {
  // The longest texts get a smaller size, so that every card keeps its text inside.
  if (contentFontSize_ <= 0) contentFontSize_ = content.fontSize;
  // Starts again from the remembered size at each call; otherwise a card that once showed a long
  // text would keep its small font for a short one.
  content.fontSize = contentFontSize_;
  auto* rect = content.object().GetComponent<RectTransform>();
  if (!rect) return;
  // The size drops one point at a time until the wrapped text fits the box height, but not below
  // 14, where a very long text may still overflow.
  const glm::vec2 box = rect->size();
  while (content.fontSize > 14 && content.PreferredHeightFor(box.x) > box.y) content.fontSize -= 1;
}

void AblityCardUI::SetQuality(int quality) {
  AblityDatabase* catalogue = AblityDatabase::I();
  const glm::vec4 color = catalogue ? catalogue->QualityColor(quality) : glm::vec4(1);
  if (Text* title = titleText.get()) title->color = color;
  if (Image* edge = edgeImage.get()) edge->color = color;
  // The halo takes only the red, green and blue of the quality colour and keeps its own alpha, so
  // its laid-out transparency survives.
  if (Image* halo = particle.get()) halo->color = glm::vec4(glm::vec3(color), halo->color.a);
}

void AblityCardUI::Select() {
  if (onSelect) onSelect(*this);
}

// ---- The choice of a pick ----

void AblitySelectCardGroup::Register(Type<AblitySelectCardGroup>& type) {
  type.Field("cardPrefab", &AblitySelectCardGroup::cardPrefab)
      .Field("cardsRect", &AblitySelectCardGroup::cardsRect)
      .Field("titleText", &AblitySelectCardGroup::titleText)
      .Field("subText", &AblitySelectCardGroup::subText)
      .Event("Exit", &AblitySelectCardGroup::Exit);
}
RIFT_REGISTER(AblitySelectCardGroup, Component);

void AblitySelectCardGroup::Start() {
  RectTransform* holder = cardsRect.get();
  if (holder) {
    holder->object().localScale = glm::vec3(0, 0, 1);
    Tween::Scale(&holder->object(), 1.0f, 0.5f).SetEase(Ease::OutBack);
  }
  FighterAblityCtrler* owned = RunAblities();
  // With no pick pending the panel still offers a tier, drawn at random.
  const bool pending = owned && !owned->canGetAblitys.empty();
  // The oldest pending tier is only read here and stays in the queue until Choose takes it. The
  // clamp keeps it a valid index into kTierNames.
  tier_ = pending ? std::clamp(owned->canGetAblitys.front(), 0, 2) : Runtime::Get().random.Range(0, 3);
  if (Text* title = titleText.get()) title->text = fmt::format("选择一项{}能力", kTierNames[tier_]);
  if (Text* sub = subText.get()) {
    // The pick being made is still in the queue and counts too: with two pending the line says 2,
    // with one it shows the general note.
    const size_t left = owned ? owned->canGetAblitys.size() : 0;
    sub->text = left > 1 ? fmt::format("还有{}次能力选择", left) : "能力持续到本次冒险结束";
  }
  AblityDatabase* catalogue = AblityDatabase::I();
  if (!cardPrefab || !holder || !catalogue) return;
  // Three different offers while the tier has that many to give; the placeholder may stand on several cards.
  std::vector<const Ablity*> offered;
  // Redraws while the ability is already on offer, compared by address. The limit of 32 tries ends
  // the loop for a tier with too few abilities, and the last draw is then accepted even if it
  // repeats.
  auto draw = [&]() {
    std::shared_ptr<Ablity> pick = catalogue->GetRandomAdvAblity(tier_);
    for (int tries = 0; tries < 32 && pick != catalogue->nullAblity &&
                        std::find(offered.begin(), offered.end(), pick.get()) != offered.end();
         ++tries)
      pick = catalogue->GetRandomAdvAblity(tier_);
    offered.push_back(pick.get());
    return pick;
  };
  for (int i = 0; i < 3; ++i) {
    Object* made = Runtime::Get().Instantiate(*cardPrefab->root, &holder->object());
    // The three cards stand at x = -500, 0 and 500.
    PlaceCard(made, {500.0f * static_cast<float>(i) - 500.0f, 0}, 1);
    auto* card = made ? made->GetComponent<AblityCardUI>() : nullptr;
    if (!card) continue;
    made->SetName(fmt::format("Card{}", i));
    card->SetData(draw());
    card->onSelect = [this](AblityCardUI& clicked) { Choose(clicked.ablity()); };
    cards.emplace_back(card);
  }
}

void AblitySelectCardGroup::Choose(const std::shared_ptr<Ablity>& chosen) {
  // Each further run of this body would take another pending tier and grant another ability, so
  // only the first choice counts.
  if (chosen_) return;
  chosen_ = true;
  if (FighterAblityCtrler* owned = RunAblities()) {
    owned->TakePendingTier();
    owned->GrantPick(chosen.get());
  }
  Exit();
}

void AblitySelectCardGroup::DisableButton() {
  for (auto& card : cards)
    if (AblityCardUI* c = card.get()) {
      c->onSelect = nullptr;
      if (Button* b = c->button.get()) b->interactable = false;
    }
}

void AblitySelectCardGroup::Exit() {
  DisableButton();
  StartSequence(RenderExit());
}

Sequence AblitySelectCardGroup::RenderExit() {
  // The cards stay for half a second after the choice, then shrink for another half, so the panel
  // goes about one second after Exit.
  co_await WaitSeconds{0.5f};
  for (auto& card : cards)
    if (AblityCardUI* c = card.get()) Tween::Scale(&c->object(), 0.0f, 0.5f).SetEase(Ease::InBack);
  co_await WaitSeconds{0.5f};
  // The callback is copied to a local because the member belongs to the component being destroyed
  // on the next line.
  std::function<void()> refresh = onChanged;
  Runtime::Get().Destroy(&object());
  // The hub opens the next pick, if one is left, once this panel is gone.
  if (refresh) refresh();
}

// ---- The list ----

void AblityCardGroup::Register(Type<AblityCardGroup>& type) {
  type.Field("cardPrefab", &AblityCardGroup::cardPrefab)
      .Field("cardShowStatePrefab", &AblityCardGroup::cardShowStatePrefab)
      .Field("Rect", &AblityCardGroup::Rect)
      .Field("cardsRect", &AblityCardGroup::cardsRect)
      .Field("emptySign", &AblityCardGroup::emptySign)
      .Field("countText", &AblityCardGroup::countText)
      .Event("Exit", &AblityCardGroup::Exit);
}
RIFT_REGISTER(AblityCardGroup, Component);

void AblityCardGroup::Start() {
  FighterAblityCtrler* owned = RunAblities();
  const size_t count = owned ? owned->ablities.size() : 0;
  if (Object* sign = emptySign.get()) sign->SetActive(count == 0);
  if (Text* counter = countText.get()) counter->text = fmt::format("已获得 {} 项", count);
  RectTransform* holder = cardsRect.get();
  if (!owned || !cardPrefab || !holder) return;
  int i = 0;
  for (const auto& shown : owned->ablities) {
    // A null entry takes no place in the grid, as i has not advanced yet.
    if (!shown) continue;
    Object* made = Runtime::Get().Instantiate(*cardPrefab->root, &holder->object());
    // From the grid's top left corner, each card about its centre (270 by 375 at this scale).
    if (RectTransform* rect = PlaceCard(made,
                                        {300.0f * static_cast<float>(i % everyRowObjNum) + 135.0f,
                                         -375.0f * static_cast<float>(i / everyRowObjNum) - 187.5f},
                                        0.75f))
      rect->anchorMin = rect->anchorMax = {0, 1};
    auto* card = made ? made->GetComponent<AblityCardUI>() : nullptr;
    // Advances before the component check, because the object made already occupies its cell; the
    // name below therefore uses i - 1.
    ++i;
    if (!card) continue;
    made->SetName(fmt::format("Card{}", i - 1));
    // Set before SetData, which writes the text at once.
    card->isDisplayProgress = true;
    card->SetData(shown);
    card->onSelect = [this](AblityCardUI& clicked) { CreatShowCardState(clicked.ablity()); };
    cards.emplace_back(card);
  }
  // The scrolled content holds every line of cards.
  const int lines = (i + everyRowObjNum - 1) / everyRowObjNum;
  // The division above rounds up: six cards give (6 + 4) / 5 = 2 lines and a height of 750. The
  // height laid out is kept when it is larger.
  holder->sizeDelta.y = std::max(holder->sizeDelta.y, 375.0f * static_cast<float>(lines));
}

void AblityCardGroup::CreatShowCardState(const std::shared_ptr<Ablity>& shown) {
  if (!cardShowStatePrefab || !shown) return;
  // The close-up becomes a child of the list panel and shares the ability with the clicked card,
  // so both show the same object.
  Object* made = Runtime::Get().Instantiate(*cardShowStatePrefab->root, &object());
  if (auto* view = made ? made->GetComponent<AblityCardShowState>() : nullptr) view->SetData(shown);
}

void AblityCardGroup::Exit() {
  if (auto* leave = object().GetComponent<TransitionalUI>()) leave->Exit();
}

// ---- The close-up ----

void AblityCardShowState::Register(Type<AblityCardShowState>& type) {
  type.Field("cardUI", &AblityCardShowState::cardUI);
}
RIFT_REGISTER(AblityCardShowState, Component);

void AblityCardShowState::SetData(const std::shared_ptr<Ablity>& shown) {
  AblityCardUI* card = cardUI.get();
  if (!card) return;
  card->isDisplayProgress = true;
  card->SetData(shown);
}

}  // namespace rift
