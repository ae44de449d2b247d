/*
 * Builds and clears a fold-out list of menu buttons. The group instantiates its template for each
 * entry, lets the new button set its own background and label, attaches the click action and
 * places it by counting the entries already in the list. DestroyAllButton empties that list, so
 * the next one to open starts at the first position again.
 */
#include "frontend/menu/fight_menu_button.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace rift {

void FightMenuButton::Register(Type<FightMenuButton>& type) {
  type.Field("backGroundSprites", &FightMenuButton::backGroundSprites)
      .Field("textMesh", &FightMenuButton::textMesh)
      .Field("noteText", &FightMenuButton::noteText);
}
RIFT_REGISTER(FightMenuButton, Component);

void FightMenuButton::SetButton(int type, const std::string& txt) {
  if (type >= 0 && type < static_cast<int>(backGroundSprites.size())) {
    if (Image* image = object().GetComponent<Image>()) image->sprite = backGroundSprites[type];
  } else {
    // A bad index costs only the background: the label below is set either way.
    Log::Warning("{}: 按钮外观序号越界 {}", object().name(), type);
  }
  if (Text* label = textMesh.get()) label->text = txt;
}

void FightMenuButtonGroup::Register(Type<FightMenuButtonGroup>& type) {
  type.Field("isOpening", &FightMenuButtonGroup::isOpening)
      .Field("FightSelectButton", &FightMenuButtonGroup::FightSelectButton)
      .Field("InitButtonPos", &FightMenuButtonGroup::InitButtonPos)
      .Field("openMark", &FightMenuButtonGroup::openMark)
      .Field("slideTime", &FightMenuButtonGroup::slideTime)
      .Field("slideStagger", &FightMenuButtonGroup::slideStagger)
      .Event("DestroyAllButton", &FightMenuButtonGroup::DestroyAllButton);
}
RIFT_REGISTER(FightMenuButtonGroup, Component);

Object* FightMenuButtonGroup::CreatSelectButton(int type, const std::string& txt, std::function<void()> call) {
  // The group counts as open from the first request, even if no button comes of it, until
  // DestroyAllButton resets it.
  isOpening = true;
  if (Object* mark = openMark.get()) mark->SetActive(true);
  if (!FightSelectButton || !FightSelectButton->root) {
    Log::Warning("{}: 未设置按钮预制件", object().name());
    return nullptr;
  }
  Object* made = Runtime::Get().Instantiate(*FightSelectButton->root, &object());
  if (!made) return nullptr;
  FightMenuButton* button = made->GetComponent<FightMenuButton>();
  if (button) button->SetButton(type, txt);
  if (call)
    if (Button* b = made->GetComponent<Button>()) b->onClick.AddListener(std::move(call), this);
  // Taken before the new entry is added, so the first button gets 0. The third gets 2: it sits 160
  // below the first and, with the default stagger, starts sliding 0.08 seconds after it.
  const int index = static_cast<int>(buttons.size());
  const glm::vec2 place{InitButtonPos.x, InitButtonPos.y - kButtonStep * index};
  if (RectTransform* rect = made->GetComponent<RectTransform>()) {
    rect->anchoredPosition = place;
    // Each button slides in from the left a moment after the one above it.
    if (slideTime > 0) {
      const glm::vec2 from{place.x - 60, place.y};
      rect->anchoredPosition = from;
      Tween::Value(rect, from, place, slideTime, [rect](glm::vec2 p) { rect->anchoredPosition = p; })
          .SetDelay(slideStagger * index)
          .SetEase(Ease::OutCubic);
    }
  }
  // Added even when the made object carries no FightMenuButton, so that the next button still
  // moves down one place.
  buttons.emplace_back(button);
  return made;
}

void FightMenuButtonGroup::DestroyAllButton() {
  for (auto& button : buttons)
    if (FightMenuButton* b = button.get()) Runtime::Get().Destroy(&b->object());
  buttons.clear();
  isOpening = false;
  if (Object* mark = openMark.get()) mark->SetActive(false);
}

}  // namespace rift
