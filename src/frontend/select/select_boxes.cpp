/*
 * Turns a side's roster into pages of boxes and its choices into slots. Build keeps the roles
 * allowed in the current mode; the keys and clicks move one cursor, currentChoose, and choosing
 * passes a role from its box to a slot, or to the side's PlayerMain in a LAN match, where the slot
 * changes when the relay comes back. Slots and boxes find each other through the group, so
 * emptying a slot also takes the number off its box. currentPage is the page on view and may
 * differ from the cursor's page. A locked group refuses new choices.
 */
#include "frontend/select/select_boxes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "control/net/player_main.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/config/select_fighter_config.h"
#include "foundation/global_data.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/ui/animation/an_button.h"
#include "foundation/ui/frames/portrait_ui_ctrler.h"
#include "foundation/ui/frames/show_fighter_animation.h"
#include "foundation/ui/scroll/drag_ctrler.h"
#include "foundation/ui/ui_tween.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_audio.h"
#include "frontend/select/select_box_list_group.h"
#include "frontend/select/select_ctrl.h"
#include "match/game_mode.h"

namespace rift {

RIFT_REGISTER(SelectBoxCtrler, RoleFrameUI);
RIFT_REGISTER(SelectBoxList, Component);
RIFT_REGISTER(ShowBoxCtrler, Component);
RIFT_REGISTER(ShowBoxList, Component);
RIFT_REGISTER(SelectShiftUI, ShiftListUI);

namespace {

bool IsRandom(const BaseRoleData* role) { return role && role->id == SelectFighterConfig::kRandom; }

bool IsLocked(const Ref<SelectBoxListGroup>& group) { return group && group->isLocked; }

// In a LAN match a side answers only the device of its own player; offline every side answers.
bool IsOwnSide(const Ref<SelectBoxListGroup>& group) {
  if (!GameMode::IsNetworkMode()) return true;
  return group && group->playerMain && group->playerMain->isLocalPlayer;
}

const char* FullTip(const std::string& kind) {
  if (kind == "Fighter") return "对决人物上阵已满";
  if (kind == "AssSkill") return "秘术携带数已达上限";
  if (kind == "AssChar") return "支援角色上阵已满";
  return "选择不能为空";
}

void Toast(const char* text) {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatTip(text);
}

}  // namespace

// ---- A box of a grid ----

void SelectBoxCtrler::Register(Type<SelectBoxCtrler>& type) {
  type.Field("choose", &SelectBoxCtrler::choose)
      .Field("numberImage", &SelectBoxCtrler::numberImage)
      .Field("Role", &SelectBoxCtrler::Role)
      .Field("Numbers", &SelectBoxCtrler::Numbers);
}

void SelectBoxCtrler::Start() {
  if (!face || !choose || !button) Log::Error("{}:请链接参数后再试！", object().name());
  if (Button* press = button.get()) press->onClick.AddListener([this] { SelectBox(true); }, this);
}

void SelectBoxCtrler::SetData(BaseRoleData* role) {
  RoleFrameUI::SetData(role);
  if (Image* mark = superImage.get()) {
    const auto* fighter = dynamic_cast<const FighterData*>(role);
    mark->SetEnabled(fighter && fighter->isSuper);
  }
}

void SelectBoxCtrler::SetChoose(bool shown) {
  Image* frame = choose.get();
  if (!frame) return;
  frame->SetEnabled(shown);
  if (!shown || !List) return;
  // A negative index turns into a huge size_t and fails the range test, so the frame then keeps
  // its present sprite.
  const size_t side = static_cast<size_t>(SelectBoxList::GetRoleIndex(List->id));
  if (side < Role.size() && Role[side]) {
    frame->sprite = Role[side];
    frame->SetNativeSize();
  }
}

// Takes a slot index counted from 0, so the first slot uses Numbers[0]. An index outside the
// pictures hides the number; callers pass -1 when a role leaves its slot.
void SelectBoxCtrler::SetNumber(int index) {
  Image* number = numberImage.get();
  if (!number) return;
  if (index < 0 || static_cast<size_t>(index) >= Numbers.size()) {
    number->SetEnabled(false);
    return;
  }
  number->sprite = Numbers[static_cast<size_t>(index)];
  number->SetNativeSize();
  number->SetEnabled(true);
}

// Moves the cursor here without choosing the role: it frames this box alone, shows a fighter in
// the portrait and preview, and stores the index from which the next arrow key starts. SelectBox
// also fills a slot, but refuses another device's side.
void SelectBoxCtrler::JustSelectBox(bool) {
  SelectBoxList* grid = List.get();
  if (!grid || IsLocked(grid->group)) return;
  for (const Ref<SelectBoxCtrler>& box : grid->Boxs)
    if (box) box->SetChoose(box.get() == this);
  if (grid->type == "Fighter") RenderFighterShowing();
  grid->currentChoose = grid->GetSelfListIndex(this);
}

void SelectBoxCtrler::SelectBox(bool able) {
  SelectBoxList* grid = List.get();
  if (!grid || IsLocked(grid->group) || !IsOwnSide(grid->group)) return;
  for (const Ref<SelectBoxCtrler>& box : grid->Boxs)
    if (box) box->SetChoose(box.get() == this);
  if (able) SelectToShowBox(able);
  if (grid->type == "Fighter") RenderFighterShowing();
  grid->currentChoose = grid->GetSelfListIndex(this);
}

// With one slot, the role in it is replaced. With more, the role goes to the first empty one: with
// A, empty, C chosen, picking B fills slot 1 and gives B's box number index 1. Picking A then
// empties slot 0, which the next pick fills.
void SelectBoxCtrler::SelectToShowBox(bool) {
  SelectBoxList* grid = List.get();
  BaseRoleData* role = data();
  ShowBoxList* slots = grid && grid->group ? grid->group->GetShowBoxList(grid->type) : nullptr;
  if (!slots || !role) return;
  const int count = slots->count();
  ShowBoxCtrler* target = nullptr;
  if (count < 2) {
    target = slots->GetBox(0);
  } else {
    // A role already chosen comes out again: its slot empties and the next choice fills it first.
    if (ShowBoxCtrler* holding = slots->GetBoxById(role->id); holding && !IsRandom(role)) {
      SetNumber(-1);
      holding->ClearData();
      return;
    }
    target = slots->GetFristNullBox();
  }
  if (!target) {
    Toast(FullTip(grid->type));
    return;
  }
  const int index = slots->GetIndexByBox(target);
  if (GameMode::IsNetworkMode()) {
    // The slot fills on every device when the host's relay comes back, this one included.
    PlayerMain* player = grid->group ? grid->group->playerMain.get() : nullptr;
    if (!player) return;
    player->SelectFighter(grid->type, role->id, index);
  } else {
    target->SetData(role);
  }
  // A single slot needs no number, and Random gets none because it can stand in several slots at
  // once.
  if (count >= 2 && !IsRandom(role)) SetNumber(index);
}

void SelectBoxCtrler::RenderFighterShowing() {
  SelectBoxList* grid = List.get();
  SelectBoxListGroup* group = grid ? grid->group.get() : nullptr;
  BaseRoleData* role = data();
  if (!group || !role) return;
  if (auto* fighter = dynamic_cast<FighterData*>(role)) {
    group->SetFighterShowing(fighter);
    return;
  }
  // "Random" has no fighter of its own: its mark stands in the portrait, and no one moves beside it.
  if (PortraitUICtrler* portrait = group->portraitUI.get())
    portrait->RenderPort(role->faceIcon, false, role->GetName("."), "");
  if (ShowFighterAnimation* preview = group->showFighterAN.get()) preview->SetFighterData(nullptr);
}

// ---- A grid ----

void SelectBoxList::Register(Type<SelectBoxList>& type) {
  type.Field("boxRect", &SelectBoxList::boxRect)
      .Field("dragCtrler", &SelectBoxList::dragCtrler)
      .Field("prevButton", &SelectBoxList::prevButton)
      .Field("nextButton", &SelectBoxList::nextButton)
      .Field("pageText", &SelectBoxList::pageText)
      .Field("type", &SelectBoxList::type);
}

void SelectBoxList::Initial(SelectBoxListGroup* owner, const std::string& side) {
  group = owner;
  id = side;
  // The content must still rest on page 0 here: scrolling and dragging both measure pages from
  // this position.
  if (RectTransform* content = boxRect.get()) _orginalBoxPos = content->anchoredPosition;
  if (DragCtrler* drag = dragCtrler.get()) {
    drag->dragTransforms = {boxRect};
    drag->isDragY = false;
    drag->dragEndAction = [this] { OnEndDrag(); };
  }
  if (Button* prev = prevButton.get()) prev->onClick.AddListener([this] { NextPage(false); }, this);
  if (Button* next = nextButton.get()) next->onClick.AddListener([this] { NextPage(true); }, this);
}

// Decides whether a role gets a box. Random is settled first: shown offline, left out of LAN
// matches, whatever its other flags. A locked role is hidden offline but may appear in a LAN
// match.
bool SelectBoxList::IsShown(const BaseRoleData* role, bool network, int mode, bool displaySuper) {
  if (!role) return false;
  if (IsRandom(role)) return !network;
  if (!role->isAllowDisplay) return false;
  if (role->isLocked() && !network) return false;
  // A super fighter that passed the tests above appears in mode 40, and in modes 10 to 29 when
  // displaySuper is set. Mode 31 is neither, so it is hidden there.
  if (const auto* fighter = dynamic_cast<const FighterData*>(role); fighter && fighter->isSuper) {
    const bool training = mode == 40;
    const bool normal = mode >= 10 && mode <= 29;
    if (!training && !normal) return false;
    if (normal && !displaySuper) return false;
  }
  return true;
}

void SelectBoxList::Build(const std::vector<Ref<BaseRoleData>>& roles, const std::shared_ptr<Template>& boxTemplate) {
  GlobalData* hub = GlobalData::I();
  const bool network = GameMode::IsNetworkMode();
  const int mode = GameMode::GetMode();
  const bool displaySuper = hub && hub->isDisplaySuper;
  int n = 0;
  for (const Ref<BaseRoleData>& role : roles) {
    if (!IsShown(role.get(), network, mode, displaySuper)) continue;
    if (!boxTemplate || !boxTemplate->root) {
      Log::Error("未设置选择框，请选择后在尝试运行！");
      break;
    }
    Object* made = Runtime::Get().Instantiate(*boxTemplate->root, &boxRect->object());
    made->SetName("SelectBox" + std::to_string(n));
    // c is the page, d the line and b the column. Were a page 20 boxes in lines of 5, n = 27 would
    // give c = 1, r = 7, d = 1 and b = 2: x is 240 plus one page size, y is -120.
    const int c = n / kPerPage, r = n % kPerPage, d = r / everyRow, b = r % everyRow;
    // Pages sit one page size apart, so that a turned page lands exactly where the first one was.
    if (auto* rect = made->GetComponent<RectTransform>())
      rect->anchoredPosition = {120.0f * b + pageSize * c, -120.0f * d};
    auto* box = made->GetComponent<SelectBoxCtrler>();
    if (!box) continue;
    box->Rank = d;
    box->Range = b;
    AddBox(box);
    box->SetData(role.get());
    // n counts boxes, not roles, so hidden roles leave no gaps and a box's place agrees with its
    // index in Boxs. The cursor methods compute with that index.
    ++n;
  }
  // The last page's index, from 0: at 20 a page, 20 boxes give 19 / 20 = 0 and 21 give 1.
  pageMax = n > 0 ? (n - 1) / kPerPage : 0;
  UpdatePageUI();
}

// List is set before SetChoose, which reads the side id through it. Only the first box added
// starts framed.
void SelectBoxList::AddBox(SelectBoxCtrler* box) {
  Boxs.emplace_back(box);
  box->List = this;
  box->SetChoose(Boxs.size() == 1);
}

SelectBoxCtrler* SelectBoxList::GetBox(int index) const {
  return index >= 0 && static_cast<size_t>(index) < Boxs.size() ? Boxs[static_cast<size_t>(index)].get() : nullptr;
}

SelectBoxCtrler* SelectBoxList::GetBoxByID(const std::string& roleId) const {
  for (const Ref<SelectBoxCtrler>& box : Boxs)
    if (box && box->roleData() && box->roleData()->id == roleId) return box.get();
  return nullptr;
}

int SelectBoxList::GetSelfListIndex(const SelectBoxCtrler* box) const {
  for (size_t i = 0; i < Boxs.size(); ++i)
    if (Boxs[i].get() == box) return static_cast<int>(i);
  Log::Error("未找到指定Box!");
  return -1;
}

bool SelectBoxList::isShowing() const { return group && group->currentSelectPage == type; }

void SelectBoxList::OnInitialized() {
  InputCtrl* keys = group ? group->Key.get() : nullptr;
  if (!keys) return;
  // The grids bind the same keys of the group, so each handler first asks whether its grid is on
  // show; without that, one press would move the cursors of all of them.
  auto when = [this](void (SelectBoxList::*act)()) {
    return [this, act] {
      if (isShowing()) (this->*act)();
    };
  };
  keys->up.PressMomentEvent.push_back(when(&SelectBoxList::MoveUp));
  keys->down.PressMomentEvent.push_back(when(&SelectBoxList::MoveDown));
  keys->left.PressMomentEvent.push_back(when(&SelectBoxList::MoveLeft));
  keys->right.PressMomentEvent.push_back(when(&SelectBoxList::MoveRight));
  keys->attack.PressMomentEvent.push_back(when(&SelectBoxList::SelectBox));
}

// The top line wraps to the bottom line of the same page. With 30 boxes, 20 a page in lines of 5,
// index 22 aims at 2 + 15 + 20 = 37, which MoveBox cuts to the last box, 29.
void SelectBoxList::MoveUp() {
  const int r = currentChoose % kPerPage, line = r / everyRow, column = r % everyRow;
  if (line > 0) {
    if (SelectBoxCtrler* box = GetBox(currentChoose - everyRow)) box->JustSelectBox(true);
  } else {
    MoveBox(page(currentChoose), everyRank - 1, column);
  }
}

// The bottom line wraps to the top of the same page. Where a short last page has no box below, the
// cursor goes to the next page: of 30 boxes, 20 a page in lines of 5, index 27 finds no box 32,
// page 2 becomes page 0, and the cursor lands on 7.
void SelectBoxList::MoveDown() {
  const int r = currentChoose % kPerPage, line = r / everyRow, column = r % everyRow;
  if (line == everyRank - 1)
    MoveBox(page(currentChoose), 0, column);
  else if (SelectBoxCtrler* box = GetBox(currentChoose + everyRow))
    box->JustSelectBox(true);
  else
    MoveBox(page(currentChoose) + 1, line, column);
}

void SelectBoxList::MoveLeft() {
  const int r = currentChoose % kPerPage, line = r / everyRow, column = r % everyRow;
  if (column > 0) {
    if (SelectBoxCtrler* box = GetBox(currentChoose - 1)) box->JustSelectBox(true);
  } else {
    MoveBox(page(currentChoose) - 1, line, everyRow - 1);
  }
}

// The end of a line and the last box of all are treated alike: both lead to column 0 of the same
// line on the next page, or on page 0 after the last.
void SelectBoxList::MoveRight() {
  const int r = currentChoose % kPerPage, line = r / everyRow, column = r % everyRow;
  SelectBoxCtrler* next = column < everyRow - 1 ? GetBox(currentChoose + 1) : nullptr;
  if (next)
    next->JustSelectBox(true);
  else
    MoveBox(page(currentChoose) + 1, line, 0);
}

// The attack key's version of a click. The lock is tested here as well as in the box, so that a
// locked side plays no press animation or sound.
void SelectBoxList::SelectBox() {
  SelectBoxCtrler* box = GetBox(currentChoose);
  if (!box || IsLocked(group)) return;
  box->SelectBox(true);
  if (auto* press = box->GetComponent<AN_Button>()) press->ScaleAnimation();
  if (auto* sound = box->GetComponent<ButtonAudio>()) sound->PlayAudio();
}

void SelectBoxList::ShiftFighter() {
  if (group) group->ShiftTo("Fighter");
}
void SelectBoxList::ShiftAssSkill() {
  if (group) group->ShiftTo("AssSkill");
}
void SelectBoxList::ShiftAssChar() {
  if (group) group->ShiftTo("AssChar");
}

// A page past either end becomes the opposite end. A target beyond the last box becomes the last
// box, which lies on the last page, so the page shown and the box framed still agree. currentPage
// is set before ArrivePage(-1), which reads it.
void SelectBoxList::MoveBox(int toPage, int line, int column) {
  if (Boxs.empty()) return;
  if (toPage > pageMax) toPage = 0;
  if (toPage < 0) toPage = pageMax;
  line = std::clamp(line, 0, everyRank - 1);
  column = std::clamp(column, 0, everyRow - 1);
  Log::Info("{}页，{}行，{}列", toPage, line, column);
  const int target = std::min(column + everyRow * line + kPerPage * toPage, static_cast<int>(Boxs.size()) - 1);
  Log::Info("移动至元素{}", target);
  currentPage = toPage;
  ArrivePage(-1);
  if (SelectBoxCtrler* box = GetBox(target)) box->JustSelectBox(true);
}

void SelectBoxList::MoveBoxByIndex(int step) {
  if (Boxs.empty() || IsLocked(group)) return;
  const int n = static_cast<int>(Boxs.size());
  // C++ % keeps the sign of its left side, so n is added back: with 30 boxes, stepping -1 from 0
  // gives -1, then 29. The empty test above also prevents a division by zero.
  const int target = ((currentChoose + step) % n + n) % n;
  if (page(target) != currentPage) {
    currentPage = page(target);
    ArrivePage(-1);
  }
  if (SelectBoxCtrler* box = GetBox(target)) box->JustSelectBox(true);
}

void SelectBoxList::ScrollTo(int toPage) {
  RectTransform* content = boxRect.get();
  if (!content) return;
  // The goal is measured from the rest position, not from where the content is now, so a turn
  // during a running tween or after a drag adds no error. At a page size of 600, page 2 lies 1200
  // left of rest.
  const float x = _orginalBoxPos.x - pageSize * static_cast<float>(toPage);
  Ref<RectTransform> target(content);
  Tween::Value(content, content->anchoredPosition.x, x, 0.5f, [target](float at) {
    if (RectTransform* r = target.get()) r->anchoredPosition.x = std::round(at);
  });
  Log::Info("前往页数：{}", toPage);
  // The label is drawn from currentPage, not toPage, so callers set currentPage before they
  // scroll.
  UpdatePageUI();
}

void SelectBoxList::ArrivePage(int toPage) {
  if (toPage == -1) toPage = currentPage;
  ScrollTo(std::clamp(toPage, 0, pageMax));
}

void SelectBoxList::ArriveLastPage() {
  currentPage = pageMax;
  ScrollTo(pageMax);
}

void SelectBoxList::ArriveFristPage() {
  currentPage = 0;
  ScrollTo(0);
}

// currentPage may step to -1 or to pageMax + 1 here; ArriveLastPage and ArriveFristPage then set
// it to the opposite end. Only the view turns: currentChoose keeps its box.
void SelectBoxList::NextPage(bool isNext) {
  currentPage += isNext ? 1 : -1;
  if (currentPage < 0)
    ArriveLastPage();
  else if (currentPage > pageMax)
    ArriveFristPage();
  else
    ArrivePage(-1);
}

void SelectBoxList::OnEndDrag() {
  RectTransform* content = boxRect.get();
  if (!content) return;
  // Letting go settles on the page nearest to where the content was dropped, and the arrows go on from there.
  const int dropped = static_cast<int>(std::lround((_orginalBoxPos.x - content->anchoredPosition.x) / pageSize));
  Log::Info("拖拽页数：{}", dropped);
  currentPage = std::clamp(dropped, 0, pageMax);
  ArrivePage(currentPage);
}

// Pages are shown counted from 1: currentPage 0 with pageMax 2 reads 1/3. A single page hides the
// arrows and blanks the label.
void SelectBoxList::UpdatePageUI() {
  const bool paged = pageMax > 0;
  if (Button* prev = prevButton.get()) prev->object().SetActive(paged);
  if (Button* next = nextButton.get()) next->object().SetActive(paged);
  if (Text* label = pageText.get()) label->text = paged ? fmt::format("{}/{}", currentPage + 1, pageMax + 1) : "";
}

// ---- A chosen slot ----

void ShowBoxCtrler::Register(Type<ShowBoxCtrler>& type) {
  type.Field("face", &ShowBoxCtrler::face)
      .Field("superImage", &ShowBoxCtrler::superImage)
      .Field("nameText", &ShowBoxCtrler::nameText)
      .Field("indexText", &ShowBoxCtrler::indexText)
      .Field("tip", &ShowBoxCtrler::tip)
      .Field("emptyText", &ShowBoxCtrler::emptyText)
      .Field("button", &ShowBoxCtrler::button)
      .Event("ClearData", &ShowBoxCtrler::ClearData)
      .Event("Tip", &ShowBoxCtrler::Tip);
}

void ShowBoxCtrler::Start() {
  if (!face) Log::Error("{}:请链接Face后再试！", object().name());
  if (!nameText) Log::Error("{}:请链接nameText后再试！", object().name());
  if (Button* press = button.get()) press->onClick.AddListener([this] { ClearData(); }, this);
}

// Judged by the picture, not by _roleData, so code that fills or clears a slot must switch the
// face too. A slot with no face linked always counts as empty and keeps SelectFinish from passing.
bool ShowBoxCtrler::isEmpty() const { return !face || !face->enabled(); }

// Refuses once the side is locked, whereas ReplaceData fills the slot regardless. Null changes
// nothing in either, since emptying is LocClearData's work.
void ShowBoxCtrler::SetData(BaseRoleData* role) {
  if (list && IsLocked(list->group)) return;
  ReplaceData(role);
}

void ShowBoxCtrler::ReplaceData(BaseRoleData* role) {
  if (!role) return;
  if (Image* picture = face.get()) {
    picture->sprite = role->faceIcon;
    picture->SetEnabled(true);
  }
  if (Text* name = nameText.get()) name->text = list && list->type == "Fighter" ? "" : role->GetName(".");
  if (Text* empty = emptyText.get()) empty->object().SetActive(false);
  _roleData = role;
  if (Image* mark = superImage.get()) {
    const auto* fighter = dynamic_cast<const FighterData*>(role);
    mark->SetEnabled(fighter && fighter->isSuper);
  }
}

// In a LAN match the kind and slot index go to the player object and the slot is left as it is
// here; offline it is emptied at once.
void ShowBoxCtrler::ClearData() {
  if (list && IsLocked(list->group)) return;
  if (GameMode::IsNetworkMode()) {
    PlayerMain* player = list && list->group ? list->group->playerMain.get() : nullptr;
    if (player) player->CmdClearShowBox(list->type, list->GetIndexByBox(this));
    return;
  }
  LocClearData();
}

void ShowBoxCtrler::LocClearData() {
  if (Image* picture = face.get()) picture->SetEnabled(false);
  if (Text* name = nameText.get()) name->text = "";
  if (Image* mark = superImage.get()) mark->SetEnabled(false);
  if (Text* empty = emptyText.get()) empty->object().SetActive(true);
  // The box is found by the id of the role still held, so the number comes off before _roleData is
  // dropped.
  if (BaseRoleData* held = _roleData.get(); held && list && list->group)
    if (SelectBoxList* grid = list->group->GetSelectBoxList(list->type))
      if (SelectBoxCtrler* box = grid->GetBoxByID(held->id)) box->SetNumber(-1);
  _roleData = nullptr;
}

void ShowBoxCtrler::SetIndex(int n) {
  if (Text* label = indexText.get()) label->text = std::to_string(n);
}

// Flashes the tip twice: in 0.12 s, out 0.12, in 0.12 and out 0.3, 0.66 s in all, then disables
// it. Alpha starts at 0 so that enabling the image shows no jump.
void ShowBoxCtrler::Tip() {
  Image* flash = tip.get();
  if (!flash) return;
  flash->SetEnabled(true);
  flash->color.a = 0;
  Ref<Image> target(flash);
  Tween::NewSequence(flash)
      .Append(FadeGraphic(flash, 1, 0.12f))
      .Append(FadeGraphic(flash, 0, 0.12f))
      .Append(FadeGraphic(flash, 1, 0.12f))
      .Append(FadeGraphic(flash, 0, 0.3f))
      .OnComplete([target] {
        if (Image* done = target.get()) done->SetEnabled(false);
      });
}

// ---- The chosen slots of a kind ----

void ShowBoxList::Register(Type<ShowBoxList>& type) {
  type.Field("type", &ShowBoxList::type).Field("showBox", &ShowBoxList::showBox);
}

void ShowBoxList::Initial(SelectBoxListGroup* owner, const std::string& kind, std::shared_ptr<Template> slotTemplate) {
  group = owner;
  type = kind;
  showBox = std::move(slotTemplate);
  // Group and type are set first because CreatShowBox reads them for the layout, the caption and
  // the saved role. Team modes get three slots, others one.
  CreatShowBox();
  if (GameMode::IsTeamMode()) {
    CreatShowBox();
    CreatShowBox();
  }
}

ShowBoxCtrler* ShowBoxList::CreatShowBox() {
  if (!showBox || !showBox->root) {
    Log::Error("{}: 缺少已选框预制件", object().name());
    return nullptr;
  }
  // Taken before the slot is added, so it runs 0, 1, 2. With a side factor of -1 the third Fighter
  // slot stands at 120 * 2 * -1 = -240, and the third of another kind at -200.
  const int index = count();
  Object* made = Runtime::Get().Instantiate(*showBox->root, &object());
  made->SetName("ShowBox_" + std::to_string(index));
  const bool fighter = type == "Fighter";
  if (fighter) made->localScale = made->localScale * 1.2f;
  const float sign = group ? group->IsNumTeam() : 1.0f;
  if (auto* rect = made->GetComponent<RectTransform>())
    rect->anchoredPosition = {(fighter ? 120.0f : 100.0f) * static_cast<float>(index) * sign, 0};
  auto* slot = made->GetComponent<ShowBoxCtrler>();
  if (!slot) return nullptr;
  // SetConfigFighter needs the slot linked and already in showBoxs: it looks up the slot's index
  // there, and filling the slot reads list->type.
  slot->list = this;
  showBoxs.emplace_back(slot);
  if (Text* empty = slot->emptyText.get()) empty->text = fighter ? "人物" : type == "AssSkill" ? "秘术" : "支援";
  if (GameMode::IsTeamMode()) slot->SetIndex(index + 1);
  SetConfigFighter(slot);
  return slot;
}

// Restores the role saved for this slot, offline only. Modes 10 and 11 share a config per side, as
// do 20, 21 and 33; mode 40 has its own per side, and mode 31 has one that takes no side. Another
// mode leaves the slot empty.
void ShowBoxList::SetConfigFighter(ShowBoxCtrler* slot) {
  if (GameMode::IsNetworkMode() || !slot || !group) return;
  GlobalData* hub = GlobalData::I();
  GameConfig* config = hub ? hub->config.get() : nullptr;
  if (!config) return;
  const int mode = GameMode::GetMode();
  SelectFighterConfig* saved = nullptr;
  const char* missing = "该模式未指定配置";
  if (mode == 10 || mode == 11) {
    saved = config->GetSingleFighterConfig(group->id);
    missing = "未获取到单人选人配置";
  } else if (mode == 31) {
    saved = config->GetEndlessFighterConfig();
    missing = "未获取到无尽选人配置";
  } else if (mode == 20 || mode == 21 || mode == 33) {
    saved = config->GetTeamFighterConfig(group->id);
    missing = "未获取到团队选人配置";
  } else if (mode == 40) {
    saved = config->GetTrainFighterConfig(group->id);
    missing = "未获取到训练选人配置";
  }
  const int index = GetIndexByBox(slot);
  // A null config, a short list and a blank entry all come back as an empty id, so the warning
  // below covers each of them.
  const std::string roleId = GetFighterID(saved, index);
  if (roleId.empty()) {
    Log::Warning("{}", missing);
    return;
  }
  FighterPackage* catalogue = FighterPackage::I();
  Object* entry = catalogue ? catalogue->GetRole(type, roleId) : nullptr;
  auto* role = entry ? entry->GetComponent<BaseRoleData>() : nullptr;
  if (!role) return;
  SelectBoxList* grid = group->GetSelectBoxList(type);
  if (GameMode::IsTeamMode() && grid && !IsRandom(role))
    if (SelectBoxCtrler* box = grid->GetBoxByID(roleId)) box->SetNumber(index);
  slot->SetData(role);
  // In a team each fighter slot takes over the portrait in turn; StartOnChosenFighter later moves
  // it to the cursor's fighter.
  if (type == "Fighter") {
    if (auto* fighter = dynamic_cast<FighterData*>(role))
      group->SetFighterShowing(fighter);
    else if (grid)
      if (SelectBoxCtrler* box = grid->GetBoxByID(roleId)) box->RenderFighterShowing();
  }
}

ShowBoxCtrler* ShowBoxList::GetBox(int index) const {
  return index >= 0 && index < count() ? showBoxs[static_cast<size_t>(index)].get() : nullptr;
}

ShowBoxCtrler* ShowBoxList::GetBoxById(const std::string& roleId) const {
  for (const Ref<ShowBoxCtrler>& slot : showBoxs)
    if (slot && slot->roleData() && slot->roleData()->id == roleId) return slot.get();
  return nullptr;
}

int ShowBoxList::GetIndexByBox(const ShowBoxCtrler* slot) const {
  for (size_t i = 0; i < showBoxs.size(); ++i)
    if (showBoxs[i].get() == slot) return static_cast<int>(i);
  return -1;
}

// The lowest empty index wins, so a gap is refilled before later slots. The -1 of a full list
// passes through GetBox as null, which SelectToShowBox reports with a tip.
int ShowBoxList::GetFristNullIndex() const {
  for (size_t i = 0; i < showBoxs.size(); ++i)
    if (showBoxs[i] && showBoxs[i]->isEmpty()) return static_cast<int>(i);
  Log::Warning("已经没有空的showBox了");
  return -1;
}

ShowBoxCtrler* ShowBoxList::GetFristNullBox() const { return GetBox(GetFristNullIndex()); }

std::string ShowBoxList::GetFighterID(const SelectFighterConfig* selection, int index) const {
  if (!selection || index < 0) return "";
  // The cast is there to call GetListByType on a const object; the ids are only read.
  const std::vector<std::string>* ids = const_cast<SelectFighterConfig*>(selection)->GetListByType(type);
  if (!ids || static_cast<size_t>(index) >= ids->size()) return "";
  return (*ids)[static_cast<size_t>(index)];
}

// ---- A tab ----

void SelectShiftUI::Register(Type<SelectShiftUI>& type) { type.Field("button", &SelectShiftUI::button); }

void SelectShiftUI::Start() {
  if (Button* press = button.get()) press->onClick.AddListener([this] { SetShift(true); }, this);
}

void SelectShiftUI::SetShift(bool selected) {
  if (IsLocked(Group)) return;
  ShiftListUI::SetShift(selected);
}

// Brings up this tab's grid and turns the sibling tabs off, so one tab is lit at a time. The loop
// skips this tab, or it would disable what it has just enabled.
void SelectShiftUI::EnableUI() {
  ShiftListUI::EnableUI();
  SelectBoxListGroup* group = Group.get();
  if (!group) return;
  group->ShowSelect(type);
  for (const Ref<SelectShiftUI>& other : group->shiftUIs)
    if (other && other.get() != this) other->DisableUI();
}

}  // namespace rift
