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
#include "match/hud/fight_faces.h"
#include "match/hud/skill_ui.h"

namespace rift {

class Canvas;
class FighterMain;
class FighterRunGroup;
class Item;
class ParticleSystem;
class Template;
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
  std::vector<Ref<Object>> lines;    // dividers, one at every whole unit of the meter
  Ref<ParticleSystem> fullParticle;  // sparkles while the meter is full
  Ref<Image> fullGlow;               // and a glow over the bar that pulses meanwhile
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
  void OnEnterFullBar();
  void OnExitFullBar();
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

class GameTimeUI : public Component {
 public:
  static void Register(Type<GameTimeUI>& type);
  Ref<Text> timeText;
  Ref<Object> infinite;
  Ref<Text> roundText;
  std::vector<Ref<Object>> frame;  // the plate and the round, left out with the digits in a fight without a clock
  // 0 nothing, 1 the two digits, 2 the infinity mark.
  void SetTimeUI(int index);
  // The whole seconds left; 100 or more show their last two digits.
  void RenderTimeUI(int Time);
  void Start() override;
  void Update() override;

 private:
  int mode_ = 0;
  int shownRound_ = 0;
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
  Ref<FightEmojiUI> fightEmojiUI;
  Ref<SkillPackCtrler> _skillPack;
  Ref<Image> portrait;
  bool isMirror = false;  // laid out for the right-hand side
  bool isLimitedTimeVisble = false;
  float limitedTime = 5;

  SkillPackCtrler* skillPack() const { return _skillPack.get(); }
  void SetOwner(FighterMain* fighter);
  void SetFaceGroup(FighterRunGroup* runGroup);
  FighterMain* Owner() const { return owner_.get(); }
  void SetActive(bool enable);
  NameUI* GetNameUI() const;
  HpBarUI* GetHpBarUI() const;
  EnergyBarUI* GetEnergyBarUI() const;
  AoyiBarUI* GetAoyiBarUI() const;
  WinsUI* GetWinsUI() const;
  FightShowFaceGroup* GetFightFaceGroup() const;
  FightEmojiUI* GetEmojiUI() const;

  void Awake() override;
  void Update() override;

 private:
  Ref<FighterMain> owner_;
  float shown_ = 0;
};

// The HUD canvas: both sides' panels, and the creator of every other screen of the fight (timer, banner, pause
// menu, loading stage, result screens, emoji panel, training tools, touch controls). A screen whose template is
// not set is not created.
class FighterUICtrler : public Component {
 public:
  static void Register(Type<FighterUICtrler>& type);
  static FighterUICtrler* I();

  std::array<Ref<FighterMain>, 2> fighters;
  std::vector<Ref<FighterUIGroup>> fighterUIGroups;  // "P1", "P2"
  Ref<Object> frontRect;
  std::shared_ptr<Template> SkillPackObject, TimeUI, BroadCast, PauseMenu, LoadFight, FightSettle, FightAdvSettle,
      FightWaveSettle, FightTrialSettle, ChatUI, TrainToolUI, ResetUI, KeySetBtn, KeySetting_PE, KeySetting_PC,
      MapSelectBtn, PhoneUIObject;
  Ref<Object> pauseButton;
  Ref<Object> DyPauseMenu;
  Ref<Object> phoneUI;
  std::vector<Ref<Object>> UIList;
  Ref<ChatEmojiUI> chatEmojiUI;
  std::shared_ptr<Sprite> AttackIcon;
  std::shared_ptr<Sprite> NarutoSkillIcon, BleachSkillIcon, OnePieceSkillIcon, OtherSkillIcon;
  bool isAllowShiftPause = false;
  glm::vec2 skillPackPos{500, -120};  // "P1"'s; "P2" mirrors x
  // The training dummy's touch buttons on a phone, smaller than the player's.
  glm::vec2 trainDummyPackPos{24, 620};
  float trainDummyPackScale = 0.75f;
  // The panels' scale on a computer screen, for panels laid out at the size a phone shows them.
  float pcPanelScale = 0.6f;

