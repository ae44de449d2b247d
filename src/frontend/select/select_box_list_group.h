// One side of the character select screen: its three grids and tabs, its chosen slots, the portrait and the live
// preview of the fighter under its cursor, its confirm button and, once confirmed, its ready mark. The side reads
// its own keys every frame; confirming with every slot filled locks it and records its choice.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "control/input/input_ctrl.h"
#include "control/net/player_main.h"
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class BaseRoleData;
class ButtonCtrler;
class FighterData;
class KeyTipUI;
class PortraitUICtrler;
class RectTransform;
class SelectBoxList;
class SelectShiftUI;
class ShowBoxList;
class ShowFighterAnimation;
class Template;
class Text;

class SelectBoxListGroup final : public Component {
 public:
  static void Register(Type<SelectBoxListGroup>& type);
  void Update() override;

  // The roster kinds in the panel's order.
  static constexpr const char* kKinds[3] = {"AssChar", "AssSkill", "Fighter"};

  void Initial(const std::string& side);
  SelectBoxList* GetSelectBoxList(const std::string& kind) const;
  ShowBoxList* GetShowBoxList(const std::string& kind) const;
  SelectShiftUI* GetShiftUI(const std::string& kind) const;
  void ShowSelect(const std::string& kind);
  void SetFighterShowing(FighterData* fighterData);
  void SelectFinish();
  void LockSelect();
  void RecordFighterConfig();
  void OnNetworkPlayerLoaded();
  void OnInitialized();
  float IsNumTeam() const;
  // A tab key or a tab's click; ignored while locked.
  void ShiftTo(const std::string& kind);

  Ref<PlayerMain> playerMain;  // the networked player of this side in LAN play
  std::string id;
  bool isLocked = false;
  Ref<RectTransform> prfrabPos;
  std::shared_ptr<Template> SelectListPrefab;
  std::vector<std::shared_ptr<Template>> SelectBoxObjs;
  std::vector<std::shared_ptr<Template>> ShowBoxObjs;
  std::shared_ptr<Template> ShiftUI;
  std::shared_ptr<Template> ConfirmButton;
  std::shared_ptr<Template> ShowPortrait;
  std::shared_ptr<Template> ShowFighter;
  std::shared_ptr<Template> ReadySymbol;
  std::vector<Ref<SelectBoxList>> boxLists;
  std::vector<Ref<SelectShiftUI>> shiftUIs;
  std::vector<Ref<ShowBoxList>> showLists;
  Ref<ButtonCtrler> confirmButton;
  Ref<PortraitUICtrler> portraitUI;
  Ref<ShowFighterAnimation> showFighterAN;
  std::string currentSelectPage;
  std::unique_ptr<InputCtrl> Key;
  Ref<RectTransform> selectShiftTrans;
  Ref<RectTransform> selectListTrans;
  Ref<RectTransform> showBoxTrans;
  Ref<Object> readySymbol;

 private:
  void CreateSelect(const std::string& kind, const std::string& caption, const std::vector<Ref<BaseRoleData>>& roles);
  void StartOnChosenFighter();
  void CreatConfirmButton();
  void CreatReadySymbol();
  void ShowKeyHints();
  Object* Place(const std::shared_ptr<Template>& what, const char* anchor, const std::string& name);
  RectTransform* Anchor(const std::string& name) const;
  RectTransform* Container(const char* name, const RectTransform* like);
};

}  // namespace rift
