// 鸣人's script and his attack objects on a small hand-made template: his records as his moves need them, the dash
// and drive events, the live-effect switches, the rival cut-ins, and the clones' timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/effects/fighter_effecter.h"
#include "fighter/events/fighter_animation_event.h"
#include "fighter/fighter_fixture.h"
#include "fighter/hits/hit_get_qi.h"
#include "roster/naruto/fighter_naurto.h"
#include "roster/naruto/naruto_attackers.h"
#include "roster/role_fixture.h"

namespace rift {
namespace {

using test::Arena;

// Builds a fighter and his attack objects in code, calls his script's events directly, and checks
// the records, velocities, effect labels and spawned objects that follow. AddNaruto has to finish
// first, since the script defines its records in the frame run at its end. Spawns are recognised
// by template name in the fight's FighterList. For the clones, Barrage places a wave object on a
// foe and Watch steps it 0.02 s at a time into a Timeline, so the timing tests compare measured
// seconds. ShowEffect loads the clips below, which give each expected effect state a label to read
// back.
constexpr const char* kEffectClips = R"(
旋转:
  frames: [spin 0.1]
  loop: loop
螺旋丸发出:
  frames: [big 0.1]
  loop: loop
螺旋丸举起:
  frames: [raised 0.1]
  loop: loop
螺旋手里剑消失:
  frames: [gone 0.1]
  loop: hold
)";

// The child's name is the record id. The HitVO gets no values here, so the powers and pushes the
// tests read come from the script.
void AddBox(Runtime& rt, Object* hits, const std::string& id) {
  Object* box = rt.CreateObject(id, hits);
  box->AddComponent<BoxCollider>()->size = {2, 2};
  box->AddComponent<HitVO>();
}

struct NarutoArena : Arena {
  std::vector<std::shared_ptr<Template>> attackers;

  // An attack-object template with its script and a box for each record.
  template <typename Script = FighterAttackerDisplay>
  std::shared_ptr<Template> Attacker(const std::string& name, std::vector<std::string> boxes = {},
                                     glm::vec3 initPos = {0, 0, 0}) {
    auto t = std::make_shared<Template>();
    t->root = rt.CreateTemplate(name);
    auto* ctrler = t->root->AddComponent<FighterAttackerCtrler>();
    ctrler->initPos = initPos;
    ctrler->isApplyG = true;
    t->root->AddComponent<FighterAudioCtrl>();
    t->root->AddComponent<Script>();
    t->root->AddComponent<AttackerAnimationEvent>();
    Object* hits = rt.CreateObject("HitVO", t->root.get());
    hits->AddComponent<HitModel>();
    for (const auto& id : boxes) AddBox(rt, hits, id);
    attackers.push_back(t);
    return t;
  }

  FighterMain* AddNaruto(const std::string& side, float x) {
    FighterMain* f = AddFighter(side, x);
    // Give the fixture's fighter 鸣人's script, boxes, effects and attack objects.
    Object* sprite = f->GetCtrler()->fighterTransform.get();
    Object* hits = sprite->Find("HitVO");
    // k1 is not listed because the fixture's fighter already has it; the record test expects it
    // first, followed by these in this order.
    for (const char* id : {"k2", "k3", "k4", "k50", "k51", "sk10", "zh20", "sk11", "sk110", "sk12", "sk13", "sk31"})
      AddBox(rt, hits, id);
    auto* script = sprite->AddComponent<Fighter_Naurto>();
    FighterCtrler* ctrler = f->GetCtrler();
    auto* effects = ctrler->object().AddComponent<FighterEffectCtrl>();
    ctrler->object().AddComponent<FighterAudioCtrl>();
    for (const char* name : {Fighter_Naurto::kSphereEffect, Fighter_Naurto::kShurikenEffect}) {
      Object* effect = rt.CreateObject(name, &ctrler->object());
      effect->AddComponent<Animator>();
      // Effects wait inactive; ShowEffect is what brings one to life, so a test can also run the
      // events without it.
      effect->SetActive(false);
      effects->EffectObjectList.emplace_back(effect);
    }
    // Numbered in push order, so a count by name tells which entry an event spawned: entry2 comes
    // from LxwBoom, entry6 from LxsljHit.
    for (int i = 0; i < 7; ++i) ctrler->AttackerObjectList.push_back(Attacker("entry" + std::to_string(i)));
    ctrler->Initialize(f->Main_Ctrler());
    script->Initialize(ctrler);
    Frames(1);  // the script starts and defines its records
    return f;
  }

