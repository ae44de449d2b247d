// The component on the root of every character template: the character's content (role data, the drawn sprite
// child, attack-object templates, cut-in pictures, voices, the energy-bar settings) and, once the fighter exists,
// the character's own vocabulary of small operations on it, which the clips' events and the scripts call.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "foundation/roles/base_role_data.h"

namespace rift {

class Animator;
class FighterAudioCtrl;
class FighterEffectCtrl;
class FighterAttacker;
class AudioClip;
class FighterData;
class FighterDisplay;
class FighterMain;
class FighterMainCtrler;
class Sprite;
class Template;

// One cut-in of an ultimate: the character's picture, a blurred one behind it, the move's title and a voice.
struct AoyiPictureData {
  std::shared_ptr<Sprite> picture, blurPicture, textSprite;
  std::shared_ptr<AudioClip> audio;
};

// Written in content as a mapping: {picture: ..., blurPicture: ..., textSprite: ..., audio: ...}.
template <>
struct FieldTraits<AoyiPictureData> {
  static void Load(AoyiPictureData& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const AoyiPictureData& src, AoyiPictureData& dst, CopyContext&) { dst = src; }
};

class FighterCtrler : public Component {
 public:
  static void Register(Type<FighterCtrler>& type);

  Ref<FighterMain> Main_Data;
  Ref<FighterEffectCtrl> Effect_Ctrl;
  Ref<FighterAudioCtrl> Audio_Ctrl;
  Ref<Object> fighterTransform;  // the sprite child: renderer, animator, script and event receivers
  std::string _name;
  Ref<FighterData> _fighterData;
  bool isDisplayEnergyBar = false;
  glm::vec4 energyBarColor{1, 1, 1, 1};
  std::vector<std::shared_ptr<Template>> AttackerObjectList;
  std::vector<std::shared_ptr<Template>> AllAttackerObjectList;  // filled by StatAllAttackerObject
  std::vector<std::shared_ptr<AudioClip>> HurtVoices;
  std::vector<std::shared_ptr<AudioClip>> DieVoices;
  // The ultimate's cut-ins: the ordinary ones, and those a character script picks against particular opponents.
  std::vector<AoyiPictureData> aoyiPicture, aoyiPicture_Special;
  // The special cut-in at `index`; null when the list lacks it, so that the ordinary picture shows.
  const AoyiPictureData* SpecialAoyiPicture(size_t index) const {
    return index < aoyiPicture_Special.size() ? &aoyiPicture_Special[index] : nullptr;
  }

  FighterMainCtrler* Main_Ctrler() const;
  FighterData* fighterData() const { return _fighterData.get(); }
  void SetFighterData(FighterData* data) { _fighterData = data; }
  std::string Name() const;

  void Initialize(FighterMainCtrler* mainCtrler);
  void InitFighterTransfrom();
  Object* GetFighterTransform() const;
  Animator* GetAnimator() const;
  FighterDisplay* GetFighterDisplay() const;
  std::shared_ptr<Sprite> GetIconByList(int num) const;
  Template* GetAttackerObjectByList(int num) const;
  // Spawns template `num` of the list as an attack object of the fighter; nothing for an index outside it.
  FighterAttacker* AddAttacker(int num);
  // Gathers, without repeats, the own list and the lists nested in it, then those of the queued assists.
  void StatAllAttackerObject();
  Template* GetAllAttackerObjectByName(const std::string& name) const;
  void AddAttackerEvent(int num) { AddAttacker(num); }

  // ---- The character's vocabulary ----
  void SetDirectControl();
  void SetDirect();
  void SetDirectToTarget();
  void EnableBoxVO(const std::string& id);
  void DisableBoxVO(const std::string& id);
  void MoveX(float num);
  void MoveY(float num);
  void MovePercentX(float num);
  void MovePercentY(float num);
  void DampX(float num);
  void DampY(float num);
  void DampPercentX(float num);
  void DampPercentY(float num);
  void StopMove();
  void MoveOnce(float distanceX, float distanceY, float distanceZ);
  void SetAllowAllAction();
  void SetAttackAllowAction();
  void SetAllowMove();
  void SetAttack(const std::string& action, int icoIndex = -1);
  void SetSkill1(const std::string& action, int icoIndex = -1);
  void SetSkill2(const std::string& action, int icoIndex = -1);
  void SetBisha(const std::string& action, int icoIndex = -1);
  void SetBishaSuper(const std::string& action, int icoIndex = -1);
  void SetAssistSkill(const std::string& action, int icoIndex = -1);
  void SetAssistChar(const std::string& action, int icoIndex = -1);
  void SetSubSkill1(const std::string& action, int icoIndex = -1);
  void SetSubSkill2(const std::string& action, int icoIndex = -1);
  void SetAllowAssist();
  void SetHurtAction(const std::string& action);
  void EndAct();
  void GoToAndPlay(const std::string& label);
  void GoFrame(const std::string& label);
  void Fall(const std::string& fallAction, const std::string& touchAction);
  void ClearTouch();
  void Idle();
  void SetApplyG(bool enable);

  // ---- The ultimate's cut-in ----
  // Starts the cut-in of picture `index`; an index outside the list picks one at random.
  void AoyiPicture(int index = -1);
  Sequence RenderAoyiPicture(int index);
};

}  // namespace rift
