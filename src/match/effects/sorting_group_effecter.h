// On an effect that belongs to a fighter's effect group and draws as one sorting group: it shows only at the
// effect level the settings allow, sorts with its fighter, keeps or follows the fighter's facing, and stops its
// animation while the fighter is paused.
#pragma once
#include <string>

#include "engine/core/type.h"

namespace rift {

class Animator;
class FighterEffectGroup;
class SortingGroup;

class SortingGroupEffecter : public Component {
 public:
  static void Register(Type<SortingGroupEffecter>& type);

  Ref<Object> effectGroup;  // the object carrying the fighter's effect group
  Ref<SortingGroup> effectRenderer;
  Ref<Animator> animator;
  bool isFollowLayer = true;     // sorts on the fighter's layer
  bool isAffectByDirect = true;  // a parent that flips turns the effect too
  bool isFollowDirect = false;   // turns with the fighter's facing, for effects that do not follow it otherwise
  int visibleLevel = -1;         // the effect level it needs: 0 low, 1 medium, 2 high; -1 every level but none
  bool isAdvancedEffect = false;
  int layerOffset = 1;

  FighterEffectGroup* group() const { return group_.get(); }
  bool isAffectByPause() const { return isAffectByPause_; }
  void SetAffectByPause(bool affect) { isAffectByPause_ = affect; }

  // Whether an effect of `level` (advanced or not) shows with these settings.
  static bool IsShown(int settingLevel, bool showAdvanced, int level, bool advanced);

  void GoFrame(const std::string& Label);
  void SetVisible(bool isVis);
  void RemoveSelf();
  void DisableEffect();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void SetVisibleByEvent(int isVis) { SetVisible(isVis != 0); }  // clip events pass whole numbers

  Ref<FighterEffectGroup> group_;
  bool isAffectByPause_ = true;
};

}  // namespace rift
