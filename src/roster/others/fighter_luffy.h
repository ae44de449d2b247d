// 路飞: a brawler whose arms and legs stretch like rubber. His fists reach across the stage, his second skill is
// wound up while its key is held (let go early for a flurry, hold to the end for a double palm that opens a
// follow-up), and his ultimate knocks the foe away, catches him up and buries him under a barrage from afar.
// The script fills his records, chains his skills into their follow-ups and grabs through hit listeners, and
// answers his clips' events; it overrides no hook.
#pragma once
#include <functional>

#include "engine/core/sequence.h"
#include "fighter/display/fighter_display.h"

namespace rift {

class Fighter_Luffy : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Luffy>& type);

  // Extra cooldown of skill 2 after a fully wound release.
  static constexpr float kFullChargeCD = 4;
  // How far in front of the opponent the ultimate's follow-up puts him.
  static constexpr float kFollowDistance = 15;

  // Charge levels reached in the current or last wind-up of skill 2; 0 when a wind-up starts.
  int storageLevel = 0;

  void Start() override;

  // ---- Clip events ----
  void GoAir();
  void Touch();
  void Attact();
  void Skill1Move();
  void Storage();
  void AddStorage();
  void ReleaseStorage();
  void Skill4Follow();
  void AoyiCamera0();
  void AoyiCamera00();
  void AoyiCamera1();

  // The wind-up of skill 2: released when the key is let go or the full level is reached, dropped when he is hurt.
  Sequence RenderStorage();

 private:
  void DefineRecords();
  // Grabs every fighter record `id` has hit effectively since his boxes were cleared, held by pull box `pull`.
  void GrabJustHit(const char* id, float time, int type, const char* pull, float endVecY, float endDampYTime);
};

}  // namespace rift
