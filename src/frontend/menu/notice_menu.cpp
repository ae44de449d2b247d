/*
 * Runs the notice window, where each tab switches to the scrolling page at the same position in
 * the list. Awake grows the window in and opens the first page; Start then wires the tabs, writes
 * the texts, hides the notice tab when there is nothing to tell, and fits the open page again.
 * Select does the switching and has FitPage size the page to its text. Exit shrinks the window and
 * destroys it once the animation is over.
 */
#include "frontend/menu/notice_menu.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/text.h"
#include "foundation/config/game_config.h"
#include "foundation/global_data.h"
#include "foundation/ui/scroll/drag_ctrler.h"
#include "foundation/ui/scroll/scroll_and_drag_ctrler.h"
#include "foundation/ui/scroll/scroll_state_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/key_tip_ui.h"
#include "foundation/web/version_checker.h"
#include "foundation/ui/widgets/escape_layer.h"

namespace rift {

void NoticeMenu::Register(Type<NoticeMenu>& type) {
  type.Field("mask", &NoticeMenu::mask)
      .Field("buttons", &NoticeMenu::buttons)
      .Field("scrollAndDrags", &NoticeMenu::scrollAndDrags)
      .Field("temporaryNoticeText", &NoticeMenu::temporaryNoticeText)
      .Field("keysText", &NoticeMenu::keysText)
      .Field("box", &NoticeMenu::box)
      .Event("Select", &NoticeMenu::Select)
      .Event("Exit", &NoticeMenu::Exit)
      .Event("ExitAnimation", &NoticeMenu::ExitAnimation)
      .Event("Destroy", &NoticeMenu::Destroy);
}
RIFT_REGISTER(NoticeMenu, Component);

namespace {

constexpr float kWindowTime = 0.5f;

Object* Grown(NoticeMenu& menu, const Ref<Object>& box) { return box ? box.get() : &menu.object(); }

// A missing hub or checker gives the same empty text as having no notice, so the caller handles
// both alike by hiding the tab.
std::string TemporaryNotice() {
  GlobalData* hub = GlobalData::I();
  VersionChecker* checker = hub ? hub->object().GetComponent<VersionChecker>() : nullptr;
  return checker ? checker->GetTemporaryNotice() : std::string();
}

}  // namespace

std::string NoticeMenu::KeyName(KeyCode code) {
  // The cases here are the keys written as symbols; the rest take the name used by the key hints.
  // An unbound key becomes a dash, so its line still reads as complete.
  switch (code) {
    case KeyCode::None:
      return "—";
    case KeyCode::UpArrow:
      return "↑";
    case KeyCode::DownArrow:
      return "↓";
    case KeyCode::LeftArrow:
      return "←";
    case KeyCode::RightArrow:
      return "→";
    default:
      return KeyTipUI::GetKeyDescription(code);
  }
}

std::string NoticeMenu::KeysText(const GameConfig& config) {
  struct Slot {
    int index;
    const char* what;
  };
  // Slots of the key maps after the four directions: attack, skill1-4, assist skill, assist character, counter,
  // the two sub-skills.
  static constexpr std::array<Slot, 10> kSlots{{{4, "普通攻击（连按打出连招）"},
                                                {5, "招式一"},
                                                {6, "招式二"},
                                                {7, "必杀（消耗100气）"},
                                                {8, "奥义（消耗400气）"},
                                                {9, "支援技能"},
                                                {10, "支援人物"},
                                                {11, "反制（受击时脱身）"},
                                                {12, "子技能一"},
                                                {13, "子技能二"}}};
  // A key list shorter than the slots is allowed: an index past its end counts as unbound and
  // shows the dash.
  auto key = [](const std::vector<KeyCode>& keys, int i) {
    return KeyName(i < static_cast<int>(keys.size()) ? keys[i] : KeyCode::None);
  };
  const auto& p1 = config.p1Keys();
  const auto& p2 = config.p2Keys();
  std::string out = "<size=34><color=#F6C352>两名玩家共用一个键盘</color></size>\n";
  out += "键位可以在「设置」里改，这里总是显示当前的键位。\n";
  // The directions are slots 0 to 3, written in the order 0, 2, 1, 3 for both players.
  out += fmt::format(
      "<color=#FFD88A>移动（左右走动，上下在场地里往里往外走）</color>：一号 <b>{} {} {} {}</b>，二号 <b>{} {} {} "
      "{}</b>\n",
      key(p1, 0), key(p1, 2), key(p1, 1), key(p1, 3), key(p2, 0), key(p2, 2), key(p2, 1), key(p2, 3));
  for (const Slot& slot : kSlots)
    out += fmt::format("<color=#FFD88A>{}</color>：一号 <b>{}</b>，二号 <b>{}</b>\n", slot.what, key(p1, slot.index),
                       key(p2, slot.index));
  out +=
      "菜单里也可以只用键盘：方向键或一号玩家的移动键挑选，空格、回车或一号玩家的攻击键确认，Esc "
      "关掉最上面的窗口，没有窗口时退出游戏。";
  return out;
}

void NoticeMenu::Awake() {
  Object* target = Grown(*this, box);
  const glm::vec3 size = target->localScale;
  target->localScale = glm::vec3(0);
  Tween::Scale(target, size, kWindowTime).SetEase(Ease::OutBack);
  if (mask) mask->SetEnabled(true);
  // Opens a page before Start has written the texts, so the height found here is provisional.
  Select(0);
}

void NoticeMenu::Start() {
  for (size_t i = 0; i < buttons.size(); ++i)
    if (ButtonCtrler* tab = buttons[i].get()) tab->SetAction([this, i] { Select(static_cast<int>(i)); });
  // The bindings are read once, here; keys changed while this window is open do not reach its
  // text.
  if (GlobalData* hub = GlobalData::I(); hub && hub->config && keysText) keysText->text = KeysText(*hub->config);
  const std::string notice = TemporaryNotice();
  // The size check keeps kTemporaryPage a valid index. With fewer than four tabs none is hidden,
  // and the notice text is written even if it is empty.
  if (notice.empty() && buttons.size() >= 4) {
    if (ButtonCtrler* tab = buttons[kTemporaryPage].get()) tab->object().SetActive(false);
    CloseUpTabs();
  } else if (temporaryNoticeText) {
    temporaryNoticeText->text = notice;
  }
  // The pages' texts are final now: size them again.
  if (currentScrollAndDragCtrler) FitPage(*currentScrollAndDragCtrler);
}

// Takes the spacing from the first two tabs, so these must still stand where the scene put them.
// With tabs at 0, 150, 300 and 450 and the third hidden, the fourth moves to 300.
void NoticeMenu::CloseUpTabs() {
  if (buttons.size() < 2 || !buttons[0] || !buttons[1]) return;
  RectTransform* first = buttons[0]->rectTransform();
  RectTransform* second = buttons[1]->rectTransform();
  if (!first || !second) return;
  const float step = second->anchoredPosition.x - first->anchoredPosition.x;
  float x = first->anchoredPosition.x;
  for (auto& tab : buttons) {
    if (!tab || !tab->object().activeSelf()) continue;
    if (RectTransform* rect = tab->rectTransform()) rect->anchoredPosition.x = x;
    x += step;
  }
}

void NoticeMenu::FitPage(ScrollAndDragCtrler& page) {
  DragCtrler* drag = page.dragCtrler.get();
  RectTransform* content = drag ? drag->rectTransform() : nullptr;
  RectTransform* view = page.maskRect.get();
  if (!content || !view) return;
  // Starting from the view's height keeps a short page from becoming smaller than its window. The
  // tallest text decides, not the sum: in a view of 600, a text that needs 840 gives 840 + 60 =
  // 900.
  float height = view->sizeDelta.y;
  std::vector<Text*> texts;
  content->object().GetComponentsInChildren<Text>(texts);
  for (Text* text : texts)
    if (RectTransform* rect = text->object().GetComponent<RectTransform>())
      height = std::max(height, text->PreferredHeightFor(rect->rect().width) + 60);
  content->sizeDelta.y = height;
  // Back to the top, so a page starts from its beginning each time it is selected. The page is set
  // up again only after its content has the new size.
  content->anchoredPosition.y = 0;
  page.Initial();
}

// Goes through all pages, so that exactly the chosen one is left on. An index outside the list
// turns every page off and leaves currentScrollAndDragCtrler on the earlier one.
void NoticeMenu::Select(int index) {
  Log::Info("选择界面{}", index);
  for (size_t i = 0; i < scrollAndDrags.size(); ++i) {
    ScrollAndDragCtrler* page = scrollAndDrags[i].get();
    if (!page) continue;
    const bool on = static_cast<int>(i) == index;
    page->SetEnabled(on);
    // The content sits on an object of its own, so it is switched along with the page component.
    if (DragCtrler* drag = page->dragCtrler.get()) {
      drag->object().SetActive(on);
      drag->SetEnabled(on);
    }
    if (i < buttons.size())
      if (ButtonCtrler* tab = buttons[i].get())
        if (Object* mark = tab->object().Find("Selected")) mark->SetActive(on);
  }
  if (index >= 0 && index < static_cast<int>(scrollAndDrags.size()))
    if (ScrollAndDragCtrler* page = scrollAndDrags[index].get()) {
      currentScrollAndDragCtrler = page;
      FitPage(*page);
    }
}

void NoticeMenu::Exit() {
  // The flag is set in ExitAnimation, so a second Exit during the shrinking does nothing.
  if (closing_) return;
  ExitAnimation();
  Runtime::Get().Destroy(&object(), kWindowTime);
}

// Shrinks the window but does not remove it. An event that calls this directly has to be followed
// by Destroy, since Exit returns at once after it.
void NoticeMenu::ExitAnimation() {
  closing_ = true;
  EscapeLayer::Release(object());
  Tween::Scale(Grown(*this, box), glm::vec3(0), kWindowTime).SetEase(Ease::InBack);
}

// Takes effect without the wait for the animation that Exit allows.
void NoticeMenu::Destroy() { Runtime::Get().Destroy(&object()); }

}  // namespace rift