  // Starts the effect on 旋转, which is not a label the sphere or shuriken checks expect, so a
  // changed label shows that the event reached the effect.
  FighterEffecter* ShowEffect(FighterMain* f, const char* name) {
    FighterEffecter* effect = f->GetCtrler()->Effect_Ctrl->AddEffecterByName(name);
    effect->GetComponent<Animator>()->SetClips(ClipLibrary::Parse(kEffectClips, "Roles/test/effect.yaml"));
    effect->GetComponent<Animator>()->Play("旋转");
    return effect;
  }

  // Counts what is in the list at this moment under one template's name. A ref can be empty, as
  // when its object has been destroyed, and is skipped.
  int Count(const std::string& templateName) const {
    return static_cast<int>(std::count_if(game->FighterList.begin(), game->FighterList.end(), [&](const auto& ref) {
      return ref && ref->FighterObject && ref->FighterObject->name() == templateName;
    }));
  }

  FighterAttacker* Find(const std::string& templateName) const {
    for (const auto& ref : game->FighterList)
      if (ref && ref->FighterObject && ref->FighterObject->name() == templateName)
        return dynamic_cast<FighterAttacker*>(ref.get());
    return nullptr;
  }
};

Fighter_Naurto* Script(FighterMain* f) { return dynamic_cast<Fighter_Naurto*>(f->GetFighterDisplay()); }

TEST(Naruto, RecordsFollowTheUsualRecordInTableOrder) {
  NarutoArena arena;
  FighterMain* f = arena.AddNaruto("P1", 0);
  HitModel& model = f->EnsureHitModel();
  EXPECT_EQ(test::RecordIds(model.hitList),
            (std::vector<std::string>{"k1", "k2", "k3", "k4", "k50", "k51", "sk10", "zh20", "sk11", "sk110", "sk12",
                                      "sk13", "sk31"}));

  // Air values of 0.11 take the ground ones; a row that says nothing of sweeping sweeps; break armour is the level.
  // clang-format off
  test::ExpectHitRows(model, {
      {.id = "k1", .power = 150, .level = 1, .breakArmor = 1, .hitX = 6, .hitY = 0, .airX = 6, .airY = 8,
       .zRange = 1.6f, .sweep = false},
      {.id = "k4", .power = 200, .level = 1, .breakArmor = 1, .hitX = 18, .hitY = 20, .airX = 18, .airY = 20,
       .zRange = 1.6f, .sweep = true},
      {.id = "k50", .power = 200, .level = 1, .breakArmor = 1, .hitX = 37, .hitY = 15, .airX = 37, .airY = 5,
       .zRange = 1.6f, .sweep = false},
      {.id = "sk11", .power = 0, .level = 1, .breakArmor = 1, .hitX = 0, .hitY = 0, .airX = 0, .airY = 0,
       .zRange = 1.6f, .sweep = true},
      {.id = "sk13", .power = 400, .level = 2, .breakArmor = 2, .hitX = 0, .hitY = 25, .airX = 0, .airY = 25,
       .zRange = 1.6f, .sweep = true},
      {.id = "sk31", .power = 0, .level = 1, .breakArmor = 1, .hitX = 0, .hitY = 0, .airX = 0, .airY = 0,
       .zRange = 3, .sweep = true}
  });
  // clang-format on
  EXPECT_FLOAT_EQ(model.GetHitVO("k4")->screenShakeX, 0.1f);
  EXPECT_FLOAT_EQ(model.GetHitVO("k4")->screenShakeY, 0.1f);
  EXPECT_FLOAT_EQ(model.GetHitVO("sk12")->ignoreHitTime, 0.15f);

  // The sphere's grinding and finishing boxes feed the sphere's qi, the punch and the kick the clones'.
  auto labels = [&](const char* group) { return f->hitGetQiCtrler()->GetHitGetQiVO(group)->labels(); };
  EXPECT_EQ(labels("skill1"), (std::vector<std::string>{"sk110", "sk12", "sk13"}));
  EXPECT_EQ(labels("skill2"), (std::vector<std::string>{"sk10", "zh20"}));
}

TEST(Naruto, DashesArmTheirLeadingBoxAndRunAtTheFightersSpeed) {
  NarutoArena arena;
  FighterMain* f = arena.AddNaruto("P1", 0);
  // Facing left makes the expected signs differ from the raw factors, so a push that ignored the
  // facing would fail.
  f->FaceTo(-1);
  Fighter_Naurto* script = Script(f);
  HitModel& model = f->EnsureHitModel();
  // With all colliders off first, an enabled sk11 box can only be LxwMove's doing.
  model.EnableAllBoxCollider(false);

  script->LxwMove();
  EXPECT_EQ(model.GetHitVO("sk11")->hitPlayAction, "skill11");
  EXPECT_TRUE(model.GetHitVO("sk11")->Box()->colliderEnabled());
  // The factor without an argument is 2.35, multiplied by the fighter's speed and signed by the
  // facing: a speed of 10 would give -23.5.
  EXPECT_FLOAT_EQ(f->Velocity().x, -2.35f * f->speed());

  script->LxsljMove(3);
  EXPECT_EQ(model.GetHitVO("sk31")->hitPlayAction, "skill32");
  EXPECT_FLOAT_EQ(f->Velocity().x, -3 * f->speed());

  script->MoveGroup("k1");
  EXPECT_EQ(f->Velocity(), glm::vec3(-13, 0, 0));
  EXPECT_EQ(f->Damping(), glm::vec3(2, 0, 0));
  script->MoveGroup("k3");  // no such group: nothing changes
  EXPECT_EQ(f->Velocity(), glm::vec3(-13, 0, 0));
  script->LxsljBoom();  // the recoil leaps back against the facing
  EXPECT_EQ(f->Velocity(), glm::vec3(30, 0, 0));
  EXPECT_EQ(f->Damping(), glm::vec3(1, 0, 0));
}

TEST(Naruto, SphereEventsDriveTheLiveEffectAndGoOnWithoutIt) {
  NarutoArena arena;
  FighterMain* f = arena.AddNaruto("P1", 0);
  Fighter_Naurto* script = Script(f);
  HitModel& model = f->EnsureHitModel();

  // Without the effect the drive still pushes forward and the burst still comes.
  script->LxwHit();
  EXPECT_EQ(f->Velocity(), glm::vec3(15, 0, 0));
  script->LxwShiftSlj();
  script->LxsljHit();
  EXPECT_EQ(f->Velocity(), glm::vec3(0));
  EXPECT_EQ(arena.Count("entry6"), 1);

  FighterEffecter* sphere = arena.ShowEffect(f, Fighter_Naurto::kSphereEffect);
  script->LxwHit();
  EXPECT_EQ(sphere->GetComponent<Animator>()->currentLabel(), "螺旋丸发出");
  script->LxwShiftSlj();
  EXPECT_EQ(sphere->GetComponent<Animator>()->currentLabel(), "螺旋丸举起");
  FighterEffecter* shuriken = arena.ShowEffect(f, Fighter_Naurto::kShurikenEffect);
  script->LxsljHit();
  EXPECT_EQ(shuriken->GetComponent<Animator>()->currentLabel(), "螺旋手里剑消失");
  // Two, because the entry6 spawned by the earlier call is still in the list.
  EXPECT_EQ(arena.Count("entry6"), 2);

  script->LxwHit1();
  EXPECT_TRUE(model.GetHitVO("sk12")->Box()->colliderEnabled());
  EXPECT_TRUE(model.GetHitVO("sk110")->Box()->colliderEnabled());
  // LxwHit1 is checked only for sk12 and sk110, so sk13 is put into a known off state before the
  // burst has to turn it on.
  model.GetHitVO("sk13")->Box()->SetColliderEnabled(false);
  script->LxwBoom();
  EXPECT_FALSE(model.GetHitVO("sk12")->Box()->colliderEnabled());
  EXPECT_FALSE(model.GetHitVO("sk110")->Box()->colliderEnabled());
  EXPECT_TRUE(model.GetHitVO("sk13")->Box()->colliderEnabled());
  EXPECT_EQ(arena.Count("entry2"), 1);
  arena.Frames(1);
  EXPECT_EQ(f->GetCtrler()->Effect_Ctrl->GetEffecterByName(Fighter_Naurto::kSphereEffect), nullptr);
}

TEST(Naruto, RivalsGetTheirOwnCutInAndEveryoneElseTheOrdinaryOne) {
  NarutoArena arena;
  FighterMain* f = arena.AddNaruto("P1", 0);
  Fighter_Naurto* script = Script(f);
  EXPECT_EQ(script->OnAoyiPicture(nullptr), nullptr);  // no opponent on the field

  FighterMain* rival = arena.AddFighter("P2", 5);
  auto& special = f->GetCtrler()->aoyiPicture_Special;
  // A template with too short a list shows the ordinary picture rather than reading past it.
  rival->GetFighterData()->id = "Minato";
  // Minato's picture is entry 1, so a list of one has nothing for him and the answer is null.
  special.resize(1);
  EXPECT_EQ(script->OnAoyiPicture(rival), nullptr);
  // Resized before the table below takes addresses into it, since growing a vector may move its
  // elements. The ids are matched with exact case: pain and MINATO get null.
  special.resize(2);
  struct Case {
    const char* id;
    const AoyiPictureData* want;
  };
  for (const Case& c : {Case{"Pain", &special[0]}, Case{"Minato", &special[1]}, Case{"pain", nullptr},
                        Case{"MINATO", nullptr}, Case{"Naruto", nullptr}}) {
    rival->GetFighterData()->id = c.id;
    EXPECT_EQ(script->OnAoyiPicture(rival), c.want) << c.id;
  }
}

struct Barrage {
  // Must stay the first member: members initialise in declaration order, and naruto and foe are
  // both made from it.
  NarutoArena arena;
  FighterMain* naruto = arena.AddNaruto("P1", 0);
  FighterMain* foe = arena.AddFighter("P2", 6);
  FighterAttacker* barrage = nullptr;

