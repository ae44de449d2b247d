/*
 * Drives the large assist bodies: a swordsman with his blade and water bullet, a panda, a stone
 * wall and its caller, a toad that changes the stage, and a copy that shares its caller's hurt
 * box. Where a script has hit boxes, Start defines their records by id on the body's hit model and
 * then closes the boxes, so they begin shut. Scripts that react to a hit add a handler to a
 * record, which has to be defined first. The toad and the copy also work from frame to frame: the
 * toad drains and slows the opposing side and must give the speed back, the copy follows its
 * caller and passes blows on to the opposing leader.
 */
#include "roster/assists/big_bodies.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/effects/fighter_effect_ctrl.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/fighter_box_vo.h"
#include "fighter/hits/hit_vo.h"
#include "match/game_ctrl.h"
#include "match/stage/map_main.h"
#include "match/team_vo.h"
#include "roster/assists/assist_common.h"

namespace rift {

using assists::kGround;
using assists::kLevel;
using assists::Row;

RIFT_REGISTER(Assister_GamaBunta, FighterAssisterDisplay);
RIFT_REGISTER(Attacker_GamaBuntaWeapon, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_GamaBuntaWaterBullet, FighterAttackerDisplay);
RIFT_REGISTER(Assister_Panda, FighterAttackerDisplay);
RIFT_REGISTER(Assister_Ohnoki, FighterAssisterDisplay);
RIFT_REGISTER(Attacker_Ohnoki_StoneWall, FighterAttackerDisplay);
RIFT_REGISTER(Assister_BigToad, FighterAssisterDisplay);
RIFT_REGISTER(Assister_RenTiShuFan, FighterAssisterDisplay);

// ---- 文太 ----

void Assister_GamaBunta::Register(Type<Assister_GamaBunta>& type) {
  // The string is the name the event is called by, so the method may be renamed but the string may
  // not without its callers.
  type.Event("CloseShadow", &Assister_GamaBunta::CloseShadow);
}

void Assister_GamaBunta::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  //                           id    power lv fx  break  sweep ignore x   y  dampY airY     reach hurt
  HitVODef slash = Row("k1", 500, 2, 24, kLevel, true, 0.3f, 10, 20, 1, kGround, 1.6f, 1);
  // Row has no parameter for this, so it is set on the returned record before the model gets it.
  slash.stopFrame = 0.3f;
  model->DefineHitVO(slash);
  // A feeler without power or hurt time; its contact starts the cut, and the 500 damage comes from
  // k1.
  HitVODef probe = Row("k1pd", 0, 1, 0, kLevel, true, 0.3f, 0, 0, 1, kGround, 1.6f, 0);
  probe.screenZoomTime = 0;
  model->DefineHitVO(probe);
  // Two pushes under separate ids, one along x at 1.5 and one along y at -1, so they can be opened
  // independently.
  model->DefineRepelVO({.id = "k1jtx", .attackLevel = 2, .hitZRange = 1.6f, .speedX = 1.5f, .isSweep = true});
  model->DefineRepelVO({.id = "k1jty", .attackLevel = 2, .hitZRange = 1.6f, .speedY = -1, .isSweep = true});
  model->EnableAllBoxCollider(false);
  // Whatever the probe touches, hurt or not, he draws and cuts at once.
  if (HitVO* probeBox = model->GetHitVO("k1pd")) {
    Ref<Assister_GamaBunta> self(this);
    probeBox->AddHitEvent(
        [self] {
          if (!self || !self->Attacker_Data) return;
          self->Attacker_Data->GoToAndPlay("砍", 0, true);
          // Closes the probe, so that further contact does not start the cut over again.
          if (self->Attacker_Ctrler) self->Attacker_Ctrler->DisableBoxVO("k1pd");
        },
        false, false);
  }
}

void Assister_GamaBunta::CloseShadow() {
  if (Attacker_Ctrler) Attacker_Ctrler->shadowID = "Null";
}

void Attacker_GamaBuntaWeapon::Register(Type<Attacker_GamaBuntaWeapon>&) {}

