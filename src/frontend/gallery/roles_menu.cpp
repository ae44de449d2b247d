/*
 * Fills the two fighter grids and keeps the detail panel in step with the chosen fighter. Start
 * builds the tabs and grids; a tab then leads to ShiftFrames, which swaps the visible grid, and a
 * frame's button leads to SelectFighter, which passes the fighter to the preview, portrait, texts,
 * skill icons and badge. The two meet in MarkFrame: the chosen fighter outlives a tab switch,
 * while currentShowType decides which frames can carry the marker. Keyboard shortcuts call the
 * same methods as the buttons.
 */
#include "frontend/gallery/roles_menu.h"

#include <iterator>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/ui/frames/portrait_ui_ctrler.h"
#include "foundation/ui/frames/role_frame_ui.h"
#include "foundation/ui/frames/show_fighter_animation.h"
#include "foundation/ui/ui_utils_ctrler.h"

namespace rift {

namespace {

// The text record of a fighter in the saved configuration's tables; null when it has none.
const FighterTextData* TextOf(const FighterData* fighter) {
  GlobalData* hub = GlobalData::I();
  if (!hub || !hub->config || !fighter) return nullptr;
  return hub->config->fighterTextDataGroup.GetData(fighter->id);
}

constexpr glm::vec4 kLockedColor{0.5f, 0.5f, 0.5f, 1};
constexpr glm::vec4 kRecruitedColor{1, 1, 0.75f, 1};
// Index into levleSprites for a level outside 0 to 4; by the order given there, this is the B
// badge.
constexpr int kDefaultLevelBadge = 2;

}  // namespace

void RolesMenuShiftUI::Register(Type<RolesMenuShiftUI>& type) {
  type.Field("rolesMenu", &RolesMenuShiftUI::rolesMenu).Event("Select", &RolesMenuShiftUI::Select);
}
RIFT_REGISTER(RolesMenuShiftUI, ShiftListUI);

void RolesMenuShiftUI::Awake() {
  ShiftListUI::Awake();
  if (auto* b = object().GetComponent<Button>()) b->onClick.AddListener([this] { Select(); }, this);
}

// The tab does not restyle itself; ShiftFrames sets the shifted state of the whole row, so one
// choice also resets the other tabs.
void RolesMenuShiftUI::Select() {
  if (RolesMenu* menu = rolesMenu.get()) menu->ShiftFrames(type);
}

// The parameter needs rift:: because inside this class the plain name Type finds the SkillType
// member, not the template.
void ShowSkillUI::Register(rift::Type<ShowSkillUI>& type) {
  type.Field("Type", &ShowSkillUI::Type)
      .Field("SkillImage", &ShowSkillUI::SkillImage)
      .Field("nameText", &ShowSkillUI::nameText)
      .Event("OnClick", &ShowSkillUI::OnClick);
}
RIFT_REGISTER(ShowSkillUI, Component);

void ShowSkillUI::Awake() {
  if (auto* b = object().GetComponent<Button>()) b->onClick.AddListener([this] { OnClick(); }, this);
}

void ShowSkillUI::SetData(FighterData* fighter) {
  data = fighter;
  UpdateData();
}

// Safe to call with no fighter or no text record: the icon then has no sprite and is disabled, and
// the label is emptied, so nothing of the previous fighter stays on screen.
void ShowSkillUI::UpdateData() {
  if (Image* icon = SkillImage.get()) {
    icon->sprite = GetTypeIcon();
    icon->SetEnabled(icon->sprite != nullptr);
  }
  if (Text* name = nameText.get()) {
    const FighterTextData* text = TextOf(data.get());
    const SkillTextData* skill = text ? text->GetTypeData(static_cast<int>(Type)) : nullptr;
    name->text = skill ? skill->Name : "";
  }
}

std::shared_ptr<Sprite> ShowSkillUI::GetTypeIcon() const {
  const FighterData* fighter = data.get();
  if (!fighter) return nullptr;
  switch (Type) {
    case SkillType::skill1:
      return fighter->Skill1Icon;
    case SkillType::skill2:
      return fighter->Skill2Icon;
    case SkillType::skill3:
      return fighter->Skill3Icon;
    // The fourth slot has no numbered icon field; its picture is AoyiIcon.
    case SkillType::skill4:
      return fighter->AoyiIcon;
    default:
      return nullptr;
  }
}

// Looks the record up again at click time instead of keeping a copy from UpdateData. A name or a
// description alone is enough to open the box.
void ShowSkillUI::OnClick() {
  const FighterTextData* text = TextOf(data.get());
  const SkillTextData* skill = text ? text->GetTypeData(static_cast<int>(Type)) : nullptr;
  // A record lists every slot; one left blank has no text to show, and an empty box would only puzzle.
  if (!skill || (skill->Name.empty() && skill->description.empty())) return;
  if (UIUtilsCtrler* hub = UIUtilsCtrler::I()) hub->CreatDescriptionSkillBox(GetTypeIcon(), *skill);
}

void RolesMenu::Register(Type<RolesMenu>& type) {
  type.Field("roleFramePrefab", &RolesMenu::roleFramePrefab)
      .Field("shiftUIPrefab", &RolesMenu::shiftUIPrefab)
      .Field("normalFramesTransform", &RolesMenu::normalFramesTransform)
      .Field("superFramesTransform", &RolesMenu::superFramesTransform)
      .Field("shiftUIsTransform", &RolesMenu::shiftUIsTransform)
      .Field("portraitUI", &RolesMenu::portraitUI)
      .Field("showFighterAnimation", &RolesMenu::showFighterAnimation)
      .Field("levleSprites", &RolesMenu::levleSprites)
      .Field("levelImage", &RolesMenu::levelImage)
      .Field("descriptionText", &RolesMenu::descriptionText)
      .Field("lockText", &RolesMenu::lockText)
      .Field("lockTipText", &RolesMenu::lockTipText)
      .Field("isShowAN", &RolesMenu::isShowAN)
      .Field("showSkills", &RolesMenu::showSkills)
      .Event("ShiftShow", &RolesMenu::ShiftShow)
      .Event("DescribeLock", &RolesMenu::DescribeLock);
}
RIFT_REGISTER(RolesMenu, GalleryWindow);

// The order matters. Grids have to be in the dictionary before ShiftFrames can show one, and the
// normal tab has to be current before SelectFighter, whose MarkFrame searches the frames of the
// current tab. Without a FighterPackage the tabs appear with no grids behind them.
void RolesMenu::Start() {
  CreatShiftUI("normal", "角色");
  CreatShiftUI("super", "超凡");
  if (FighterPackage* package = FighterPackage::I()) {
    CreatFrames(package->GetDisplayList("Fighter", false, true), "normal", normalFramesTransform.get(), normalFrames);
    CreatFrames(package->GetSuperList("Fighter"), "super", superFramesTransform.get(), superFrames);
  }
  ShiftFrames("normal");
  // An empty roster selects nothing and leaves the panel as it is.
  if (!normalFrames.empty()) SelectFighter(dynamic_cast<FighterData*>(normalFrames.front()->data()));
  // Opens in the animated view whatever isShowAN was loaded with; SelectFighter above applied the
  // loaded value.
  SetShow(true);
}

void RolesMenu::Update() {
  GalleryWindow::Update();
  if (!TakesKeys() || shiftUIs.empty()) return;
  Input& input = Input::Get();
  const bool previous = input.GetKeyDown(KeyCode::Q), next = input.GetKeyDown(KeyCode::E);
  if (previous || next) {
    size_t at = 0;
    for (size_t i = 0; i < shiftUIs.size(); ++i)
      if (shiftUIs[i]->type == currentShowType) at = i;
    const size_t count = shiftUIs.size();
    // Adding count - 1 steps back without taking an unsigned index below zero: with two tabs, Q on
    // tab 0 gives (0 + 1) % 2 = 1. If Q and E go down in the same frame, E wins.
    shiftUIs[(at + (next ? 1 : count - 1)) % count]->Select();
  }
  if (input.GetKeyDown(KeyCode::V)) ShiftShow();
  constexpr KeyCode kSkillKeys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
  // Keys follow the order of showSkills, not each icon's Type, so reordering that list changes
  // which skill a number describes. Entries past the fourth have no key.
  for (size_t i = 0; i < showSkills.size() && i < std::size(kSkillKeys); ++i)
    if (input.GetKeyDown(kSkillKeys[i]))
      if (ShowSkillUI* skill = showSkills[i].get()) skill->OnClick();
}

// Returns null when the template or the bar is missing, or when the template has no
// RolesMenuShiftUI.
RolesMenuShiftUI* RolesMenu::CreatShiftUI(const std::string& type, const std::string& text) {
  RectTransform* bar = shiftUIsTransform.get();
  if (!shiftUIPrefab || !shiftUIPrefab->root || !bar) return nullptr;
  Object* made = Runtime::Get().Instantiate(*shiftUIPrefab->root, &bar->object());
  auto* tab = made->GetComponent<RolesMenuShiftUI>();
  // The tab is not in shiftUIs yet, so the list's size is its own index: the first lands at x 0,
  // the second at 150.
  if (auto* rect = made->GetComponent<RectTransform>())
    rect->anchoredPosition = {kTabStep * static_cast<float>(shiftUIs.size()), 0};
  if (!tab) return nullptr;
  tab->type = type;
  tab->SetText(text);
  tab->rolesMenu = this;
  shiftUIs.push_back(tab);
  // Each later tab lies beneath the earlier ones, so their slanted edges overlap the same way.
  made->SetAsFirstSibling();
  return tab;
}

// Registers the grid under its tab's type, then fills list. This overload hides the base one,
// hence the explicit GalleryWindow:: below. Role data that is not a fighter turns null in the cast
// and is refused by SelectFighter.
void RolesMenu::CreatFrames(const std::vector<Object*>& entries, const std::string& type, RectTransform* grid,
                            std::vector<RoleFrameUI*>& list) {
  frameTransformDictionary[type] = grid;
  frameTransforms.push_back(grid);
  list = GalleryWindow::CreatFrames(entries, roleFramePrefab, grid,
                                    [this](BaseRoleData* data) { SelectFighter(dynamic_cast<FighterData*>(data)); });
}

void RolesMenu::ShiftFrames(const std::string& type) {
  for (RolesMenuShiftUI* tab : shiftUIs) tab->SetShift(tab->type == type);
  // Has to be set before MarkFrame below, because ShownFrames picks the list by it.
  currentShowType = type;
  for (auto& grid : frameTransforms)
    if (grid) grid->object().SetActive(false);
  auto found = frameTransformDictionary.find(type);
  // An unknown type, or a grid that is gone, leaves the grids hidden and the scroll view's content
  // unchanged.
  RectTransform* shown = found != frameTransformDictionary.end() ? found->second.get() : nullptr;
  if (shown) shown->object().SetActive(true);
  ScrollTo(shown);
  // The marker shows on the chosen fighter only while its tab is shown.
  MarkFrame(marked());
}

// Null data is logged and changes nothing, so the previous fighter stays on the panel. Each widget
// is optional and skipped when unset. A fighter without a text record gets an empty story instead
// of keeping the last one.
void RolesMenu::SelectFighter(FighterData* data) {
  if (!data) {
    Log::Info("人物Data为Null");
    return;
  }
  if (ShowFighterAnimation* preview = showFighterAnimation.get()) preview->SetFighterData(data);
  if (PortraitUICtrler* portrait = portraitUI.get()) portrait->RenderPort(data);
  SetShow(isShowAN);
  const FighterTextData* text = TextOf(data);
  if (Text* story = descriptionText.get()) story->text = text ? text->story : "";
  const bool locked = data->isLocked();
  if (Text* state = lockText.get()) {
    state->text = locked ? "—未招募—" : "—已招募—";
    state->color = locked ? kLockedColor : kRecruitedColor;
  }
  // Three cases: a locked fighter shows its unlock hint, one recruited by default says so, and one
  // recruited later leaves the line empty.
  if (Text* tip = lockTipText.get())
    tip->text = locked ? data->unlockTip : data->isDefaultUnlock ? std::string("本角色默认已招募") : std::string();
  for (auto& skill : showSkills)
    if (ShowSkillUI* icon = skill.get()) icon->SetData(data);
  if (Image* badge = levelImage.get()) {
    int level = static_cast<int>(data->level);
    // A level of 7, for example, becomes 2. The size check that follows covers a sprite list with
    // fewer than five entries; the badge then keeps its previous picture.
    if (level < 0 || level > 4) level = kDefaultLevelBadge;
    if (level < static_cast<int>(levleSprites.size())) {
      badge->sprite = levleSprites[static_cast<size_t>(level)];
      badge->SetNativeSize();
    }
  }
  MarkFrame(data);
}

// Exactly one of the two views is meant to be visible, so their images get opposite states. Just
// the Image components are switched: SelectFighter feeds both views whichever is showing, so a
// toggle needs no reselection.
void RolesMenu::SetShow(bool show) {
  isShowAN = show;
  if (PortraitUICtrler* portrait = portraitUI.get())
    if (Image* face = portrait->face.get()) face->SetEnabled(!show);
  if (ShowFighterAnimation* preview = showFighterAnimation.get())
    if (Image* image = preview->image.get()) image->SetEnabled(show);
}

void RolesMenu::ShiftShow() { SetShow(!isShowAN); }

// Returns the first tab of that type, or null when there is none.
RolesMenuShiftUI* RolesMenu::GetShiftUI(const std::string& type) const {
  for (RolesMenuShiftUI* tab : shiftUIs)
    if (tab->type == type) return tab;
  return nullptr;
}

void RolesMenu::DescribeLock() {
  if (UIUtilsCtrler* hub = UIUtilsCtrler::I())
    hub->CreatDescriptionBox("关于招募",
                             "未招募的角色将无法使用。\n部分角色会默认为“已招募”状态，无需招募即可使用，"
                             "角色默认招募状态会随着版本更新而变动。");
}

// Any type other than "super" falls back to the normal frames, including the empty one before
// Start has chosen a tab.
const std::vector<RoleFrameUI*>& RolesMenu::ShownFrames() const {
  return currentShowType == "super" ? superFrames : normalFrames;
}

}  // namespace rift
