// The skill buttons: a pack of buttons bound to one fighter, each showing one skill slot (icon, cooldown sweep and
// seconds, charges, readiness, the key bound to it). On touch screens the same buttons press the slot's key while
// a finger rests on them. Buttons only read the skill; they never change it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "engine/ui/events/event_handlers.h"
#include "fighter/fighter_event.h"

namespace rift {

class AN_Button;
class FighterMain;
class FighterSkill;
class Image;
class InputCtrl;
class KeyTipUI;
class ParticleSystem;
class Sprite;
class Text;

class SkillUICtrler : public Component, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  static void Register(rift::Type<SkillUICtrler>& type);
  // The slot's number as FighterAction's skill types count them; its name is the skill's and the key's id.
  static const char* TypeName(int type);

  int Type = 1;
  float scale = 1;
  int energy = 0;
  bool IsReadyEnableRole = false;  // the spinner shows while the skill can be used
  Ref<Object> mainRect;
  Ref<Image> mainImage, segmentImage, disableImage, assistProcess, CDRing, Role, energyProcessRect;
  Ref<Image> CDMask;     // the dark sweep over the icon while the skill cools down
  Ref<Text> energyText;  // the charges as a number, beside the pips
  Ref<Text> CDText;
  std::vector<Ref<Image>> EnergyPoints;
  Ref<KeyTipUI> keyTip;
  Ref<ParticleSystem> tipParticle;
  Ref<AN_Button> AnButton;
  bool IsPointEnter = false;
  std::shared_ptr<Sprite> defaultMainSprite, defaultSegmentSprite;

  FighterMain* Owner() const { return owner_.get(); }
  bool isReady() const { return isReady_; }
  void SetOwner(FighterMain* main);
  FighterSkill* GetSkill(const std::string& type = "default", bool isDebug = false) const;
  // The cooldown in whole seconds, rounded up; -1 without a skill.
  int CD() const;
  std::string GetTypeToControl(const std::string& type = "default") const;
  bool IsPointDown() const;

  void UpdateKeyTip();
  // Sets the key's name small enough to fit its plate on one line.
  void FitKeyLabel();
  void Initialize();
  void LoadEvent();
  void UnloadEvent();
  void SetMainActive(bool isEnable);
  void EnableRole(bool isEnable);
  void EnableAssistProcess(bool isEnable);
  void SetAssistProcess(float num);
  void RenderEnergy();
  void RenderCDText();
  void RenderRole();
  void OnButtonEnter();
  void OnButtonExit();
  // Every pointer over the button counts on its own: the button is held while one of them is down, so the mouse
  // resting on it while a finger holds the stick presses nothing, and a second finger leaving does not release
  // the first.
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  // Forgets the pointers over the button (its controls are put away).
  void ClearPointers();

  void OnChangeEnable(bool enable);
  void OnChangeMainIcon(std::shared_ptr<Sprite> sprite);
  void OnChangeSegmentIcon(std::shared_ptr<Sprite> sprite);
  void OnChangeEnergy(int n);
  void OnChangeEnergyTime(float t);
  void OnChangeReady(bool ready);

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override { UnloadEvent(); }

 private:
  Sequence WaitInitialize();
  void SetText(const std::string& value);
  void RenderCDMask(const FighterSkill& skill);
  bool isReady_ = true;
  float cdFull_ = 0;       // the cooldown the sweep started from
  float keyFontSize_ = 0;  // the key label's size in the template, before it is fitted
  Ref<FighterMain> owner_;
  std::vector<int> pointers_;  // the pointers over the button, by their event ids
  // The skill the handlers are on, and their ids there.
  FighterSkill* subscribed_ = nullptr;
  Ref<FighterMain> subscribedOwner_;
  FighterEvent<bool>::Id enableId_ = 0;
  FighterEvent<std::shared_ptr<Sprite>>::Id mainIconId_ = 0, segmentIconId_ = 0;
  FighterEvent<int>::Id energyId_ = 0;
  FighterEvent<float>::Id energyTimeId_ = 0;
};

class SkillPackCtrler : public Component {
 public:
  static void Register(Type<SkillPackCtrler>& type);
  Ref<SkillUICtrler> attackUI;
  bool isButtonTriggerSkill = false;  // the buttons press keys (touch screens)
  std::vector<Ref<SkillUICtrler>> SkillUIList;

  FighterMain* Owner() const { return owner_.get(); }
  void SetOwner(FighterMain* main);
  // Touch buttons hold their key exactly while pressed.
  void SkillUIToKey(InputCtrl& key);
  bool IsTriggerSkill() const;
  void EnableSkillUI(bool isEnable);
  void EnableAttackUI(bool isEnable);
  SkillUICtrler* GetSkillUIByType(int skillType) const;
  void OnChangeKeys();
  glm::vec2 mainPos() const;
  void SetMainPos(glm::vec2 pos);

  void Start() override;
  void OnDestroy() override;

 private:
  Ref<FighterMain> owner_;
  int keysListener_ = 0;
};

}  // namespace rift
