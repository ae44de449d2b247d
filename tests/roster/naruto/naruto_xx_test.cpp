// 影分身鸣人 on his shipped template: where his clones stand and who drives them, how a clone ends and whom it
// pays, the grabs that lay the foe flat and stand him up again, the music his ultimate turns down, his cut-ins, and
// the heart of his special move.
#include <gtest/gtest.h>

#include "control/input/fighter_control.h"
#include "engine/anim/animator.h"
#include "engine/media/audio_source.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "fixtures/log_lines.h"
#include "foundation/roles/base_role_data.h"
#include "match/effects/effect_ctrl.h"
#include "match/fight_run_data.h"
#include "match/sound/sound_ctrl.h"
#include "match/team_vo.h"
#include "roster/naruto/fighter_naruto_xx.h"
#include "roster/naruto/naruto_xx_attackers.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

// Plays the shipped role against a foe in a simulated fight, calls his script's clip events
// directly or strikes through BeHit, and checks what becomes of clones, foe, music and pictures.
// Clones are found by going through a team's member list for fighters whose display is a clone
// script; the last one counts as the newest. Destruction is checked after frames have run, so
// tests hold a Ref to an object they expect to lose and step the arena before looking. Tests that
// make fighters inside a loop clear them at the end of a round, because one arena serves the whole
// test.
class Naruto_xx : public test::RoleFight {
 protected:
  Naruto_xx() : RoleFight("Roles/Naruto_xx/Naruto_xx") {}

  static Fighter_Naruto_xx* Script(FighterMain* f) { return dynamic_cast<Fighter_Naruto_xx*>(f->GetFighterDisplay()); }
  static Fighter_Nrt_xx_Clone* CloneScript(FighterMain* f) {
    return f ? dynamic_cast<Fighter_Nrt_xx_Clone*>(f->GetFighterDisplay()) : nullptr;
  }
  // The members of `side` that are clones.
  std::vector<FighterMain*> Clones(const char* side = "P1") {
    std::vector<FighterMain*> out;
    for (auto& member : arena.game->GetTeamData(side)->TeamMemberList)
      if (auto* f = dynamic_cast<FighterMain*>(member.get()); CloneScript(f)) out.push_back(f);
    return out;
  }
  // Relies on new members being added at the end of the team list. Null when the side has no
  // clone, which callers assert against.
  FighterMain* NewestClone() {
    auto all = Clones();
    return all.empty() ? nullptr : all.back();
  }
  // A damaging hit of `attacker`'s record `id` reaching `target` as the fight's contact would deliver it.
  static void Strike(FighterMain* attacker, const char* id, FighterMain* target) {
    // A failed ASSERT here leaves only this helper; the test that called it goes on.
    HitVO* box = attacker->EnsureHitModel().GetHitVO(id);
    ASSERT_NE(box, nullptr) << id;
    target->Main_Ctrler()->BeHit(box);
  }
};

TEST_F(Naruto_xx, ClonesStandWhereTheirIndexSaysFaceAsHeDoesAndAreDrivenByTheComputerAtLevelOne) {
  struct Case {
    int index;
    float ahead, depth;
  };
  for (const int facing : {1, -1}) {
    // Ahead is signed by the facing and depth is not: from x 1, z 0.5, index 0 lands at x 3, z 1.5
    // facing right, and at x -1, z 1.5 facing left.
    for (const Case& c : {Case{0, 2, 1}, Case{1, 2, -1}, Case{2, -2, 1}, Case{3, -2, -1}}) {
      SCOPED_TRACE(::testing::Message() << "index " << c.index << " facing " << facing);
      auto [f, foe] = Face(6);
      f->SetPos(1, 0, 0.5f);
      f->FaceTo(facing);
      Script(f)->AddFighter(c.index);
      FighterMain* clone = NewestClone();
      ASSERT_NE(clone, nullptr);
      EXPECT_NEAR(clone->x(), 1 + c.ahead * static_cast<float>(facing), 1e-4f);
      EXPECT_NEAR(clone->z(), 0.5f + c.depth, 1e-4f);
      EXPECT_EQ(clone->direct(), facing);
      EXPECT_EQ(clone->team.get(), f->team.get());
      EXPECT_NE(clone->team->Leader(), clone);
      FighterControl* control = clone->GetFighterControl();
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(control->AILevel(), 1);
      EXPECT_TRUE(control->isAllowControl);
      EXPECT_EQ(CloneScript(clone)->owner.get(), f);
      EXPECT_EQ(CloneScript(clone)->_clones.size(), Script(f)->_clones.size());
      // Gathered into a separate vector before anything is destroyed, so the loop does not walk
      // the team's own list; the frame after it lets the removals take effect before the next
      // case.
      std::vector<FighterMain*> gone = Clones();
      gone.push_back(f);
      gone.push_back(foe);
      for (FighterMain* g : gone) arena.rt.Destroy(&g->object());
      arena.Frames(1);
    }
  }
}

