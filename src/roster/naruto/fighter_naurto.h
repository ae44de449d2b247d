// 鸣人: bare-handed, fast and loud. A five-step chain, the spinning-sphere dash with its grinding follow-up, the
// great shuriken of wind for his ultimate, and shadow clones as attack objects. Everything runs from his clips'
// events and his records; the script keeps no state of its own.
#pragma once
#include <string>

#include "fighter/display/fighter_display.h"

namespace rift {

class FighterAudioCtrl;
class FighterEffectCtrl;

class Fighter_Naurto : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Naurto>& type);

  // The live effect names the clips and events share.
  static constexpr const char* kSphereEffect = "螺旋丸攻击";
  static constexpr const char* kShurikenEffect = "螺旋手里剑";

  void Start() override;
  // Cut-in against the two rivals who get their own picture; everyone else gets the ordinary one.
  const AoyiPictureData* OnAoyiPicture(FighterMain* target) override;

  // ---- Clip events ----
  void MoveGroup(const std::string& id);
  void K1Frame();
  void Zhao2Frame();
  void LxwMove();
  void LxwHit();
  void LxwHit1();
  void LxwBoom();
  void LxwShiftSlj();
  void LxsljMove(float speed);
  void LxsljHit();
  void LxsljBoom();
  void Shake(int type);
  void Shadow();

 private:
  void DefineHits();
  FighterAudioCtrl* Audio() const;
  void PlayEffectState(const char* effect, const char* state) const;
};

}  // namespace rift