void Attacker_GamaBuntaWeapon::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  //                          id    power lv fx break sweep ignore x  y  dampY airY     reach hurt
  model->DefineHitVO(Row("k1", 1000, 2, 24, 4, true, 0.3f, 6, 20, 1, kGround, 1.6f, 1));
  model->DefineAttractVO({.id = "k1zq", .attackLevel = 2, .hitZRange = 1.6f, .breakArmor = 4, .isSweep = true});
  model->EnableAllBoxCollider(false);
  // Whoever the blade runs through stays on it, turned to face it, and is thrown high when it lets go.
  HitVO* stab = model->GetHitVO("k1");
  if (!stab) return;
  Ref<Attacker_GamaBuntaWeapon> self(this);
  stab->AddHitEvent(
      [self] {
        FighterAttacker* blade = self ? self->Attacker_Data.get() : nullptr;
        HitModel* m = blade ? blade->hitModel.get() : nullptr;
        if (!m || !self->Attacker_Ctrler) return;
        // The pull box opens as the stabbing box closes: the fighters are held by k1zq from here
        // on, and k1 makes no second stab.
        self->Attacker_Ctrler->EnableBoxVO("k1zq");
        self->Attacker_Ctrler->DisableBoxVO("k1");
        m->JustHitFightersAction(
            "k1",
            [blade](FighterMain* f) {
              blade->SetFighterGrab(f, 2.4f, 0, "k1zq", 20, 1.25f, true);
              // The opposite of the blade's direction: a blade at 1 turns the fighter to -1.
              f->SetDirect(-blade->direct());
            },
            false);
      },
      true, false);
}

void Attacker_GamaBuntaWaterBullet::Register(Type<Attacker_GamaBuntaWaterBullet>&) {}

void Attacker_GamaBuntaWaterBullet::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  //                          id   power lv fx break  sweep ignore x  y  dampY airY     reach hurt
  model->DefineHitVO(Row("k1", 500, 2, 0, kLevel, true, 0.3f, 0, 20, 1, kGround, 1.6f, 1));
  model->EnableAllBoxCollider(false);
}

// ---- 熊猫 ----

void Assister_Panda::Register(Type<Assister_Panda>&) {}

void Assister_Panda::Start() {
  // Tested before the shadow is made, so the catalogue's template, which has no model, spawns
  // nothing.
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  // Its shadow on the floor first, where it is going to land.
  if (Attacker_Ctrler) Attacker_Ctrler->AddAttacker(0);
  //                          id     power lv fx break  sweep ignore x  y  dampY airY     reach hurt
  model->DefineHitVO(Row("zhen", 1000, 2, 1, kLevel, true, 0.3f, 0, 25, 1, kGround, 2, 1));
  model->EnableAllBoxCollider(false);
}

// ---- 大野木 ----

void Assister_Ohnoki::Register(Type<Assister_Ohnoki>& type) {
  type.Field("potatoTrans", &Assister_Ohnoki::potatoTrans);
}

void Assister_Ohnoki::Start() {
  if (!Attacker_Data) return;
  // Shows the object when the draw lands in the top kPotatoChance of the range: a chance of 0.1
  // would need a draw above 0.9. SetActive runs either way, so a miss hides it.
  if (Object* potato = potatoTrans.get()) potato->SetActive(Runtime::Get().random.Value() > 1 - kPotatoChance);
}

void Attacker_Ohnoki_StoneWall::Register(Type<Attacker_Ohnoki_StoneWall>& type) {
  type.Event("SetObstacle", &Attacker_Ohnoki_StoneWall::SetObstacle)
      .Event("SetNormalSprite", &Attacker_Ohnoki_StoneWall::SetNormalSprite);
}

void Attacker_Ohnoki_StoneWall::Start() {
  HitModel* model = assists::ModelOf(*this);
  if (!model) return;
  //                            id     power lv fx  break  sweep ignore x   y  dampY airY     reach hurt
  HitVODef wall = Row("wall", 1200, 2, 10, kLevel, true, 0.3f, 20, 27, 1.75f, kGround, 3, 1);
  wall.diffuse = true;
  model->DefineHitVO(wall);
  model->EnableAllBoxCollider(false);
}

// The body makes the obstacle and this fits it to the wall. Only a box can take the width and
// depth; another shape keeps its size.
void Attacker_Ohnoki_StoneWall::SetObstacle() {
  FighterAttacker* body = Attacker_Data.get();
  if (!body) return;
  if (auto* box = dynamic_cast<BoxCollider*>(body->SetObstacle(false))) box->size = {kWallWidth, kWallDepth};
}

void Attacker_Ohnoki_StoneWall::SetNormalSprite() {
  if (FighterAttacker* body = Attacker_Data.get()) body->SetNormalSprite();
}

// ---- The great toad ----

void Assister_BigToad::Register(Type<Assister_BigToad>&) {}

// Clears the side's mark, so the first toad of a round does not search for an earlier one, and
// caches the stage that Start switches to.
void Assister_BigToad::OnStartRound(FighterMain* fighter) {
  if (GameCtrl* game = GameCtrl::I()) game->CacheMap(kMapId);
  assists::SetTeamNumber(fighter ? fighter->team.get() : nullptr, kKey, 0);
}

