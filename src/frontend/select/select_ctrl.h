// The character select screen before every match that is not an adventure or trial-tower fight: one panel per
// side, the back button, and once every side has confirmed, the saved selection of the mode, the drawing of
// "Random" places, the templates to preload and the way into the fight.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class AudioSource;
class BaseRoleData;
class SelectBoxListGroup;
class Template;
class Text;
class UIRayCast;

class SelectCtrl final : public Component {
 public:
  static void Register(Type<SelectCtrl>& type);
  // The controller of the running screen, found on first use and again after it was destroyed.
  static SelectCtrl* I();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  SelectBoxListGroup* GetBoxGroup(const std::string& side) const;
  SelectBoxListGroup* CreatBoxGroup(const std::string& side);
  void InitSelect(const std::string& side) { CreatBoxGroup(side); }
  void InitialData();
  // Starts loading the fight once every side is locked, and only once.
  void LoadFight();
  void AddNetPlayerLoadedAction(std::function<void()> action);
  void SaveFighterConfig();
  void AddLoadPrefabs();
  void BackSelect();
  void CreatBackButton();
  const std::vector<Ref<Object>>* GetUIList(const std::string& side) const;
  // +1 for "P1" and any other side, -1 for "P2": the second panel is the first one mirrored.
  static float IsNumTeam(const std::string& side) { return side == "P2" ? -1.0f : 1.0f; }
  bool isAllNetPlayerLoaded() const { return isAllNetPlayerLoaded_; }
  bool isLoadingFight() const { return loadFightCoroutine.running(); }

  bool isSingle = false;
  std::shared_ptr<Template> boxGroupObject;
  std::vector<Ref<BaseRoleData>> SelectFighterData;
  std::vector<Ref<BaseRoleData>> SelectAssSkillData;
  std::vector<Ref<BaseRoleData>> SelectAssCharData;
  std::vector<Ref<Object>> p1UI;
  std::vector<Ref<Object>> p2UI;
  std::vector<Ref<SelectBoxListGroup>> selectGroups;
  Ref<AudioSource> BgmCtrler;
  Ref<UIRayCast> rayCast;
  Ref<Text> modeText;                // the mode's name in the top corner
  std::shared_ptr<Template> keyTip;  // the key hint put on the back button
  std::vector<std::function<void()>> OnNetPlayerLoaded;
  SequenceHandle loadFightCoroutine;

 private:
  Sequence Initialize();
  Sequence OnNetworkPlayerLoaded();
  // After the LAN handshake: the own side's saved selection goes out as picks, then the panels take their keys.
  void OnNetworkMode();
  // No opponent in time, or no room any more.
  void NetTimeOut();
  void InstallNetHooks();
  Sequence RenderLoadFight();
  Sequence RenderBack();

  bool isAllNetPlayerLoaded_ = false;
  bool isStarted_ = false;
  bool hooksInstalled_ = false;
  SequenceHandle back_;
};

}  // namespace rift