TEST_F(Naruto_xx, AnIndexTheListLacksSpawnsNothingAndSaysSo) {
  auto [f, foe] = Face(6);
  for (const int index : {-1, 4, 40}) {
    SCOPED_TRACE(index);
    // A fresh log for each index, so an earlier message cannot satisfy a later check.
    testing::LogLines log;
    Script(f)->AddFighter(index);
    EXPECT_TRUE(Clones().empty());
    EXPECT_TRUE(log.Has("超出范围"));
  }
}

TEST_F(Naruto_xx, ADamagingHitEndsACloneWithoutDamageAndPaysQiOnlyForTheSecondSkillsClones) {
  struct Case {
    const char* name;
    const char* makerState;  // what the maker is playing as the clone comes
    float qi;                // the maker's qi gained as it goes
  };
  for (const Case& c : {Case{"made in the second skill", "招2", 50}, Case{"made at rest", "站立", 0}}) {
    SCOPED_TRACE(c.name);
    auto [f, foe] = Face(6);
    // The maker's action at the moment of spawning decides whether the clone will pay, so it is
    // set before AddFighter.
    f->GoToAndPlay(c.makerState, 0, true);
    Script(f)->AddFighter(0);
    FighterMain* clone = NewestClone();
    ASSERT_NE(clone, nullptr);
    arena.Frames(2);
    // Zeroed only now, so what is read at the end is the gain from the clone's going: 50 or
    // nothing.
    f->SetQi(0);
    bool hurt = false;
    clone->Main_Ctrler()->beHitAction = [&](HitVO*) { hurt = true; };
    // Watches the object, since the clone pointer must not be used once it has been destroyed.
    Ref<Object> body(&clone->object());
    Strike(foe, "k1", clone);
    EXPECT_FALSE(hurt);  // the hit went no further than the clone's hook
    arena.Frames(2);
    EXPECT_FALSE(body);
    EXPECT_TRUE(Clones().empty());
    EXPECT_FLOAT_EQ(f->qi(), c.qi);
    Remove({f, foe});
  }
}

TEST_F(Naruto_xx, CloneMadeByACloneJoinsTheFamilyAndNeverGivesQi) {
  auto [f, foe] = Face(8);
  f->GoToAndPlay("招2", 0, true);
  Script(f)->AddFighter(0);
  f->Main_Ctrler()->Idle();  // his own clip would make two more
  FighterMain* first = NewestClone();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(CloneScript(first)->canResumeQI);
  first->GetFighterControl()->SetControlType(true);  // the clones stand still for this
  first->SetPos(2, 0, 0);
  first->FaceTo(1);
  CloneScript(first)->AddFighter(1);
  FighterMain* second = NewestClone();
  ASSERT_NE(second, first);
  ASSERT_NE(second, nullptr);
  // Index 1 places it 2 ahead of the first clone at (2, 0, 0) and 1 lower in depth, giving x 4, z
  // -1.
  EXPECT_NEAR(second->x(), 4, 1e-4f);
  EXPECT_NEAR(second->z(), -1, 1e-4f);
  // The owner is the original fighter, not the clone that made it.
  EXPECT_EQ(CloneScript(second)->owner.get(), f);
  EXPECT_FALSE(CloneScript(second)->canResumeQI);
  second->GetFighterControl()->SetControlType(true);
  // its die decides whether it makes another: only a five does
  Fighter_Nrt_xx_Clone* script = CloneScript(second);
  arena.Frames(2);
  second->Main_Ctrler()->Idle();
  // Five comes last because it leaves the clone in 招2, where a later face would also read as
  // having made the move.
  for (const int face : {1, 4, 6, 9, 5}) {
    // Captured by value, since the script keeps the callable after this round of the loop.
    script->roll = [face] { return face; };
    script->Yingfenshen();
    EXPECT_EQ(second->currentAction() == "招2", face == 5) << face;
  }
  // the five plays its clone-making palm: a third clone stands before it and the palm lands
  foe->SetPos(5.5f, 0, -1);
  const int hp = foe->hp();
  arena.Seconds(0.4);
  EXPECT_EQ(Clones().size(), 3u);
  EXPECT_LT(foe->hp(), hp);
  FighterMain* third = NewestClone();
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(CloneScript(third)->owner.get(), f);
  EXPECT_FALSE(CloneScript(third)->canResumeQI);

  f->SetQi(0);
  // Neither pays although the family began in the second skill: both were made by clones.
  Strike(foe, "k1", second);
  Strike(foe, "k1", third);
  arena.Frames(2);
  EXPECT_FLOAT_EQ(f->qi(), 0);
}