// The order matters: the earlier toad goes first, then the slow starts, then the stage changes,
// and the body is centred on the new map.
void Assister_BigToad::Start() {
  FighterAttacker* body = Attacker_Data.get();
  TeamVO* side = body ? body->team.get() : nullptr;
  if (!side) return;
  // A second toad of the side takes the first one's place; the first gives its slow back as it goes.
  if (assists::TeamNumber(side, kKey) == 1) {
    // Collected first and removed afterwards, because removing a body may change the member list
    // being walked.
    std::vector<FighterAttacker*> earlier;
    for (const Ref<BaseFighter>& member : side->TeamMemberList) {
      auto* other = dynamic_cast<FighterAssister*>(member.get());
      if (!other || other == body) continue;
      auto* ctrl = other->Main_Ctrler();
      if (ctrl && dynamic_cast<Assister_BigToad*>(ctrl->GetFighterAttackerDisplay())) earlier.push_back(other);
    }
    for (FighterAttacker* other : earlier) other->RemoveSelf();
  }
  assists::SetTeamNumber(side, kKey, 1);
  GameCtrl* game = GameCtrl::I();
  if (game) game->SetMapMain(kMapId, 1);
  RenderBuff();
  // Read after SetMapMain, so the centre is that of the toad's stage. The height is kept.
  if (MapMain* map = game ? game->map.get() : nullptr) {
    const glm::vec3 centre = map->GetMapCenter();
    body->SetPos(centre.x, body->y(), centre.z);
  }
  // Both records have y 0 but their own value in the air: bao leaves a standing fighter on the
  // ground and gives one in the air 10, k2 gives 12. The reach of 10 makes bao far deeper than k2
  // with 1.6.
  if (HitModel* model = body->hitModel.get()) {
    //                          id    power lv fx break  sweep  ignore x  y  dampY airY reach hurt
    model->DefineHitVO(Row("bao", 650, 1, 2, kLevel, true, 0.75f, 0, 0, 1, 10, 10, 1.5f));
    model->DefineHitVO(Row("k2", 200, 1, 1, kLevel, false, 0.3f, 6, 0, 1, 12, 1.6f, 0.55f));
    model->EnableAllBoxCollider(false);
  }
}

// Drains at most once a frame, however long the frame was.
void Assister_BigToad::Update() {
  FighterAttacker* body = Attacker_Data.get();
  if (!body) return;
  removeHpTime += Runtime::Get().time.deltaTime;
  if (removeHpTime < kDrainEvery) return;
  // Starts again from 0 and drops the remainder: with an interval of 1 and frames of 0.3 the drain
  // comes at 1.2, and the 0.2 is not carried over.
  removeHpTime = 0;
  TeamVO* side = body->team.get();
  TeamVO* foes = side ? side->TargetTeam.get() : nullptr;
  if (!foes) return;
  for (FighterMain* foe : foes->GetFighterMains()) {
    // A foe who cannot be hit at this moment misses this drain altogether; it is not made up
    // later.
    if (!foe->IsAllowBehit()) continue;
    foe->AddHp(-kDrainHp);
    foe->AddNumberObjectHit(kDrainHp);
  }
}

// The cycle is stopped before the speed is given back, so it cannot slow the foes again. EndBuff
// is needed because the cycle is usually cut off in its wait, with the slow still on.
void Assister_BigToad::OnDestroy() {
  buffCoroutine.Stop();
  EndBuff();
  FighterAssisterDisplay::OnDestroy();
}

// Restarting does not lift a slow already applied; its entries stay in buffFighters until the next
// EndBuff.
void Assister_BigToad::RenderBuff() {
  buffCoroutine.Stop();
  buffCoroutine = StartSequence(SlowCycle());
}

void Assister_BigToad::RemoveSpeed() {
  FighterAttacker* body = Attacker_Data.get();
  TeamVO* side = body ? body->team.get() : nullptr;
  TeamVO* foes = side ? side->TargetTeam.get() : nullptr;
  if (!foes) return;
  for (FighterMain* foe : foes->GetFighterMains()) {
    // Remembers who was slowed, so EndBuff repays exactly these even if the side's line-up
    // changes. A fighter slowed twice is listed twice and repaid twice.
    buffFighters.emplace_back(foe);
    foe->SetSpeed(foe->speed() - kSlow);
  }
}

// Adds the amount back instead of restoring a stored speed, so other speed changes made meanwhile
// are kept. Clearing the list makes a second call harmless.
void Assister_BigToad::EndBuff() {
  for (const Ref<FighterMain>& f : buffFighters)
    if (FighterMain* foe = f.get()) foe->SetSpeed(foe->speed() + kSlow);
  buffFighters.clear();
}

// No wait lies between EndBuff and the next RemoveSpeed, so the slow is practically unbroken; the
// turn of the loop picks up foes who joined since. The wait also runs when there are no foes, so
// the loop never spins.
Sequence Assister_BigToad::SlowCycle() {
  while (Attacker_Data) {
    RemoveSpeed();
    co_await WaitFighterForSecond(kSlowTime);
    EndBuff();
  }
}