  bool isAllowPause() const;
  Canvas* canvas() const;
  // Draws the fight's screens over the whole frame (overlay), or through the fight camera, so that the screen's
  // effects drawn after that camera lie over them too.
  void SetCanvasOverlay(bool overlay);
  void Initialize();
  // Binds a side's panel; teams other than "P1" and "P2" change nothing.
  void InitFighter(std::string_view team, FighterMain* main);
  FighterMain* GetOwner(std::string_view team) const;
  FighterUIGroup* GetUIGroup(std::string_view team) const;
  static std::string GetCompetitionTeam(std::string_view team);
  static int IsNumTeam(std::string_view ID) { return ID == "P2" ? -1 : 1; }

  // After a round: in single matches the winner gains a win mark (both sides after a draw); in team matches the
  // loser's portrait row moves on to its next fighter (both after a draw). Both rows are unlocked.
  void OnRoundClosed(TeamVO* winner);

  // ---- Creators ----
  SkillPackCtrler* CreatSkillPack(std::string_view team);
  Object* CreatPhoneUI();
  ChatEmojiUI* CreatChatEmojiUI();
  GameTimeUI* InitialTimeUI();
  Object* InitialBroadCast();
  void InitialTrainUI();
  Object* CreatTrainTool();
  Object* CreatResetUI();
  Object* CreatPhoneKeyBtn();
  Object* CreatMapSelectUI();
  // The loading stage between rounds, over everything else of the canvas.
  Object* CreatLoadFight(const std::string& p1fighter, const std::string& p2fighter, const std::string& p1assSkill,
                         const std::string& p2assSkill, const std::string& p1assChar, const std::string& p2assChar);
  // The duel's result: the winning team, or an empty one for a draw.
  Object* CreatFightSettle(std::string_view team, bool isPerfact);
  // Index 0 won, 1 lost.
  Object* CreatFightWaveSettle(int index, int waveNum);
  // Shows the run's own stage and round.
  Object* CreatFightAdvSettle(int index, std::vector<std::shared_ptr<Item>> rewards);
  // Shows the stage and round given: a lost fight's, after its run was reset.
  Object* CreatFightAdvSettle(int index, std::vector<std::shared_ptr<Item>> rewards, int stage, int round);
  Object* CreatFightTrialSettle(int index, int layNum);

  // What the duel's result screen shows: the portraits of the winner's line-up (after a draw, in every mode, the
  // two leaders in the places 1 and 2 and none in front), the players' names in a LAN match, and the result (0 won,
  // 1 lost, 2 draw, 3 perfect win, -1 none).
  struct SettleView {
    std::vector<std::shared_ptr<Sprite>> portraits;
    std::array<std::string, 2> names;
    std::string viewerTeam = "P1";
    int result = -1;
  };
  static SettleView GetSettleView(std::string_view team, bool isPerfact);
  SettleView settleView;                          // of the last duel result created
  std::vector<std::shared_ptr<Item>> advRewards;  // of the last adventure result created

  // ---- Lookups: the first created screen that carries the component ----
  GameTimeUI* GetTimeUI() const;
  Component* GetBroadCast() const { return FindInUIList("BroadCastCtrler"); }
  Component* GetTrainTool() const { return FindInUIList("TrainToolUI"); }
  ChatEmojiUI* GetChatEmoji() const { return chatEmojiUI.get(); }
  Object* GetPhoneUI() const { return phoneUI.get(); }

  // ---- Pause ----
  void ShiftPauseMenu();
  void EnablePauseMenu(bool enable);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static int IndexOf(std::string_view team);
  // The wave fights' second side: its panel follows the enemy on the field (the side's leader, else any enemy
  // still standing) and hides while there is none.
  void FollowWaveEnemy();
  Object* Create(const std::shared_ptr<Template>& what, Object* parent, bool keepName = true);
  // A result screen, with the pause menu closed and shut off for the rest of the fight.
  Object* CreateSettle(const std::shared_ptr<Template>& screen);
  Component* FindInUIList(std::string_view typeName) const;
  void CreatFrontRect();
  static inline Ref<FighterUICtrler> instance_;
};

}  // namespace rift
