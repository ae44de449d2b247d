// The assists that put creatures and things on the field, called in from their built templates: when each comes,
// what it does by itself and how long it stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/animator.h"
#include "fighter/display/fighter_attacker_display.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_vo.h"
#include "match/sound/sound_ctrl.h"
#include "engine/media/audio_source.h"
#include "roster/assists/assist_body_fixture.h"
#include "roster/assists/summons.h"

namespace rift {
namespace {

class Summons : public test::AssistBodies {
 protected:
  // The bodies of `side` that carry a script of class `T`, in the order they came.
  template <typename T>
  std::vector<FighterAttacker*> Bodies(const char* side) {
    std::vector<FighterAttacker*> out;
    for (auto& member : arena.game->GetTeamData(side)->TeamMemberList)
      if (auto* a = dynamic_cast<FighterAttacker*>(member.get()); a && ScriptOf<T>(a)) out.push_back(a);
    return out;
  }
  static HitVO* Record(FighterAttacker* body, const char* id) {
    return body && body->hitModel ? body->hitModel->GetHitVO(id) : nullptr;
  }
};

TEST_F(Summons, TheDogPackRunsOutFiveDogsApartThenASecondPackAndTheBigDogIsStronger) {
  ASSERT_NE(Call("Dogs", p1), nullptr);
  struct At {
    double seconds;
    int dogs;
  };
  double clock = 0;
  for (At at : {At{0.1, 0}, At{0.3, 1}, At{0.6, 3}, At{0.95, 5}}) {
    arena.Seconds(at.seconds - clock);
    clock = at.seconds;
    EXPECT_EQ(Count<Attacker_NinjaDog>("P1"), at.dogs) << at.seconds << " s";
  }
  // The last of the five is the big shar-pei.
  auto dogs = Bodies<Attacker_NinjaDog>("P1");
  ASSERT_EQ(dogs.size(), 5u);
  for (size_t i = 0; i < dogs.size(); ++i) {
    const bool big = i == 4;
    SCOPED_TRACE(i);
    EXPECT_EQ(dogs[i]->GetCtrler()->object().name() == Attacker_NinjaDog::kBigDog, big);
    ASSERT_NE(Record(dogs[i], "k1"), nullptr);
    EXPECT_EQ(Record(dogs[i], "k1")->power, big ? 75 : 55);
    EXPECT_FLOAT_EQ(Record(dogs[i], "k1")->hitX, big ? 22 : 16);
    // They run ahead of their caller.
    EXPECT_GT(dogs[i]->Velocity().x, 12);
  }
  arena.Seconds(1.3);  // the clip's second pack
  EXPECT_EQ(Count<Attacker_NinjaDog>("P1"), 10);
}

TEST_F(Summons, ADogLivesExactlyItsTimeWhetherItHitOrNot) {
  ASSERT_NE(Call("Dogs", p1), nullptr);
  Tall(p2);
  // Steps from each dog's first frame to its last: the first pack only, since the second comes after 1.1 s.
  struct Life {
    Ref<FighterAttacker> dog;
    int born = 0, died = -1;
  };
  std::vector<Life> lives;
  for (int step = 0; step < 300; ++step) {
    arena.Frames(1);
    const auto now = Bodies<Attacker_NinjaDog>("P1");
    for (FighterAttacker* dog : now)
      if (lives.size() < 5 && std::none_of(lives.begin(), lives.end(), [&](const Life& l) { return l.dog == dog; }))
        lives.push_back({Ref<FighterAttacker>(dog), step});
    for (Life& l : lives)
      if (l.died < 0 && (!l.dog || std::find(now.begin(), now.end(), l.dog.get()) == now.end())) l.died = step;
  }
  ASSERT_EQ(lives.size(), 5u);
  EXPECT_LT(p2->hp(), p2->hpMax());  // the pack bit
  for (size_t i = 0; i < lives.size(); ++i) {
    const double life = i == 4 ? 4 : 3.25;
    EXPECT_NEAR((lives[i].died - lives[i].born) * TimeState::kStep, life, 1.5 * TimeState::kStep) << i;
  }
}

TEST_F(Summons, TheSlugDropsLandsOnWhoeverStandsBeneathAndHealsItsCaller) {
  Tall(p2);
  p1->SetHp(10000);
  FighterAttacker* slug = Call("Slug", p1);
  ASSERT_NE(slug, nullptr);
  arena.Seconds(0.2);
  EXPECT_GT(slug->y(), 1);
  EXPECT_EQ(slug->animator()->currentLabel(), "出击");
  EXPECT_EQ(p2->hp(), p2->hpMax());
  arena.Seconds(0.8);  // landed
  EXPECT_EQ(slug->animator()->currentLabel(), "touch");
  EXPECT_LT(p2->hp(), p2->hpMax());
  EXPECT_GT(p2->y(), 0.5f);  // flung up
  arena.Seconds(0.6);
  EXPECT_EQ(p1->hp(), 10800);
  // Nothing for nothing.
  auto* script = ScriptOf<Attacker_Slug>(slug);
  ASSERT_NE(script, nullptr);
  script->Heal(0);
  script->Heal(-300);
  EXPECT_EQ(p1->hp(), 10800);
}

TEST_F(Summons, TheLightningDartsOntoTheFirstFighterItTouchesOrStrikesWhereItIs) {
  struct Case {
    float x, z;
    bool touched;
  };
  for (Case c : {Case{9, 1, true}, Case{5, -2, true}, Case{25, 0, false}}) {
    SCOPED_TRACE(c.x);
    Tall(p2);
    p2->SetHp(p2->hpMax());
    p2->SetPos(c.x, 0, c.z);
    FighterAttacker* spark = Call("LightningStrike", p1);
    ASSERT_NE(spark, nullptr);
    const float startX = spark->x();
    arena.Frames(3);
    if (c.touched) {
      EXPECT_NEAR(spark->x(), c.x, 0.05f);
      EXPECT_NEAR(spark->z(), c.z, 0.05f);
      // Its probe closed: it follows no one further.
      p2->SetPos(c.x + 2, 0, c.z);
      arena.Frames(3);
      EXPECT_NEAR(spark->x(), c.x, 0.05f);
      p2->SetPos(c.x, 0, c.z);
    } else {
      EXPECT_NEAR(spark->x(), startX, 0.05f);
    }
    arena.Seconds(1.2);
    EXPECT_EQ(p2->hp() < p2->hpMax(), c.touched);
  }
}

// The cat's power sizes its pull and paces its spin hits; a tenth-size object carries the pull's box.
TEST_F(Summons, TheCatsPowerWidensAndQuickensItsPull) {
  FighterAttacker* cat = Call("OiiaiCat", p1);
  arena.Frames(1);
  auto* script = ScriptOf<Assister_OiiaiCat>(cat);
  ASSERT_NE(script, nullptr);
  struct Case {
    float power, ignore, reach, speedX, speedZ;
  };
  for (Case c : {Case{2, 0.23f, 2.8f, 0.23f, 0.06f}, Case{5, 0.125f, 4.3f, 0.35f, 0.12f}}) {
    SCOPED_TRACE(c.power);
    script->SetPower(c.power);
    EXPECT_NEAR(Record(cat, "cat0")->ignoreHitTime, c.ignore, 1e-5);
    AttractVO* pull = cat->hitModel->GetAttractVO("attract");
    ASSERT_NE(pull, nullptr);
    EXPECT_NEAR(pull->hitZRange, c.reach, 1e-5);
    EXPECT_NEAR(pull->speed.x, c.speedX, 1e-5);
    EXPECT_NEAR(pull->speed.z, c.speedZ, 1e-5);
    EXPECT_FLOAT_EQ(pull->speed.y, 0);
    EXPECT_EQ(pull->Box()->size, glm::vec2(15 * c.power, 10 * c.power));
  }
}

// Its normal spin steps up at 1.5, 1.25 and 1.2 s and ends a second later; with a mushroom field on the stage it
// spins eight seconds instead, and its last blow leaves dizzy whoever it has hit.
TEST_F(Summons, TheCatSpinsInFourStepsOrLongerToTheMushroomsSong) {
  struct Step {
    double at;  // seconds after the spin starts
    float speed;
    const char* label;
  };
  struct Case {
    bool field;
    std::vector<Step> steps;
  };
  for (const Case& c :
       {Case{false, {{0.1, 2, "旋转"}, {1.6, 3, "旋转"}, {2.85, 4, "旋转"}, {4.05, 5, "旋转"}, {5.05, 1, "结束"}}},
        Case{true, {{0.1, 2, "旋转"}, {7.9, 2, "旋转"}, {8.1, 1, "结束"}}}}) {
    SCOPED_TRACE(c.field ? "with mushrooms" : "alone");
    Ref<FighterAttacker> field(c.field ? Call("LingGanMushroom", p2) : nullptr);
    FighterAttacker* cat = Call("OiiaiCat", p1);
    auto* script = ScriptOf<Assister_OiiaiCat>(cat);
    ASSERT_NE(script, nullptr);
    arena.Frames(1);
    cat->animator()->Play("出击", 1, true);  // straight to its Rotate
    double clock = 0;
    for (const Step& s : c.steps) {
      arena.Seconds(s.at - clock);
      clock = s.at;
      EXPECT_EQ(cat->animator()->currentLabel(), s.label) << s.at;
      EXPECT_FLOAT_EQ(cat->animator()->GetFloat("rotateSpeed"), s.speed) << s.at;
    }
    EXPECT_EQ(script->isLingGan, c.field);
    EXPECT_EQ(script->LingGanEffect->activeSelf(), c.field);
    if (field) field->RemoveSelf();
    arena.Seconds(2);
  }
}

TEST_F(Summons, TheMushroomFieldGrowsFiveMushroomsWithTheMusicDownAndGivesItBackHoweverItGoes) {
  SoundCtrl* sound = SoundCtrl::I();  // the fight effects' own
  ASSERT_NE(sound, nullptr);
  arena.Frames(1);
  const float music = sound->bgmAudio->volume;
  ASSERT_GT(music, 0);
  FighterAttacker* field = Call("LingGanMushroom", p1);
  ASSERT_NE(field, nullptr);
  struct At {
    double seconds;
    int mushrooms;
    bool muted;
  };
  double clock = 0;
  for (At at : {At{0.05, 1, true}, At{0.45, 1, true}, At{0.6, 2, true}, At{2.15, 5, true}, At{3.0, 4, true},
                At{5.4, 0, true}, At{5.6, 0, false}}) {
    arena.Seconds(at.seconds - clock);
    clock = at.seconds;
    SCOPED_TRACE(at.seconds);
    EXPECT_EQ(Count<Attacker_LingGanMushroom>("P1"), at.mushrooms);
    EXPECT_EQ(sound->bgmAudio->volume == 0, at.muted);
  }
  // Each mushroom bonks as high as it is big.
  FighterAttacker* more = Call("LingGanMushroom", p1);
  arena.Frames(2);
  auto mushrooms = Bodies<Attacker_LingGanMushroom>("P1");
  ASSERT_EQ(mushrooms.size(), 1u);
  const float s = mushrooms[0]->GetCtrler()->object().localScale.x;
  EXPECT_GE(s, Attacker_LingGanMushroom::kMinScale);
  EXPECT_LE(s, Attacker_LingGanMushroom::kMaxScale);
  EXPECT_FLOAT_EQ(Record(mushrooms[0], "ding")->hitY, 10 * s);
  // A field that goes early gives the music back.
  EXPECT_EQ(sound->bgmAudio->volume, 0);
  more->RemoveSelf();
  arena.Frames(2);
  EXPECT_FLOAT_EQ(sound->bgmAudio->volume, music);
}

TEST_F(Summons, AMushroomLeavesWhoeverItBonksDizzyForItsSizeAndSixSeconds) {
  Tall(p2);
  Call("LingGanMushroom", p1);
  // Whoever stands where a mushroom comes up: the dummy is put on each as it springs.
  std::vector<Ref<FighterAttacker>> placed;
  for (int step = 0; step < 150 && p2->buffs().empty(); ++step) {
    arena.Frames(1);
    for (FighterAttacker* m : Bodies<Attacker_LingGanMushroom>("P1"))
      if (std::find(placed.begin(), placed.end(), Ref<FighterAttacker>(m)) == placed.end()) {
        placed.emplace_back(m);
        p2->SetPos(m->x(), 0, m->z());
      }
  }
  ASSERT_FALSE(p2->buffs().empty());
  FighterAttacker* bonker = placed.back().get();
  ASSERT_NE(bonker, nullptr);
  const float s = bonker->GetCtrler()->object().localScale.x;
  FighterBuffDisplay* dizzy = p2->buffs().front().get();
  EXPECT_EQ(dizzy->type().name, "Attacker_Buff_Vertigo");
  EXPECT_FLOAT_EQ(dizzy->buffDuration, s + 6);
}

TEST_F(Summons, ThreeBladesCircleTheirCallerAThirdApartUntilTheirTimeIsUp) {
  ASSERT_NE(Call("BodyguardBlade", p1), nullptr);
  arena.Frames(2);
  auto blades = Bodies<Attacker_BodyguardBlade>("P1");
  ASSERT_EQ(blades.size(), 3u);
  const float phases[] = {0, 0.33f, 0.66f};
  const float orbit = blades[0]->animator()->ClipLength("Loop");
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(std::fmod(blades[i]->animator()->time(), orbit) / orbit,
                std::fmod(phases[i] + blades[0]->animator()->time() / orbit, 1.0f), 0.02f)
        << i;
  // They keep to their caller wherever it goes: up and back by half their place on the orbit.
  p1->SetPos(-4, 0, 1);
  arena.Frames(1);
  for (FighterAttacker* blade : blades) {
    const float progress = ScriptOf<Attacker_BodyguardBlade>(blade)->progress;
    EXPECT_NEAR(blade->x(), -4, 1e-4);
    EXPECT_NEAR(blade->y(), 0.5f * progress, 1e-4);
    EXPECT_NEAR(blade->z(), 1 - 0.5f * progress, 1e-4);
  }
  // Each orbit counts itself off; with no time left the next one flies out.
  struct Case {
    float loopTime;
    int loopsToEnd;
  };
  for (Case c : {Case{0, 1}, Case{1.2f, 3}}) {
    auto* blade = ScriptOf<Attacker_BodyguardBlade>(blades[0]);
    blade->loopTime = c.loopTime;
    blades[0]->animator()->Play("Loop");
    for (int i = 1; i <= c.loopsToEnd; ++i) {
      blade->Loop(0.8f);
      EXPECT_EQ(blades[0]->animator()->currentLabel() == "End", i == c.loopsToEnd) << c.loopTime << " " << i;
    }
  }
}

}  // namespace
}  // namespace rift