  Barrage() {
    auto templ = arena.Attacker<Attacker_Naruto_Fenshens>("barrage", {"k1", "k2", "end"});
    auto* ctrler = templ->root->GetComponent<FighterAttackerCtrler>();
    for (int i = 0; i < 4; ++i) ctrler->AttackerObjectList.push_back(arena.Attacker("clone" + std::to_string(i)));
    barrage = arena.game->AddAttacker(*templ->root, naruto);
    barrage->SetApplyG(false);
    // The first frame lets the script start: it puts the barrage on the foe at x 6 and defines the
    // records.
    arena.Frames(1);
    // Placed on the opponent, who then steps out of reach: hits would pause everyone and stretch the timeline.
    placedX = barrage->x();
    foe->SetPos(30, 0, 0);
  }
  // This initialiser runs before the constructor body although it is written after it, so the
  // value stored there is kept.
  float placedX = 0;
  bool On(const char* id) const { return barrage->hitModel->GetHitVO(id)->Box()->colliderEnabled(); }
  int Clones() const {
    int n = 0;
    for (int i = 0; i < 4; ++i) n += arena.Count("clone" + std::to_string(i));
    return n;
  }
};

// What a barrage did when, frame by frame, until it went (or `limit` seconds passed).
struct Timeline {
  // -1 means not seen. Times are in seconds from the moment Watch begins.
  float boxesOn = -1, endOn = -1, gone = -1;
  std::vector<float> turns;
  int clonesBeforeEnd = 0;
};

// Switches the boxes off, then after each frame notes which of the awaited changes has just
// happened for the first time, and each turn. A negative pauseAt means no pause.
Timeline Watch(Barrage& b, float pauseAt = -1, float pauseFor = 0, float limit = 5) {
  Timeline t;
  // The Ref turns empty when the barrage is destroyed, which is how its end is noticed; the raw
  // pointer would be left dangling.
  Ref<FighterAttacker> barrage = b.barrage;
  barrage->hitModel->EnableAllBoxCollider(false);
  int facing = barrage->direct();
  for (int step = 1; step * 0.02f < limit; ++step) {
    float now = step * 0.02f;
    // Half a step of tolerance picks out one step without comparing floats for equality: pausing
    // at 1.0 for 0.6 acts before step 50 and resumes before step 80, so 30 frames run paused.
    if (pauseAt >= 0 && std::abs(now - pauseAt) < 0.01f) barrage->Pause(true);
    if (pauseAt >= 0 && std::abs(now - pauseAt - pauseFor) < 0.01f) barrage->Resume();
    b.arena.Frames(1);
    if (!barrage) {
      t.gone = now;
      break;
    }
    if (t.boxesOn < 0 && b.On("k1") && b.On("k2")) t.boxesOn = now;
    if (barrage->direct() != facing) t.turns.push_back(now), facing = barrage->direct();
    if (t.endOn < 0 && b.On("end")) {
      t.endOn = now;
      t.clonesBeforeEnd = b.Clones();
      EXPECT_FALSE(b.On("k1") || b.On("k2"));
    }
  }
  return t;
}

TEST(NarutoClones, BarrageSendsFourWavesFromAlternatingSidesThenALastBlow) {
  Barrage b;
  EXPECT_FLOAT_EQ(b.placedX, 6);  // placed on the opponent
  EXPECT_EQ(b.barrage->hitModel->GetHitVO("end")->power, 400);
  Timeline t = Watch(b);
  // Waits end on whole physics steps, so each may run a step long.
  EXPECT_NEAR(t.boxesOn, 0.4f, 0.05f);
  // Four waves need three turns, the first wave keeping the facing the barrage starts with.
  // Asserted, because the loop below indexes into turns.
  ASSERT_EQ(t.turns.size(), 3u);
  // The tolerance grows with the index because overruns add up: the turns are due 0.4, 0.8 and 1.2
  // s after the boxes arm, give or take 0.12, 0.24 and 0.36.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(t.turns[i] - t.boxesOn, 0.4f * (i + 1), 0.12f * (i + 1)) << i;
  EXPECT_EQ(t.clonesBeforeEnd, 16);
  EXPECT_NEAR(t.endOn - t.turns[2], 0.7f, 0.12f);
  EXPECT_NEAR(t.gone - t.endOn, 0.2f, 0.03f);
}

TEST(NarutoClones, PausedBarrageStretchesItsTimeline) {
  Timeline a, b;
  {
    Barrage plain;
    a = Watch(plain);
  }
  {
    Barrage paused;
    // The pause falls between the first turn, due near 0.8 s, and the second, near 1.2 s, so a
    // wait already under way is what has to stretch.
    b = Watch(paused, 1.0f, 0.6f);
  }
  EXPECT_EQ(b.clonesBeforeEnd, 16);
  // Measured against the unpaused run, so step overruns common to both cancel and a tight
  // tolerance holds.
  EXPECT_NEAR(b.endOn - a.endOn, 0.6f, 0.03f);
  EXPECT_NEAR(b.gone - a.gone, 0.6f, 0.03f);
}

TEST(NarutoClones, DroppingCloneSpawnsItsPuffOnArrivalAndOnLanding) {
  for (float height : {0.0f, 4.0f}) {
    NarutoArena arena;
    FighterMain* naruto = arena.AddNaruto("P1", 0);
    // initPos sets the drop height: 0 starts on the floor, 4 in the air.
    auto templ = arena.Attacker<Attacker_Naruto_FenshenDown>("drop", {}, {1, height, 0});
    templ->root->GetComponent<FighterAttackerCtrler>()->AttackerObjectList = {arena.Attacker("puff")};
    arena.game->AddAttacker(*templ->root, naruto);
    // Two frames are enough for both puffs from the floor, while from 4 up the clone is still
    // falling and only the arrival puff exists.
    arena.Frames(2);
    if (height > 0) {
      EXPECT_EQ(arena.Count("puff"), 1);
      EXPECT_EQ(arena.Count("drop"), 1);
      arena.Seconds(2);
    }
    // Landed (at once, when it starts on the floor): a second puff and the clone gone.
    EXPECT_EQ(arena.Count("puff"), 2) << height;
    EXPECT_EQ(arena.Count("drop"), 0) << height;
  }
}

TEST(NarutoClones, KickingCloneArmsItsTouchForTheRisingKick) {
  NarutoArena arena;
  FighterMain* naruto = arena.AddNaruto("P1", 0);
  arena.AddFighter("P2", 6);
  auto templ = arena.Attacker<Attacker_Naruto_Fenshen>("kicker", {"k1", "k2"});
  FighterAttacker* clone = arena.game->AddAttacker(*templ->root, naruto);
  arena.Frames(1);
  HitModel& model = *clone->hitModel;
  EXPECT_EQ(model.GetHitVO("k1")->power, 0);
  EXPECT_EQ(model.GetHitVO("k2")->power, 500);
  // Clears the boxes so the checks below show what SetHitTarget arms: the harmless k1 goes on,
  // while k2 with its 500 stays off.
  model.EnableAllBoxCollider(false);
  clone->FighterObject->GetComponent<Attacker_Naruto_Fenshen>()->SetHitTarget();
  EXPECT_EQ(model.GetHitVO("k1")->hitPlayAction, "上踢");
  EXPECT_TRUE(model.GetHitVO("k1")->Box()->colliderEnabled());
  EXPECT_FALSE(model.GetHitVO("k2")->Box()->colliderEnabled());
}

}  // namespace
}  // namespace rift