// ---- The body copy ----

void Assister_RenTiShuFan::Register(Type<Assister_RenTiShuFan>& type) {
  type.Field("time", &Assister_RenTiShuFan::time)
      .Field("ckl", &Assister_RenTiShuFan::ckl)
      .Field("energy", &Assister_RenTiShuFan::energy);
}

namespace {
BeHitVO* MainHurtBox(const BaseFighter* f) {
  BeHitModel* model = f ? f->behitModel.get() : nullptr;
  return model ? model->mainBehitVO.get() : nullptr;
}
}  // namespace

void Assister_RenTiShuFan::Start() {
  FighterAttacker* body = Attacker_Data.get();
  if (!body) return;
  if (ParticleSystem* flames = ckl.get()) {
    // Emptied before the change, so no particle with the old lifetime stays on screen.
    flames->Stop();
    flames->Clear();
    flames->startLifetime = {time, time, false};
    flames->Play();
  }
  if (ParticleSystem* sparks = energy.get()) {
    sparks->Stop();
    sparks->Clear();
    sparks->duration = time;
    sparks->Play();
  }
  FighterMain* owner = body->Owner.get();
  BeHitVO* own = MainHurtBox(body);
  BeHitVO* theirs = MainHurtBox(owner);
  if (!own || !theirs) return;
  // The copy's hurt box takes its caller's size in the world, so that a blow on the caller lands on both.
  const glm::vec2 want = theirs->object().WorldScale2();
  const glm::vec2 have = own->object().WorldScale2();
  // The zero test guards the divisions. The ratio multiplies the local scale: a wanted 2 against a
  // present 0.5 turns a local 1 into 4. std::abs keeps a mirrored box mirrored.
  if (have.x != 0 && have.y != 0) {
    own->object().localScale.x *= std::abs(want.x / have.x);
    own->object().localScale.y *= std::abs(want.y / have.y);
  }
  // The collider's size and offset are copied as well, since equal scales alone would not make the
  // boxes match.
  if (BoxCollider* mine = own->Box(), *its = theirs->Box(); mine && its) {
    mine->size = its->size;
    mine->offset = its->offset;
  }
  // Comes last: from here MainHurtBox(body) returns the caller's box, and the copy's own could no
  // longer be reached that way for resizing.
  body->behitModel->mainBehitVO = theirs;
}

void Assister_RenTiShuFan::Update() {
  FighterAttacker* body = Attacker_Data.get();
  FighterMain* owner = body ? body->Owner.get() : nullptr;
  if (!owner) return;
  // Placed anew each frame, so the copy stays on its caller whatever moves either of them.
  body->SetPos(owner->x(), owner->y(), owner->z());
  // Once the caller has been out of reach (a hurt box switched off), the copy pays nothing back for it again.
  BeHitModel* model = owner->behitModel.get();
  BeHitVO* main = MainHurtBox(owner);
  if (!model || !main) return;
  // One switched-off collider among the caller's boxes is enough. What is switched off in turn is
  // the main box itself, whose flag BeHit tests before paying back.
  for (const Ref<BeHitVO>& box : model->beHitVOs)
    if (BoxCollider* c = box ? box->Box() : nullptr; c && !c->colliderEnabled()) {
      main->SetEnabled(false);
      break;
    }
}

void Assister_RenTiShuFan::BeHit(HitVO* hitVO) {
  FighterAttacker* body = Attacker_Data.get();
  FighterMain* owner = body ? body->Owner.get() : nullptr;
  if (!owner || !hitVO) return;
  const bool reachable = owner->isAllowBeHit();
  Log::Info("{}", reachable ? "False" : "True");  // whether the caller is out of reach now
  BeHitVO* main = MainHurtBox(owner);
  if (!reachable || !main || !main->enabled()) return;
  TeamVO* side = body->team.get();
  TeamVO* foes = side ? side->TargetTeam.get() : nullptr;
  // The opposing leader pays, whichever fighter struck the blow.
  FighterMain* leader = foes ? foes->Leader() : nullptr;
  if (!leader) return;
  // The cast cuts towards zero: a power of 25 at a return of 0.5 gives -12, and a result below one
  // whole point becomes 0 and is dropped by the next line.
  const int back = static_cast<int>(-kReturn * static_cast<float>(hitVO->GetFinPower(leader)));
  if (back == 0) return;
  leader->AddHp(back);
  leader->AddNumberObjectHit(std::abs(back));
  if (FighterAudioCtrl* audio = Attacker_Ctrler ? Attacker_Ctrler->Audio_Ctrl.get() : nullptr) audio->PlaySound(1);
}

}  // namespace rift