TEST_F(Naruto_xx, AClonesKickAndStampLandWithTheClonesBesideItAndTheStampSpendsIt) {
  struct Case {
    const char* name;
    void (FighterMainCtrler::*press)();
    bool spent;  // the move ends the clone
  };
  for (const Case& c : {Case{"flying kick", &FighterMainCtrler::Skill1Control, false},
                        Case{"stamp", &FighterMainCtrler::Skill3Control, true}}) {
    SCOPED_TRACE(c.name);
    auto [f, foe] = Face(9);
    Script(f)->AddFighter(0);
    FighterMain* clone = NewestClone();
    ASSERT_NE(clone, nullptr);
    clone->GetFighterControl()->SetControlType(true);  // pressed here, not by the computer
    clone->SetQi(400);
    arena.Seconds(0.3);
    // Set down two units in front of the foe at his depth and facing him, as the time just run may
    // have moved it.
    clone->SetPos(foe->x() - 2, 0, foe->z());
    clone->FaceTo(1);
    clone->Main_Ctrler()->Idle();
    const int hp = foe->hp();
    Ref<Object> body(&clone->object());
    (clone->Main_Ctrler()->*c.press)();
    arena.Seconds(0.6);
    EXPECT_LT(foe->hp(), hp);
    EXPECT_EQ(!body, c.spent);
    std::vector<FighterMain*> gone = Clones();
    gone.push_back(f);
    gone.push_back(foe);
    for (FighterMain* g : gone) arena.rt.Destroy(&g->object());
    arena.Frames(1);
  }
}

TEST_F(Naruto_xx, OnceTheRoundIsDecidedHisClonesStandDownSoTheFightersCanComeToRest) {
  auto [f, foe] = Face(3);
  Script(f)->AddFighter(0);
  FighterMain* clone = NewestClone();
  ASSERT_NE(clone, nullptr);
  arena.Frames(2);
  // Confirms control is on beforehand, so its loss below comes from the round's end.
  EXPECT_TRUE(clone->GetFighterControl()->isAllowControl);
  arena.run().SetRunState(FightRunData::kEnd, "测试");
  arena.Frames(2);
  EXPECT_FALSE(clone->GetFighterControl()->isAllowControl);
  EXPECT_TRUE(clone->IsIdle());
}

TEST_F(Naruto_xx, AGrabLaysTheFoeFlatAndReleaseStandsHimUpWhicheverWayHeFacesByThen) {
  struct Case {
    const char* box;
    const char* release;
    bool turnsAround;
  };
  for (const Case& c :
       {Case{"k5pd", "EndK5Grab", false}, Case{"k5pd", "EndK5Grab", true}, Case{"aylxwpd", "EndAylxwGrab", true}}) {
    SCOPED_TRACE(::testing::Message() << c.box << (c.turnsAround ? " turned" : " same way"));
    auto [f, foe] = Face(2);
    Object* drawn = foe->fighterTransform();
    ASSERT_NE(drawn, nullptr);
    drawn->localRotation = 7;  // whatever it was before, it is what comes back
    f->GetCtrler()->EnableBoxVO(c.box);
    arena.Frames(3);
    ASSERT_TRUE(foe->IsGrab());
    // The tilt is added to the foe's own angle with the sign of the holder's facing: 97 when he
    // faces right, -83 when left.
    EXPECT_FLOAT_EQ(drawn->localRotation, 7 + 90.0f * static_cast<float>(f->direct()));
    // Turning while holding shows that release does not depend on the current facing: undoing the
    // tilt by the new facing would turn 97 into 187 instead of 7.
    if (c.turnsAround) f->FaceTo(-f->direct());
    // Wrapped in std::string to compare the text rather than two pointers.
    if (std::string(c.release) == "EndK5Grab") {
      Script(f)->EndK5Grab();
    } else {
      Script(f)->EndAylxwGrab();
    }
    arena.Frames(1);
    EXPECT_FALSE(foe->IsGrab());
    EXPECT_FLOAT_EQ(drawn->localRotation, 7);
    Remove({f, foe});
  }
}

