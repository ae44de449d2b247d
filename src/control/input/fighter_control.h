// The input source on a fighter's object: whether a player or the computer drives the fighter, whether it may
// drive it now, which arrow keys are held, its say on a hit about to land, and the computer player's trigger
// boxes (the character's own under its drawn "AIRect" child, the ones added later under the fighter's).
#pragma once
#include <string_view>
#include <vector>

#include "control/ai/fighter_ai_rect.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace rift {

class FighterMain;
class HitVO;

class FighterControl : public Component {
 public:
  static void Register(Type<FighterControl>& type);

  bool isPlayer = false;
  bool isAllowControl = true;
  // The arrow keys held in this physics step, written by the device, relay or computer driving the fighter.
  struct Arrows {
    bool left = false, right = false, up = false, down = false;
  } held;

  Ref<Object> AIRectTrans;           // the character's own boxes
  Ref<Object> AIRect_ExternalTrans;  // boxes added during the fight, such as the assists'
  Ref<FighterAIData> AIData;
  std::vector<Ref<FighterAIRect>> AIRects;

  FighterMain* Main() const;

  bool IsLeft() const { return held.left; }
  bool IsRight() const { return held.right; }
  bool IsUp() const { return held.up; }
  bool IsDown() const { return held.down; }
  // The source never refuses a hit.
  bool OnBeHit(HitVO*) { return true; }

  // ---- Trigger boxes ----
  // A player (true) or the computer drives the fighter; the boxes are on only for the computer.
  void SetControlType(bool isPlayerControl);
  // Prepares the holder of added boxes, the child "AIRect" of the character object.
  void OnInstantiatedFighterObject();
  // Takes every box under `holder`, in tree order, as the fighter's boxes; nothing for none.
  void SetAIRectsByTransform(Object* holder);
  // A copy of a template box under the holder of added boxes, owned by this fighter; the copy's object.
  Object* AddAIRect(const FighterAIRect* rect);
  // Removes and destroys every box of that name.
  void RemoveAIRect(std::string_view name);
  void EnableAIRect(bool on);
  // Boxes are switched on exactly while the computer drives the fighter.
  void UpdateAIRect() { EnableAIRect(!isPlayer); }
  FighterAIRect* GetAIRect(std::string_view name) const;
  FighterAIRect* GetAIRectByType(SkillAttackType type) const;
};

}  // namespace rift
