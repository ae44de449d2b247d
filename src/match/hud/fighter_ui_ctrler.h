// The in-fight HUD: one panel per side ("P1" on the left, "P2" mirrored on the right) with the side's portrait,
// hp bar with shield, qi gauge, character meter, name and wins, and the round timer between them. The bars keep
// no copy of the fighters' state: every physics step they read their fighter and ease toward it, so values that
// arrive from a network host show without further calls.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class Canvas;
class FighterMain;
class FighterUIGroup;
class Image;
class Sprite;
class TeamVO;
class Text;

class HpBarUI : public Component {
 public:
  static void Register(Type<HpBarUI>& type);
  float trackSpeed = 0.5f;     // share of the bar per second the trailing bar drains
  float stopTrackTime = 0.3f;  // seconds the hp bar rests before the trailing bar follows
  Ref<Image> hpBar, hpWhiteBar, shieldBar;

  FighterMain* Owner() const { return owner_.get(); }
  // A new fighter makes both bars jump to its hp.
  void SetOwner(FighterMain* fighter);
  float GetHpRatio() const;
  float GetShieldRatio() const;
  void Awake() override;
  void FixedUpdate() override;

 private:
  Ref<FighterMain> owner_;
  float rest_ = 0;
};

class EnergyBarUI : public Component {
 public:
  static void Register(Type<EnergyBarUI>& type);
  float trackSpeed = 1;
  Ref<Image> barImage;
  std::vector<Ref<Object>> lines;  // dividers, one at every whole unit of the meter
  float width = 350;

  FighterMain* Owner() const { return owner_.get(); }
  bool isFull() const { return isFull_; }
  void SetOwner(FighterMain* owner);
  void SetEnergyMax(float energy);
  void SetEnable(bool enabled);
  void UpdateCurrentEnergy();
  void SetBarColor(glm::vec4 color);
  void FixedUpdate() override;

 private:
  Ref<FighterMain> owner_;
  bool isFull_ = false;
};

// The qi gauge: one bar per 100 qi, outlined and pulsing while the whole gauge is full.
class AoyiBarUI : public Component {
 public:
  static void Register(Type<AoyiBarUI>& type);
  float trackSpeed = 7.5f;  // qi per physics step
  std::vector<Ref<Image>> bars;
  std::vector<Ref<Image>> outlines;  // one glow behind each bar
  Ref<Text> countText;               // the number of full bars
  float NowNum = 0;
  glm::vec4 barColor{1, 1, 1, 1};
  Ref<FighterMain> Owner;

  void Awake() override;
  void FixedUpdate() override;

 private:
  Sequence ShineOnce(Image* outline);
};

class NameUI : public Component {
 public:
  static void Register(Type<NameUI>& type);
  Ref<Text> NameText;
  Ref<FighterMain> Owner;
  void Awake() override;
  void RenderText();
};

// The wins row: one mark per round the side needs, lit for each round it has won.
class WinsUI : public Component {
 public:
  static void Register(Type<WinsUI>& type);
  std::vector<Ref<Image>> marks;
  std::shared_ptr<Sprite> onSprite, offSprite;
  Ref<TeamVO> team;
  void Update() override;
};

class GameTimeUI : public Component {
 public:
  static void Register(Type<GameTimeUI>& type);
  Ref<Text> timeText;
  Ref<Object> infinite;
  Ref<Text> roundText;
  // 0 nothing, 1 the two digits, 2 the infinity mark.
  void SetTimeUI(int index);
  // The whole seconds left; 100 or more show their last two digits.
  void RenderTimeUI(int Time);
  void Start() override;
  void Update() override;

 private:
  int mode_ = 0;
};

// The side's face: a shine round the portrait that shows the fighter's hurt protection, and a lock over it that
// blinks while a desperate counter recovers.
class FightShowFaceGroup : public Component {
 public:
  static void Register(Type<FightShowFaceGroup>& type);
  Ref<Image> shine;
  Ref<Object> lockRect;

  void SetLock(bool enable);
  // Blinks per second of the lock; 0 holds it fully shown.
  void SetLockFadeSpeed(float speed) { lockFadeSpeed_ = speed; }
  void SetShineColor(float r, float g, float b);
  void Awake() override { SetLock(false); }
  void Update() override;

 private:
  float lockFadeSpeed_ = 0;
  float lockPhase_ = 0;
};

class FighterUIGroup : public Component {
 public:
  static void Register(Type<FighterUIGroup>& type);

  Ref<NameUI> nameUI;
  Ref<HpBarUI> hpBarUI;
  Ref<EnergyBarUI> energyBarUI;
  Ref<AoyiBarUI> aoyiBarUI;
  Ref<WinsUI> winsUI;
  Ref<FightShowFaceGroup> fightFaceGroup;
  Ref<Image> portrait;
  bool isMirror = false;  // laid out for the right-hand side
  bool isLimitedTimeVisble = false;
  float limitedTime = 5;

  void SetOwner(FighterMain* fighter);
  FighterMain* Owner() const { return owner_.get(); }
  void SetActive(bool enable);
  NameUI* GetNameUI() const;
  HpBarUI* GetHpBarUI() const;
  EnergyBarUI* GetEnergyBarUI() const;
  AoyiBarUI* GetAoyiBarUI() const;
  WinsUI* GetWinsUI() const;
  FightShowFaceGroup* GetFightFaceGroup() const;

  void Awake() override;
  void Update() override;

 private:
  Ref<FighterMain> owner_;
  float shown_ = 0;
};

class FighterUICtrler : public Component {
 public:
  static void Register(Type<FighterUICtrler>& type);
  static FighterUICtrler* I();

  std::array<Ref<FighterMain>, 2> fighters;
  Ref<GameTimeUI> timeUI;
  std::shared_ptr<Sprite> AttackIcon;
  std::shared_ptr<Sprite> NarutoSkillIcon, BleachSkillIcon, OnePieceSkillIcon, OtherSkillIcon;
  bool isAllowShiftPause = false;

  Canvas* canvas() const;
  void Initialize();
  // Binds a side's panel; teams other than "P1" and "P2" change nothing.
  void InitFighter(std::string_view team, FighterMain* main);
  FighterMain* GetOwner(std::string_view team) const;
  FighterUIGroup* GetUIGroup(std::string_view team) const;
  static std::string GetCompetitionTeam(std::string_view team);
  static int IsNumTeam(std::string_view ID) { return ID == "P2" ? -1 : 1; }
  GameTimeUI* GetTimeUI() const { return timeUI.get(); }

  // A side whose panel has no living fighter yet shows the side's leader.
  void Update() override;

 private:
  static int IndexOf(std::string_view team);
  Ref<FighterUIGroup> p1Group_, p2Group_;
  static inline Ref<FighterUICtrler> instance_;
};

}  // namespace rift
