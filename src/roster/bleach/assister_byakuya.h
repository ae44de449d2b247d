// 白哉 as an assist card: called by anyone else he comes on and shuts the light cage on the foe; his body's clip
// does it all. Called by 白哉 himself, in either form, the card brings no body: he plays his own move "支援".
#pragma once
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class Assister_Byakuya : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_Byakuya>& type);
  static constexpr const char* kSelfMove = "支援";
  static constexpr const char* kSuperId = "Byakuya_S";

  bool OnUseAssister(FighterMain* fighter) override;
};

}  // namespace rift