TEST_F(Naruto_xx, TheMusicHeTurnsDownComesBackAtOneAndWhenHeGoesEarly) {
  auto effects = Resources::Load<Template>("Prefabs/Effects/FightEffects");
  ASSERT_TRUE(effects);
  effects->Instantiate();
  auto [f, foe] = Face(6);
  SoundCtrl* sound = SoundCtrl::I();
  ASSERT_NE(sound, nullptr);
  ASSERT_TRUE(sound->bgmAudio);
  const float music = sound->bgmAudio->volume;
  ASSERT_GT(music, 0);
  Script(f)->SetBgmVol(0.5f);
  Script(f)->SetBgmVol(0.5f);
  // Each call scales the current volume, so two halves make a quarter.
  EXPECT_FLOAT_EQ(sound->bgmAudio->volume, music / 4);
  // One is not another factor, which would leave the quarter; it brings back the volume from
  // before the first call.
  Script(f)->SetBgmVol(1);
  EXPECT_FLOAT_EQ(sound->bgmAudio->volume, music);

  Script(f)->SetBgmVol(0.5f);
  EXPECT_FLOAT_EQ(sound->bgmAudio->volume, music / 2);
  // Removed with the music still at half: his going has to undo it.
  arena.rt.Destroy(&f->object());
  arena.Frames(1);
  EXPECT_FLOAT_EQ(sound->bgmAudio->volume, music);
}

TEST_F(Naruto_xx, RivalsGetTheirOwnCutInAndAListThatLacksOneGivesTheOrdinaryPicture) {
  auto [f, foe] = Face(6);
  FighterCtrler* ctrler = f->GetCtrler();
  ASSERT_GE(ctrler->aoyiPicture_Special.size(), 2u);
  FighterData* data = foe->GetFighterData();
  struct Case {
    const char* id;
    int entry;  // -1: the ordinary picture
  };
  for (const Case& c : {Case{"Pain", 0}, Case{"Minato", 1}, Case{"Sasuke", -1}}) {
    data->id = c.id;
    const AoyiPictureData* picture = Script(f)->OnAoyiPicture(foe);
    if (c.entry < 0) {
      EXPECT_EQ(picture, nullptr) << c.id;
    } else {
      EXPECT_EQ(picture, &ctrler->aoyiPicture_Special[static_cast<size_t>(c.entry)]) << c.id;
    }
  }
  // With one entry left, Minato's index 1 is outside the list.
  ctrler->aoyiPicture_Special.resize(1);
  data->id = "Minato";
  EXPECT_EQ(Script(f)->OnAoyiPicture(foe), nullptr);
}

TEST_F(Naruto_xx, TheHeartPopsWhereverItEndsAndHoldsPinkOnlyWhomItLandsOn) {
  enum Case { Away, Reaches, Upon };
  for (const Case c : {Away, Reaches, Upon}) {
    SCOPED_TRACE(c == Away ? "the foe is out of its reach" : c == Reaches ? "it reaches the foe" : "it starts on him");
    const bool touches = c != Away;
    auto [f, foe] = Face(5);
    // This foe stays where he is but refuses hits, so the heart goes on to the end of its flight.
    if (!touches) foe->SetAllowBeHit(false);
    testing::LogLines log;
    FighterAttacker* heart = f->GetCtrler()->AddAttacker(1);
    ASSERT_NE(heart, nullptr);
    // Already at its goal, its flight ends as it starts: it pops then, before any touch, its listeners all in
    // place.
    if (c == Upon) foe->SetPos(heart->x(), heart->y(), heart->z());
    Ref<Object> body(&heart->object());
    // Bounded, so a heart that never ends fails the check below instead of hanging the test.
    RunUntil([&] { return !body; }, 200);
    EXPECT_FALSE(body);
    EXPECT_FALSE(log.Has("未拥有"));
    bool burst = false;
    for (const auto& ref : arena.game->FighterList)
      if (ref && ref->FighterObject && ref->FighterObject->name() == "HeartBurst") burst = true;
    EXPECT_TRUE(burst);
    // Only a touch in flight grabs; starting on him, the heart pops before it can touch.
    EXPECT_EQ(foe->IsGrab(), c == Reaches);
    Remove({f, foe});
  }
}

}  // namespace
}  // namespace rift
