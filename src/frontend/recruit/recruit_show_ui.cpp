/*
 * Draws from a recruit pool and turns the results into cards that appear one by one. Initial does
 * the whole draw at once: it makes each card hidden, asks the pool for a prize, dresses the card
 * for it and counts the draws that gave nothing. RenderInitial then runs over the following
 * frames, activating the cards in order and finally unlocking Close. A card's look comes from its
 * dye colour and mainAlpha, which ApplyColors writes into its images, so a fade has only to change
 * mainAlpha.
 */
#include "frontend/recruit/recruit_show_ui.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/media/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/ui/animation/transitional_ui.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/escape_layer.h"
#include "progression/records/recruit_pool_data_group.h"

namespace rift {

void RecruitShowBarUI::Register(Type<RecruitShowBarUI>& type) {
  type.Field("color", &RecruitShowBarUI::color)
      .Field("mainImage", &RecruitShowBarUI::mainImage)
      .Field("numText", &RecruitShowBarUI::numText)
      .Field("signImage", &RecruitShowBarUI::signImage)
      .Field("presetColors", &RecruitShowBarUI::presetColors)
      .Field("presetSprites", &RecruitShowBarUI::presetSprites)
      .Field("showObj", &RecruitShowBarUI::showObj)
      .Field("mainAlpha", &RecruitShowBarUI::mainAlpha)
      .Field("dyeImages", &RecruitShowBarUI::dyeImages);
}
RIFT_REGISTER(RecruitShowBarUI, Component);

// Takes the colours the images have before any dye; ApplyColors starts from them, so this has to
// run before the first dye. allImages and ownColors_ are filled together and share their indices.
// It also hides the number text, which SetNumText turns on again, so a number set before Awake
// would be hidden.
void RecruitShowBarUI::Awake() {
  std::vector<Image*> images;
  object().GetComponentsInChildren(images, true);
  allImages.clear();
  ownColors_.clear();
  for (Image* image : images) {
    allImages.emplace_back(image);
    ownColors_.emplace_back(image->color);
  }
  if (Text* num = numText.get()) num->object().SetActive(false);
  ApplyColors();
}

// Repeats every frame because the reveal changes mainAlpha through a tween and does not call
// ApplyColors itself.
void RecruitShowBarUI::Update() { ApplyColors(); }

// Rebuilds each colour from its source instead of changing the current one, so repeated calls do
// not add up. An image listed in dyeImages takes the rgb of color, the others keep their own rgb.
// The alpha is mainAlpha for both; the alpha in color and the images' first alpha are not used.
void RecruitShowBarUI::ApplyColors() {
  for (size_t i = 0; i < allImages.size(); ++i) {
    Image* image = allImages[i].get();
    if (!image) continue;
    bool dyed = false;
    for (const auto& dye : dyeImages) dyed = dyed || dye.get() == image;
    const glm::vec3 rgb = dyed ? glm::vec3(color) : ownColors_[i];
    image->color = glm::vec4(rgb, mainAlpha);
  }
  if (Text* num = numText.get()) num->color.a = mainAlpha;
}

void RecruitShowBarUI::SetSprite(const std::shared_ptr<Sprite>& sprite, float size, glm::vec2 offset) {
  Image* image = mainImage.get();
  if (!image) return;
  if (!sprite) {
    image->object().SetActive(false);
    return;
  }
  image->object().SetActive(true);
  image->sprite = sprite;
  // The native size is needed for the proportions: a picture of 900 x 1200 with size 450 is scaled
  // by 0.5 to 450 x 600. A width of zero skips the scaling, which would divide by it.
  image->SetNativeSize();
  if (auto* rect = image->object().GetComponent<RectTransform>()) {
    const glm::vec2 native = rect->sizeDelta;
    if (native.x > 0) rect->sizeDelta = native * (size / native.x);
    // The offset is added to the present position, so a second call with an offset moves the image
    // further.
    if (offset != glm::vec2(0, 0)) rect->anchoredPosition += offset;
  }
}

// The three preset lists are checked separately and may differ in length. An index outside
// presetColors keeps the present colour, one without a sprite hides the mark whatever isShowLevel
// says, and one that matches no entry of showObj turns every decoration off.
void RecruitShowBarUI::SetIndex(int index, bool isShowLevel) {
  if (index >= 0 && index < static_cast<int>(presetColors.size())) color = presetColors[index];
  if (Image* sign = signImage.get()) {
    const bool has = index >= 0 && index < static_cast<int>(presetSprites.size()) && presetSprites[index];
    sign->object().SetActive(isShowLevel && has);
    if (has) {
      sign->sprite = presetSprites[index];
      sign->SetNativeSize();
    }
  }
  for (size_t i = 0; i < showObj.size(); ++i)
    if (Object* decoration = showObj[i].get()) decoration->SetActive(static_cast<int>(i) == index);
  ApplyColors();
}

void RecruitShowBarUI::SetNumText(const std::string& txt) {
  if (Text* num = numText.get()) {
    num->object().SetActive(true);
    num->text = txt;
  }
}

void RecruitShowUI::Register(Type<RecruitShowUI>& type) {
  type.Field("transitionalUI", &RecruitShowUI::transitionalUI)
      .Field("showBarPrefab", &RecruitShowUI::showBarPrefab)
      .Field("showBarsRect", &RecruitShowUI::showBarsRect)
      .Field("progressSprite", &RecruitShowUI::progressSprite)
      .Field("missingSprite", &RecruitShowUI::missingSprite)
      .Field("showAudio", &RecruitShowUI::showAudio)
      .Field("noteText", &RecruitShowUI::noteText)
      .Event("Close", &RecruitShowUI::Close);
}
RIFT_REGISTER(RecruitShowUI, Component);

// Gives the number of draws without a grant, from 0 to num. When the pool, the row or the card
// template is missing, all num draws count as such and the pool is not touched.
int RecruitShowUI::Initial(const std::string& id, int num) {
  GlobalData* hub = GlobalData::I();
  RecruitPoolData* pool = hub && hub->config ? hub->config->recruitPoolDataGroup.GetPoolData(id) : nullptr;
  RectTransform* row = showBarsRect.get();
  if (!pool || !row || !showBarPrefab) return num;  // nothing drawn
  FighterPackage* catalogue = FighterPackage::I();
  int empty = 0;
  for (int i = 0; i < num; ++i) {
    Object* made = Runtime::Get().Instantiate(*showBarPrefab->root, &row->object());
    auto* card = made ? made->GetComponent<RecruitShowBarUI>() : nullptr;
    if (!card) {
      ++empty;  // no card, no draw
      continue;
    }
    // Stays inactive until RenderInitial reaches it, so the whole result is not visible at once.
    made->SetActive(false);
    if (auto* rect = made->GetComponent<RectTransform>()) rect->anchoredPosition = {kCardSpacing * i, 0};
    showBars.emplace_back(card);

    // Comes after the card check, so a card that could not be made does not use up a draw of the
    // pool.
    auto prize = pool->Recruit();
    // Bond points and other prizes count as granted as soon as the pool returns them. Only a
    // fighter needs the further check, and without a catalogue no fighter passes it.
    bool granted = prize != nullptr;
    if (prize && prize->IsFighter()) {
      FighterData* data = catalogue ? catalogue->GetFighterData(prize->id) : nullptr;
      granted = data != nullptr;
      if (data) {
        card->SetSprite(data->Portrait, 450);
        card->SetIndex(prize->quality, true);
      } else {
        // A fighter still to come: the draw is given back.
        card->SetSprite(missingSprite, 125, {0, 50});
        // The amount is written out here and equals RecruitMenu::kPrice; a change of the price has
        // to reach this text too.
        card->SetNumText("<size=22>尚未开放</size>\n<size=28>返还168</size>");
        card->SetIndex(prize->quality, false);
      }
    } else if (prize && prize->IsProgress()) {
      card->SetSprite(progressSprite, 125, {0, 50});
      card->SetNumText(fmt::format("<size=30>羁绊值</size>\nx{}", prize->count));
      card->SetIndex(prize->quality, false);
    } else {
      card->SetSprite(nullptr, 0);
      card->SetIndex(prize ? prize->quality : 0, false);
    }
    if (!granted) ++empty;
  }
  // Moves the row 75 to the left for each card after the first, close to half of kCardSpacing: one
  // card gives 0, ten give -675.
  row->anchoredPosition.x = 75 - 75.0f * num;
  // The reveal goes on after Initial has returned, which leaves the caller time to set a note with
  // SetNote.
  StartSequence(RenderInitial());
  return empty;
}

// Waits before each card, so ten cards take 10 x 0.15 s and the exit follows 0.5 s later, about 2
// s in all. A card that is gone by its turn is skipped, but its wait still passes.
Sequence RecruitShowUI::RenderInitial() {
  for (size_t i = 0; i < showBars.size(); ++i) {
    co_await WaitSeconds{kRevealSeconds};
    RecruitShowBarUI* card = showBars[i].get();
    if (!card) continue;
    if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->PlayAudioOnce(showAudio);
    card->object().SetActive(true);
    // The card flips up from flat and fades in.
    card->object().localScale = glm::vec3(0.2f, 1.2f, 1);
    Tween::Scale(&card->object(), glm::vec3(1), 0.25f).SetEase(Ease::OutBack);
    card->mainAlpha = 0;
    // The tween holds a Ref and tests it at each step, so a card destroyed during the fade is not
    // written to.
    Ref<RecruitShowBarUI> target(card);
    Tween::Value(card, 0.0f, 1.0f, 0.2f, [target](float a) {
      if (target) target->mainAlpha = a;
    });
  }
  co_await WaitSeconds{kExitDelay};
  // From here on Close works; the exit button is shown only after this.
  revealed_ = true;
  if (Text* note = noteText.get(); note && !note_.empty()) {
    note->text = note_;
    note->object().SetActive(true);
  }
  if (TransitionalUI* transition = transitionalUI.get())
    if (Button* exit = transition->exitButton.get()) exit->object().SetActive(true);
}

// Only stores the text. RenderInitial reads it once at the end of the reveal, so a note set later
// than that does not appear.
bool RecruitShowUI::SetNote(const std::string& text) {
  if (!noteText) return false;
  note_ = text;
  return true;
}

void RecruitShowUI::Close() {
  if (!revealed_) return;
  EscapeLayer::Release(object());
  if (TransitionalUI* transition = transitionalUI.get()) transition->Exit();
}

}  // namespace rift
