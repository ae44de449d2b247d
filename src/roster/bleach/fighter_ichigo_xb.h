// 一护's hollow double: the same man in a white robe under a cracked bone mask, with a two-point meter. A full
// meter turns his crescent and his special move into their stronger forms; his skills run as three-stage chains
// of segment labels; the grab of his second skill pays back the point it cost. He meets 一护 with another
// entrance and another cut-in.
#pragma once
#include "fighter/display/fighter_display.h"

namespace rift {

class Fighter_Ichigo_xb : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Ichigo_xb>& type);
  // The roster id of the man whose meeting changes the entrance and the cut-in.
  static constexpr const char* kRivalId = "Ichigo";
  static constexpr int kEnergyMax = 2;

  void Start() override;

  // ---- Hooks ----
  void OnAppearAction() override;
  void OnUseSkill(FighterSkill* skill, const std::string& currentAction) override;
  const AoyiPictureData* OnAoyiPicture(FighterMain* fighter) override;
  void OnStartRound() override;

  // ---- Clip events ----
  void ClearEnergy();
  void AddEnergy(float num);
  void SetZh1EnergyAction(std::string action);
  void SetBishaEnergyAction(std::string action);
  void SetSkill1Two();
  void SetSkill2Segment();
  void SetSkill2Two();
  void SetSkill2Three();
  void Zh21JustHit();
  void Zh21EndGrab();
  void Zh21Effect();
  void SetCameraSpeed();

 private:
  void DefineRecords();
  bool IsFull() const;
  float Energy() const;
  void SetEnergy(float value);
};

}  // namespace rift
