/*
 * Builds and runs one side of the select screen. Initial places the preview and portrait, then
 * makes a grid, a tab and a row of slots per role kind, in that order because the slots restore
 * saved choices through the grid, the portrait and the preview. OnInitialized binds the keys, at
 * once offline and after the player has loaded in a LAN match. SelectFinish checks the slots and
 * leads to LockSelect, which records the ids and plays the exit. isLocked, set after that, stops
 * later tab changes, choices and confirms.
 */
#include "frontend/select/select_box_list_group.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/scene/template.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/frames/portrait_ui_ctrler.h"
#include "foundation/ui/frames/show_fighter_animation.h"
#include "foundation/ui/ui_tween.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/key_tip_ui.h"
#include "frontend/select/select_boxes.h"
#include "frontend/select/select_ctrl.h"
#include "match/game_mode.h"

namespace rift {

RIFT_REGISTER(SelectBoxListGroup, Component);

namespace {

// A null on either end changes nothing, which lets callers pass the result of Anchor unchecked.
void CopyRect(RectTransform* to, const RectTransform* from) {
  if (!to || !from) return;
  to->anchorMin = from->anchorMin;
  to->anchorMax = from->anchorMax;
  to->pivot = from->pivot;
  to->anchoredPosition = from->anchoredPosition;
  to->sizeDelta = from->sizeDelta;
}

// Tweens a rectangle's anchored position, in whole units so that edges do not shimmer on their way.
void MoveRect(RectTransform* rect, glm::vec2 to, float duration) {
  if (!rect) return;
  Ref<RectTransform> target(rect);
  Tween::Value(rect, rect->anchoredPosition, to, duration, [target](glm::vec2 at) {
    if (RectTransform* r = target.get()) r->anchoredPosition = glm::round(at);
  });
}

const char* EmptyTip(const std::string& kind) {
  if (kind == "AssChar") return "支援不能为空";
  if (kind == "AssSkill") return "秘术不能为空";
  if (kind == "Fighter") return "人物不能为空";
  return "选择不能为空";
}

}  // namespace

void SelectBoxListGroup::Register(Type<SelectBoxListGroup>& type) {
  type.Field("id", &SelectBoxListGroup::id)
      .Field("SelectListPrefab", &SelectBoxListGroup::SelectListPrefab)
      .Field("SelectBoxObjs", &SelectBoxListGroup::SelectBoxObjs)
      .Field("ShowBoxObjs", &SelectBoxListGroup::ShowBoxObjs)
      .Field("ShiftUI", &SelectBoxListGroup::ShiftUI)
      .Field("ConfirmButton", &SelectBoxListGroup::ConfirmButton)
      .Field("ShowPortrait", &SelectBoxListGroup::ShowPortrait)
      .Field("ShowFighter", &SelectBoxListGroup::ShowFighter)
      .Field("ReadySymbol", &SelectBoxListGroup::ReadySymbol)
      .Event("SelectFinish", &SelectBoxListGroup::SelectFinish);
}

void SelectBoxListGroup::Update() {
  if (Key) Key->Render();
}

float SelectBoxListGroup::IsNumTeam() const { return SelectCtrl::IsNumTeam(id); }

// Needs prfrabPos set first. When the anchor or its child is missing the result is null: CopyRect
// then does nothing, Container fills its parent and ShowKeyHints writes no line.
RectTransform* SelectBoxListGroup::Anchor(const std::string& name) const {
  RectTransform* side = prfrabPos.get();
  Object* child = side ? side->object().Find(name) : nullptr;
  return child ? child->GetComponent<RectTransform>() : nullptr;
}

RectTransform* SelectBoxListGroup::Container(const char* name, const RectTransform* like) {
  Object* made = Runtime::Get().CreateObject(name, &object());
  auto* rect = made->AddComponent<RectTransform>();
  if (like) {
    CopyRect(rect, like);
  } else {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
  }
  return rect;
}

// Puts a copy of a template at a named anchor, taking the anchor's rectangle and adding the
// template's own offset. With a side factor of -1 an offset of (40, 10) becomes (-40, 10). A
// missing template is logged and gives null, which the callers check.
Object* SelectBoxListGroup::Place(const std::shared_ptr<Template>& what, const char* anchor, const std::string& name) {
  if (!what || !what->root) {
    Log::Error("{}: 缺少预制件 {}", object().name(), name);
    return nullptr;
  }
  Object* made = Runtime::Get().Instantiate(*what->root, &object());
  made->SetName(name);
  if (auto* rect = made->GetComponent<RectTransform>()) {
    // The template's own offset is written for the first side and mirrored for the second.
    // The template keeps its own size.
    const glm::vec2 offset = rect->anchoredPosition * glm::vec2(IsNumTeam(), 1);
    const glm::vec2 size = rect->sizeDelta;
    CopyRect(rect, Anchor(anchor));
    rect->anchoredPosition += offset;
    rect->sizeDelta = size;
  }
  return made;
}

void SelectBoxListGroup::Initial(const std::string& side) {
  id = side;
  Key = std::make_unique<InputCtrl>(id);
  if (id == "P1") {
    Key->skill1.SetKey(KeyCode::U);
    Key->skill2.SetKey(KeyCode::I);
    Key->skill3.SetKey(KeyCode::O);
    Key->specialSkill.SetKey(KeyCode::Space);
  } else if (id == "P2") {
    Key->skill1.SetKey(KeyCode::Keypad4);
    Key->skill2.SetKey(KeyCode::Keypad5);
    Key->skill3.SetKey(KeyCode::Keypad6);
    Key->specialSkill.SetKey(KeyCode::Keypad0);
  }
  SelectCtrl* ctrl = SelectCtrl::I();
  Object* anchor = ctrl ? ctrl->object().Find(id + "Pos") : nullptr;
  prfrabPos = anchor ? anchor->GetComponent<RectTransform>() : nullptr;
  if (!prfrabPos) Log::Error("{}: 找不到{}Pos", object().name(), id);
  // The panel takes the side anchor's rectangle, so that its containers take those of the anchor's children.
  CopyRect(GetComponent<RectTransform>(), prfrabPos.get());
  selectShiftTrans = Container("selectShiftObjs", Anchor("SelectPos"));
  selectShiftTrans->anchoredPosition.y += 290;
  selectListTrans = Container("selectBoxObjs", Anchor("SelectPos"));
  showBoxTrans = Container("showBoxObjs", nullptr);

  if (Object* preview = Place(ShowFighter, "LHPos", id + "_FighterAnimation")) {
    preview->localScale.x *= IsNumTeam();
    preview->SetAsFirstSibling();
    showFighterAN = preview->GetComponent<ShowFighterAnimation>();
  }
  // The portrait becomes first sibling after the preview did, so the order ends as portrait, then
  // preview, and the preview is drawn over the portrait. Swapping the two blocks would reverse
  // that.
  if (Object* portrait = Place(ShowPortrait, "LHPos", id + "_Portrait")) {
    portrait->SetAsFirstSibling();
    portraitUI = portrait->GetComponent<PortraitUICtrler>();
    if (PortraitUICtrler* panel = portraitUI.get()) {
      panel->id = id;
      panel->Initial();
      // The second side's fighter looks the other way, towards the middle.
      if (Image* picture = panel->face.get()) picture->object().localScale.x *= IsNumTeam();
      // The faint portrait stays behind the preview, but its name band is a caption over the preview's legs.
      if (RectTransform* band = panel->nameTrans.get(); band && showFighterAN) {
        RectTransform* caption = Container((id + "_Name").c_str(), portrait->GetComponent<RectTransform>());
        band->object().SetParent(&caption->object());
        caption->object().SetSiblingIndex(showFighterAN->object().siblingIndex() + 1);
      }
    }
  }
  if (ctrl) {
    CreateSelect("AssChar", "支援", ctrl->SelectAssCharData);
    CreateSelect("AssSkill", "秘术", ctrl->SelectAssSkillData);
    CreateSelect("Fighter", "人物", ctrl->SelectFighterData);
  }
  StartOnChosenFighter();
  // In a LAN match playerMain decides whose side this is, so the button and the keys wait for the
  // loaded action.
  if (!GameMode::IsNetworkMode()) {
    CreatConfirmButton();
    OnInitialized();
  } else if (ctrl) {
    ctrl->AddNetPlayerLoadedAction([this] { OnNetworkPlayerLoaded(); });
  }
}

void SelectBoxListGroup::CreateSelect(const std::string& kind, const std::string& caption,
                                      const std::vector<Ref<BaseRoleData>>& roles) {
  if (!SelectListPrefab || !SelectListPrefab->root) {
    Log::Error("{}: 缺少选择列表预制件", object().name());
    return;
  }
  Object* made = Runtime::Get().Instantiate(*SelectListPrefab->root, &selectListTrans->object());
  made->SetName("SelectList_" + kind);
  auto* grid = made->GetComponent<SelectBoxList>();
  if (!grid) return;
  grid->type = kind;
  // Initial precedes Build: it records the content's rest position and the side id, and the first
  // box added by Build reads that id through its list to choose its frame.
  grid->Initial(this, id);
  boxLists.emplace_back(grid);
  // Entry 1 of both template lists is for AssSkill, and entry 0 serves AssChar and Fighter alike.
  // A list too short gives null; Build then logs an error at the first role it would show.
  const size_t boxKind = kind == "AssSkill" ? 1 : 0;
  grid->Build(roles, boxKind < SelectBoxObjs.size() ? SelectBoxObjs[boxKind] : nullptr);
  // Each new grid hides the one before it, so Fighter, created last, is on show when the screen
  // opens.
  ShowSelect(kind);

  if (ShiftUI && ShiftUI->root) {
    Object* tabObject = Runtime::Get().Instantiate(*ShiftUI->root, &selectShiftTrans->object());
    tabObject->SetName("SelectShift_" + kind);
    // The offset counts the tabs made so far: the first stands at 135, the second at -5 and the
    // third at -145, running from right to left.
    if (auto* rect = tabObject->GetComponent<RectTransform>())
      rect->anchoredPosition = {135 - 140 * static_cast<float>(shiftUIs.size()), 0};
    if (auto* tab = tabObject->GetComponent<SelectShiftUI>()) {
      // Group and type go in before SetShift, because the tab checks the lock through Group, and
      // its EnableUI uses both to show the grid and switch the other tabs off.
      tab->Group = this;
      tab->type = kind;
      tab->SetText(caption);
      shiftUIs.emplace_back(tab);
      tab->SetShift(true);
    }
  }

  // The slots come after the grid is filled: restoring a saved role looks up its box there to
  // number it.
  Object* slots = Runtime::Get().CreateObject("ShowList_" + kind, &showBoxTrans->object());
  CopyRect(slots->AddComponent<RectTransform>(), Anchor("ShowPos_" + kind));
  auto* slotList = slots->AddComponent<ShowBoxList>();
  showLists.emplace_back(slotList);
  slotList->Initial(this, kind, boxKind < ShowBoxObjs.size() ? ShowBoxObjs[boxKind] : nullptr);
}

// Moves the cursor without filling a slot. When slot 0 is empty, as at the start of a LAN match,
// or the grid leaves its role out, the box at currentChoose is used instead. An empty grid gives
// no box and nothing happens.
void SelectBoxListGroup::StartOnChosenFighter() {
  SelectBoxList* grid = GetSelectBoxList("Fighter");
  if (!grid) return;
  // The cursor starts on the fighter chosen last time, so that a quick confirm keeps the team.
  ShowBoxList* slots = GetShowBoxList("Fighter");
  ShowBoxCtrler* first = slots ? slots->GetBox(0) : nullptr;
  SelectBoxCtrler* box = first && first->roleData() ? grid->GetBoxByID(first->roleData()->id) : nullptr;
  if (!box) box = grid->GetBox(grid->currentChoose);
  if (!box) return;
  // JustSelectBox does not turn the page, so the page is set first. Were a page 20 boxes, index 45
  // would lie on page 45 / 20 = 2.
  const int index = grid->GetSelfListIndex(box);
  if (index / SelectBoxList::kPerPage != grid->currentPage) {
    grid->currentPage = index / SelectBoxList::kPerPage;
    grid->ArrivePage(-1);
  }
  box->JustSelectBox(true);
}

void SelectBoxListGroup::CreatConfirmButton() {
  Object* made = Place(ConfirmButton, "ButtonPos", id + "_Confirm");
  confirmButton = made ? made->GetComponent<ButtonCtrler>() : nullptr;
  if (ButtonCtrler* button = confirmButton.get()) button->Initial(std::nullopt, -1, [this] { SelectFinish(); });
}

// Appends handlers without removing old ones, so a second call would make each key act twice. The
// grids bind movement and attack; the group binds the tabs and the confirm key.
void SelectBoxListGroup::OnInitialized() {
  for (const Ref<SelectBoxList>& grid : boxLists)
    if (grid) grid->OnInitialized();
  Key->skill1.PressMomentEvent.push_back([this] { ShiftTo("Fighter"); });
  Key->skill2.PressMomentEvent.push_back([this] { ShiftTo("AssSkill"); });
  Key->skill3.PressMomentEvent.push_back([this] { ShiftTo("AssChar"); });
  Key->specialSkill.PressMomentEvent.push_back([this] { SelectFinish(); });
  const std::pair<const char*, const InputKey*> tabs[] = {
      {"Fighter", &Key->skill1}, {"AssSkill", &Key->skill2}, {"AssChar", &Key->skill3}};
  for (const auto& [kind, key] : tabs)
    if (SelectShiftUI* tab = GetShiftUI(kind); tab && tab->keyTip) tab->keyTip->SetKey(key->GetKey());
  if (ButtonCtrler* button = confirmButton.get(); button && button->keyTip)
    button->keyTip->SetKey(Key->specialSkill.GetKey());
  ShowKeyHints();
}

void SelectBoxListGroup::ShowKeyHints() {
  RectTransform* hints = Anchor("Hints");
  Text* line = hints ? hints->object().GetComponentInChildren<Text>(true) : nullptr;
  if (!line) return;
  auto name = [](const InputKey& key) { return KeyTipUI::GetKeyDescription(key.GetKey()); };
  // One word stands for the arrows when all four are in use. Otherwise the names are joined as up,
  // left, down, right, the order of W, A, S, D.
  const bool arrows = Key->up.GetKey() == KeyCode::UpArrow && Key->down.GetKey() == KeyCode::DownArrow &&
                      Key->left.GetKey() == KeyCode::LeftArrow && Key->right.GetKey() == KeyCode::RightArrow;
  const std::string moves = arrows ? "方向键" : name(Key->up) + name(Key->left) + name(Key->down) + name(Key->right);
  line->text = moves + " 移动   " + name(Key->attack) + " 选择   " + name(Key->skill1) + "/" + name(Key->skill2) + "/" +
               name(Key->skill3) + " 切换   " + name(Key->specialSkill) + " 确认";
}

void SelectBoxListGroup::OnNetworkPlayerLoaded() {
  // Only the side of this device's own player takes keys and gets a confirm button.
  if (!playerMain || !playerMain->isLocalPlayer) return;
  CreatConfirmButton();
  OnInitialized();
}

SelectBoxList* SelectBoxListGroup::GetSelectBoxList(const std::string& kind) const {
  for (const Ref<SelectBoxList>& grid : boxLists)
    if (grid && grid->type == kind) return grid.get();
  return nullptr;
}

ShowBoxList* SelectBoxListGroup::GetShowBoxList(const std::string& kind) const {
  for (const Ref<ShowBoxList>& list : showLists)
    if (list && list->type == kind) return list.get();
  return nullptr;
}

SelectShiftUI* SelectBoxListGroup::GetShiftUI(const std::string& kind) const {
  for (const Ref<SelectShiftUI>& tab : shiftUIs)
    if (tab && tab->type == kind) return tab.get();
  return nullptr;
}

void SelectBoxListGroup::ShiftTo(const std::string& kind) {
  if (isLocked) return;
  if (SelectShiftUI* tab = GetShiftUI(kind)) tab->SetShift(true);
}

// Swaps the visible grid. isShowing compares with currentSelectPage, so changing it also moves the
// arrow and attack keys to the new grid. The old grid is shifted 2000 units aside; a grid's
// position is set to zero when it is shown.
void SelectBoxListGroup::ShowSelect(const std::string& kind) {
  if (kind == currentSelectPage) return;
  if (SelectBoxList* shown = GetSelectBoxList(currentSelectPage)) {
    if (auto* rect = shown->GetComponent<RectTransform>()) rect->anchoredPosition.x += 2000;
    shown->object().SetActive(false);
  }
  currentSelectPage = kind;
  if (SelectBoxList* grid = GetSelectBoxList(kind)) {
    if (auto* rect = grid->GetComponent<RectTransform>()) rect->anchoredPosition = {0, 0};
    grid->object().SetActive(true);
  }
}

void SelectBoxListGroup::SetFighterShowing(FighterData* fighterData) {
  if (PortraitUICtrler* portrait = portraitUI.get()) portrait->RenderPort(fighterData);
  if (ShowFighterAnimation* preview = showFighterAN.get()) preview->SetFighterData(fighterData);
}

// The kinds are checked in the order AssChar, AssSkill, Fighter. The first empty slot flashes,
// shows its tip and ends the attempt, so a player sees one gap at a time.
void SelectBoxListGroup::SelectFinish() {
  if (isLocked) return;
  for (const char* kind : kKinds) {
    ShowBoxList* list = GetShowBoxList(kind);
    if (!list) continue;
    for (const Ref<ShowBoxCtrler>& slot : list->showBoxs) {
      if (!slot || !slot->isEmpty()) continue;
      if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatTip(EmptyTip(kind));
      slot->Tip();
      return;
    }
  }
  if (GameMode::IsNetworkMode()) {
    // The lock of a LAN side comes back from the host on every device, this one included.
    if (playerMain) playerMain->SelectFinish();
    return;
  }
  // The flag follows LockSelect because that method returns at once when isLocked is set, and its
  // switch to the Fighter tab would be refused too. LoadFight comes last, when the ids are
  // recorded and the side counts as locked.
  LockSelect();
  isLocked = true;
  if (SelectCtrl* ctrl = SelectCtrl::I()) ctrl->LoadFight();
}

void SelectBoxListGroup::RecordFighterConfig() {
  GlobalData* hub = GlobalData::I();
  SelectFighterConfig* selection = hub ? hub->GetSelectFighterConfig(id) : nullptr;
  if (!selection) return;
  // Without this a second recording would append to the old ids.
  selection->ClearData();
  for (const char* kind : kKinds) {
    ShowBoxList* list = GetShowBoxList(kind);
    std::vector<std::string>* ids = selection->GetListByType(kind);
    if (!list || !ids) continue;
    for (const Ref<ShowBoxCtrler>& slot : list->showBoxs) {
      // An empty slot still adds an entry, so positions stay in step: slots A, empty, C are saved
      // with a blank in the middle, and SetConfigFighter, which reads by slot index, puts C back
      // in the third slot.
      BaseRoleData* role = slot ? slot->roleData() : nullptr;
      ids->push_back(role ? role->id : std::string());
    }
  }
}

void SelectBoxListGroup::LockSelect() {
  if (isLocked) return;
  // The choice is saved before the animations start, so it does not depend on their finishing.
  RecordFighterConfig();
  Log::Info("{}方选人确定！", id);
  if (SelectShiftUI* tab = GetShiftUI("Fighter")) tab->SetShift(true);
  // The tabs and the grid slide up out of view, however tall the screen is.
  for (RectTransform* rect : {selectShiftTrans.get(), selectListTrans.get()})
    if (rect) MoveRect(rect, rect->anchoredPosition + glm::vec2(0, 1400), 0.75f);
  if (ShowBoxList* fighters = GetShowBoxList("Fighter"))
    if (ShowBoxCtrler* first = fighters->GetBox(0)) SetFighterShowing(dynamic_cast<FighterData*>(first->roleData()));
  // The wait equals the 0.75 s slide, so the mark lands at SelectPos once the grid has cleared it.
  // The Ref covers a group that is gone by then.
  Ref<SelectBoxListGroup> self(this);
  Tween::NewSequence(this).AppendInterval(0.75f).AppendCallback([self] {
    if (SelectBoxListGroup* group = self.get()) group->CreatReadySymbol();
  });
  // The fighter steps into the middle, where the grid was.
  const float inward = 260 * IsNumTeam();
  if (PortraitUICtrler* portrait = portraitUI.get())
    if (auto* rect = portrait->GetComponent<RectTransform>())
      MoveRect(rect, rect->anchoredPosition + glm::vec2(inward, 0), 1);
  if (ShowFighterAnimation* preview = showFighterAN.get())
    if (auto* rect = preview->GetComponent<RectTransform>())
      MoveRect(rect, rect->anchoredPosition + glm::vec2(inward, 0), 1);
  if (ButtonCtrler* button = confirmButton.get()) button->object().SetActive(false);
}

void SelectBoxListGroup::CreatReadySymbol() {
  Object* made = Place(ReadySymbol, "SelectPos", id + "_Ready");
  if (!made) return;
  readySymbol = made;
  // The scale is saved before it is enlarged, as the tween's goal: a template at 1.2 starts at 6
  // and shrinks back to 1.2. OutBack carries it slightly past the goal before it settles.
  const glm::vec3 scale = made->localScale;
  made->localScale = scale * 5.0f;
  made->localRotation = 180;
  Tween::Scale(made, scale, 0.5f).SetEase(Ease::OutBack);
  Tween::Rotate(made, 0, 0.5f);
  std::vector<Graphic*> pictures;
  made->GetComponentsInChildren<Graphic>(pictures, true);
  for (Graphic* picture : pictures) {
    // Each picture fades to its own alpha, so one drawn at 0.6 ends at 0.6 and not at full.
    const float alpha = picture->color.a;
    picture->color.a = 0;
    FadeGraphic(picture, alpha, 0.5f);
  }
}

}  // namespace rift
