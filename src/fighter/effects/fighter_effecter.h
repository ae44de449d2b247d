// The live effects of a combat object: an effect follows its object's pause, facing, sorting layer and
// transparency, honours the configured effect level, and goes when the object plays a new animation label unless
// it is marked to stay. The group under every combat object holds them.
#pragma once
#include <string>
#include <vector>

#include "engine/core/type.h"

namespace rift {

class BaseFighter;
class FighterEffectGroup;

class FighterEffecter : public Component {
 public:
  static void Register(Type<FighterEffecter>& type);

  bool isAffectByPause = true;
  bool isFollowOwnerAlpha = false;
  bool isFollowLayer = true;
  bool isNotGoFrameDestroy = false;  // survives the object's label changes
  bool isAffectByDirect = true;
  bool isFollowDirect = false;
  int visibleLevel = -1;  // effect level needed: 0 low, 1 medium, 2 high; -1 every level
  bool isAdvancedEffect = false;
  bool isEnableLayerOffset = true;
  int layerOffset = 1;
  bool isAffectChildLayOffset = false;

  FighterEffectGroup* group() const { return group_.get(); }
  // Joining a group also brings in the effects below this one that have none yet.
  void SetGroup(FighterEffectGroup* group);
  void GoFrame(const std::string& label);
  void SetVisible(bool isVis);
  void DisableEffect();
  // Gone at once, but for what plays itself out (a trail, particles marked `destroyWhenDone`): it stops, stays where
  // it stands and goes with its last place or particle.
  void RemoveSelf();

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  Ref<FighterEffectGroup> group_;
};

// Before a combat object goes (a wave bursting, an arrow leaving the stage), what it carries that plays itself out
// is let go where it stands: its trails fade over their own time and its sparks and petals fall, instead of
// vanishing with it. True when anything was let go.
bool LetEffectsPlayOut(Object& carrier);

class FighterEffectGroup : public Component {
 public:
  static void Register(Type<FighterEffectGroup>& type);

  Ref<BaseFighter> fighter;
  std::vector<Ref<FighterEffecter>> effecters;

  FighterEffecter* AddEffecter(const Object& effObj);
  void SetEffecterInList(FighterEffecter* effecter);
  void Leave(FighterEffecter* effecter);
  FighterEffecter* GetEffecterByName(const std::string& name) const;
  void RemoveAllSameNameEffecter(const std::string& name);
  void RemoveAllEffecter(bool isAll = false);

  void Awake() override;
};

}  // namespace rift
