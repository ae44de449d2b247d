// The pieces of one side's selection panel: a grid of roles of one kind (fighters, skill assists or character
// assists), paged four by four, its boxes, the row of chosen slots of that kind and its tab.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "foundation/ui/frames/role_frame_ui.h"
#include "foundation/ui/widgets/shift_list_ui.h"

namespace rift {

class BaseRoleData;
class Button;
class DragCtrler;
class Image;
class RectTransform;
class SelectBoxList;
class SelectBoxListGroup;
class ShowBoxList;
class Sprite;
class Template;
class Text;

// One box of a grid: the role's face and name, the side's cursor frame, the order number in team modes and
// the super mark.
class SelectBoxCtrler final : public RoleFrameUI {
 public:
  static void Register(Type<SelectBoxCtrler>& type);
  void Start() override;

  void SetData(BaseRoleData* data) override;
  void SetChoose(bool shown);
  // A negative index hides the number.
  void SetNumber(int index);
  // Choosing: the cursor comes here and, when `able`, the role goes into the side's chosen slots.
  void SelectBox(bool able);
  // The cursor only.
  void JustSelectBox(bool able);
  void SelectToShowBox(bool able);
  void RenderFighterShowing();
  BaseRoleData* roleData() const { return data(); }

  Ref<SelectBoxList> List;
  Ref<Image> choose;
  Ref<Image> numberImage;
  std::vector<std::shared_ptr<Sprite>> Role;     // cursor frames: 0 for "P1", 1 for "P2"
  std::vector<std::shared_ptr<Sprite>> Numbers;  // order numbers by slot index
  int Rank = 0;                                  // line within its page
  int Range = 0;                                 // column
};

// One grid of one kind. The boxes sit on a content rectangle that slides sideways to turn pages.
class SelectBoxList final : public Component {
 public:
  static void Register(Type<SelectBoxList>& type);

  static constexpr int kPerPage = 16;
  static constexpr float pageSize = 505;

  void Initial(SelectBoxListGroup* owner, const std::string& side);
  // Binds the movement and choose keys of the side.
  void OnInitialized();
  bool isShowing() const;

  void MoveUp();
  void MoveDown();
  void MoveLeft();
  void MoveRight();
  void SelectBox();
  void ShiftFighter();
  void ShiftAssSkill();
  void ShiftAssChar();
  void MoveBox(int page, int line, int column);
  void MoveBoxByIndex(int step);
  void NextPage(bool isNext);
  void ArrivePage(int page);
  void ArriveLastPage();
  void ArriveFristPage();
  void OnEndDrag();

  // Lays out a box for every role the grid may show; stops with an error without a box template.
  void Build(const std::vector<Ref<BaseRoleData>>& roles, const std::shared_ptr<Template>& boxTemplate);
  void AddBox(SelectBoxCtrler* box);
  SelectBoxCtrler* GetBox(int index) const;
  SelectBoxCtrler* GetBoxByID(const std::string& roleId) const;
  int GetSelfListIndex(const SelectBoxCtrler* box) const;
  static int GetRoleIndex(const std::string& side) { return side == "P2" ? 1 : 0; }
  // Whether a role of this kind appears in the grid for the current mode.
  static bool IsShown(const BaseRoleData* role, bool network, int mode, bool displaySuper);

  Ref<RectTransform> boxRect;
  Ref<DragCtrler> dragCtrler;
  Ref<Button> prevButton;
  Ref<Button> nextButton;
  Ref<Text> pageText;
  Ref<SelectBoxListGroup> group;
  std::string id;
  std::string type;
  std::vector<Ref<SelectBoxCtrler>> Boxs;
  int currentChoose = 0;
  int everyRank = 4;
  int everyRow = 4;
  int currentPage = 0;
  int pageMax = 0;
  glm::vec2 _orginalBoxPos{0, 0};

 private:
  void ScrollTo(int page);
  void UpdatePageUI();
  int page(int index) const { return index / kPerPage; }
};

// One chosen slot: the role's face and name, its number in team modes; empty while its face is hidden.
class ShowBoxCtrler final : public Component {
 public:
  static void Register(Type<ShowBoxCtrler>& type);
  void Start() override;

  void SetData(BaseRoleData* data);
  void ReplaceData(BaseRoleData* data);
  void ClearData();
  void LocClearData();
  void SetIndex(int n);
  void Tip();
  Image* GetFace() const { return face.get(); }
  bool isEmpty() const;
  BaseRoleData* roleData() const { return _roleData.get(); }

  Ref<ShowBoxList> list;
  Ref<Image> face;
  Ref<Image> superImage;
  Ref<Text> nameText;
  Ref<Text> indexText;
  Ref<Image> tip;  // flashes over an empty slot that keeps the side from confirming
  Ref<Text> emptyText;
  Ref<Button> button;
  Ref<BaseRoleData> _roleData;
};

// The chosen slots of one kind: one in a single match, three in team modes.
class ShowBoxList final : public Component {
 public:
  static void Register(Type<ShowBoxList>& type);

  // Makes the slots (one, or three in team modes) and fills them from the saved selection of the mode.
  void Initial(SelectBoxListGroup* owner, const std::string& kind, std::shared_ptr<Template> slotTemplate);
  ShowBoxCtrler* CreatShowBox();
  void SetConfigFighter(ShowBoxCtrler* slot);
  ShowBoxCtrler* GetBox(int index) const;
  ShowBoxCtrler* GetBoxById(const std::string& roleId) const;
  int GetIndexByBox(const ShowBoxCtrler* slot) const;
  int GetFristNullIndex() const;
  ShowBoxCtrler* GetFristNullBox() const;
  std::string GetFighterID(const class SelectFighterConfig* selection, int index) const;
  int count() const { return static_cast<int>(showBoxs.size()); }

  Ref<SelectBoxListGroup> group;
  std::string type;
  std::shared_ptr<Template> showBox;
  std::vector<Ref<ShowBoxCtrler>> showBoxs;
};

// A tab of the panel: shows the grid of its kind.
class SelectShiftUI final : public ShiftListUI {
 public:
  static void Register(Type<SelectShiftUI>& type);
  void Start() override;

  // Ignored while the side is locked.
  void SetShift(bool selected) override;
  void EnableUI() override;

  Ref<SelectBoxListGroup> Group;
  Ref<Button> button;
};

}  // namespace rift
