/*
 * Builds the hit boxes of a family of attack objects out of one constant table and gives a few of
 * them behaviour of their own. A piece's constructor looks up its row by script name and keeps a
 * pointer to it; Start then turns that row into records, hit reactions and a push or pull, and
 * leaves the boxes closed. Events registered by the derived pieces come later and place them
 * through OntoFoe. Pieces that override Start still call the base one, since it sets up their
 * hits. The ultimate's camera piece stands apart: it has no row and touches just the camera.
 */
#include "roster/bleach/ichigo_xb1_attackers.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/particle_system.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "match/camera/camera_ctrl.h"
#include "roster/common/roster_hits.h"

namespace rift {

// A new table piece needs the same name in three places: its class, a line here and the script
// field of a row in kPieces.
RIFT_REGISTER(Xb1Piece, FighterAttackerDisplay);
RIFT_REGISTER(Attacker_Xb1_yishan, Xb1Piece);
RIFT_REGISTER(Attacker_Xb1_tandi, Xb1Piece);
RIFT_REGISTER(Attacker_Xb1_Zangetsu, Xb1Piece);
RIFT_REGISTER(Attacker_Xb1_tq, Xb1Piece);
RIFT_REGISTER(Attacker_Xb1_yueya1, Xb1Piece);
RIFT_REGISTER(Attacker_Xb1_yueya2, Xb1Piece);
RIFT_REGISTER(Attacker_Xb1_tcyy, Xb1Piece);
RIFT_REGISTER(Attacker_Xb1_AntiSkill2f, Xb1Piece);
RIFT_REGISTER(Attacker_Xb1_aoyidayueya, Xb1Piece);
RIFT_REGISTER(Attacker_Xb1_AntouZhua, Xb1Piece);
RIFT_REGISTER(Attacker_Ichigo_xb1_TieLianYueYa, Xb1Piece);
RIFT_REGISTER(Attacker_Xb1_ffyy1, Xb1Piece);
RIFT_REGISTER(Attacker_Xb1_ffyy2, Xb1Piece);
RIFT_REGISTER(Attacker_Xb1_Punch, Xb1Piece);
RIFT_REGISTER(Attacker_Xb1_ffskill2atk, Xb1Piece);
RIFT_REGISTER(Attacker_Xb1ff2atkFX, Xb1Piece);
RIFT_REGISTER(Attacker_Xb1_AntiXuShan, Xb1Piece);
// Derives straight from FighterAttackerDisplay: it defines no records, so it needs no row and
// never runs Xb1Piece::Start.
RIFT_REGISTER(Attacker_Xb1_aoyi1, FighterAttackerDisplay);

// Copies the row column by column; fields of HitVODef that Row does not carry, such as getQiGroup,
// keep their defaults. A row that stops at the `stop` column gets damTimeY 1, depth 1.6 and shakeX
// 0 from Row itself, while AntiXuShan's k2 spells them out to reach its shakeX of 0.8.
HitVODef xb1::FromRow(const Row& r) {
  HitVODef d;
  d.id = r.id;
  d.power = r.power;
  d.attackLevel = r.level;
  d.beHitEffectID = r.effect;
  d.ignoreHitTime = r.rehit;
  d.hitX = r.x;
  d.hitY = r.y;
  d.hitAirX = r.airX;
  d.hitAirY = r.airY;
  d.hurtTime = r.hurt;
  d.screenShakeX = r.shakeX;
  d.screenShakeY = r.shakeY;
  d.screenZoomTime = r.zoomTime;
  d.screenZoomScale = r.zoomScale;
  d.isSweep = r.sweep;
  d.pauseTime = r.pause;
  d.stopFrame = r.stop;
  d.hitDamTimeY = r.damTimeY;
  d.hitZRange = r.depth;
  return d;
}

namespace {

using xb1::Row;
// Zangetsu's row also uses it for grabUpY, which Start hands to SetGrab unchanged.
constexpr float kG = 0.11f;  // an air value that takes the ground one

// clang-format off
constexpr std::array kPieces{
  //            script                       id   pow lvl eff rehit      x    y  air x  air y hurt shakeY zoom         sweep pause  stop
  Xb1PieceRow{.script = "Attacker_Xb1_yishan",        .k1 = {"k1", 250, 1,  0, .3f,     22,  16,   22,   18, .55f, 0,   .1f, .025f, true, 0,    0}},
  Xb1PieceRow{.script = "Attacker_Xb1_tandi",         .k1 = {"k1", 150, 1,  0, .3f,      8,  16,   kG,   16, 1,    0,   .1f, .025f, true, 0,    0, 1.25f},
              .onHit = Xb1OnHit::kSpawnEach},
  Xb1PieceRow{.script = "Attacker_Xb1_Zangetsu",      .k1 = {"k1", 150, 1, 22, .3f,      0,   0,   kG,    8, .55f, 0,   .1f, .025f, true, 0,    0},
              .moverId = "xifu", .pulls = true, .moverX = 5, .moverY = 0, .pullsY = false,
              .onHit = Xb1OnHit::kGrab, .grab = 2, .grabType = 2, .grabUpY = kG},
  Xb1PieceRow{.script = "Attacker_Xb1_tq",            .k1 = {"k1", 800, 2, 10, .3f,    -20,  15,  -20,   15, 1,    .6f, .8f, .025f, true, 0,    0}},
  Xb1PieceRow{.script = "Attacker_Xb1_yueya1",        .k1 = {"k1", 220, 2, 22, 1000.1f, 10,  16,    8,   16, .2f,  0,   .2f, .1f,   true, .1f,  .5f},
              .moverId = "k1t", .moverLevel = 2, .moverX = .5f, .moverY = .2f},
  Xb1PieceRow{.script = "Attacker_Xb1_yueya2",        .k1 = {"k1", 240, 2, 10, .1f,     10,  18,   kG,   18, .2f,  0,   .1f, .025f, true, .02f, .2f},
              .moverId = "k1t", .moverLevel = 2, .moverX = .6f, .moverY = -.8f},
  Xb1PieceRow{.script = "Attacker_Xb1_tcyy",          .k1 = {"k1", 400, 2, 10, .3f,    -20,  30,   kG,   20, .55f, 0,   .1f, .025f, true, .4f,  .3f}},
  Xb1PieceRow{.script = "Attacker_Xb1_AntiSkill2f",   .k1 = {"k1", 150, 1,  1, 100,      6,   0,   kG,    8, .55f, 0,   .1f, .025f, false, 0,   0},
              .moverId = "x1", .pulls = true, .moverX = 10, .moverY = 10, .moverHurtOnly = true,
              .onHit = Xb1OnHit::kGrab, .grab = 2.2f, .grabType = 1, .grabUpY = 25},
  Xb1PieceRow{.script = "Attacker_Xb1_aoyidayueya",   .k1 = {"k1", 220, 3,  0, .12f,     0,   8,   kG,    8, .55f, 0,   .1f, .025f, true, 0,    0, 1, 4.2f},
                                            .k2 = {"k2", 600, 3,  0, .3f,      0,  24,   kG,   24, .55f, 0,   .1f, .025f, true, 0,    0, 1, 4.2f},
              .onHit = Xb1OnHit::kSpawnEveryHit},
  Xb1PieceRow{.script = "Attacker_Xb1_Punch",         .k1 = {"k1", 150, 1,  1, .3f,      6,   0,   kG,    8, .55f, 0,   .1f, .025f, false, 0,   0},
                                            .k2 = {"k2", 200, 1,  1, .3f,      6,   0,   kG,   12, .55f, 0,   .1f, .025f, false, 0,   0}},
  Xb1PieceRow{.script = "Attacker_Xb1_AntiXuShan",    .k1 = {"k1", 140, 2,  1, .1f,     12,   4,   12,    3, .55f, .2f, .1f, .025f, true, 0,    0},
                                            .k2 = {"k2", 500, 2, 10, .3f,     20,  20,   20,   20, .55f, .8f, .1f, .025f, true, 0,    .25f, 1, 1.6f, .8f}},
  Xb1PieceRow{.script = "Attacker_Xb1_AntouZhua",     .k1 = {"k1", 150, 1,  0, 100,      6,   0,   kG,    8, .55f, 0,   .1f, .025f, false, 0,   0},
              .moverId = "x1", .pulls = true, .moverX = 20, .moverY = 20,
              .onHit = Xb1OnHit::kGrab, .grab = 0, .grabType = 1, .grabUpY = 25},
  Xb1PieceRow{.script = "Attacker_Ichigo_xb1_TieLianYueYa",
                                            .k1 = {"k1", 100, 1,  2, .1f,      0,   0,   kG,    8, .55f, 0,   .1f, .025f, true, 0,    0},
                                            .k2 = {"k2", 200, 1, 10, .3f,      0,  24,   kG,   24, .55f, 0,   .1f, .025f, true, 0,    0}},
  Xb1PieceRow{.script = "Attacker_Xb1_ffyy1",         .k1 = {"k1", 150, 2, 22, 100,     10,  10,   kG,   10, .2f,  0,   .1f, .025f, true, .02f, .25f}},
  Xb1PieceRow{.script = "Attacker_Xb1_ffyy2",         .k1 = {"k1", 150, 2, 22, 100,     10,  10,   kG,   10, .2f,  0,   .1f, .025f, true, .02f, .25f}},
  Xb1PieceRow{.script = "Attacker_Xb1_ffskill2atk",   .k1 = {"k1", 100, 2, 24, .3f,      6,  10,    0,    6, .55f, .08f,.2f, .025f, true, .02f, .05f}},
  Xb1PieceRow{.script = "Attacker_Xb1ff2atkFX",       .k1 = {"k1", 150, 1,  1, .3f,      6,   0,   kG,    8, .55f, 0,   .1f, .025f, false, 0,   0},
                                            .k2 = {"k2", 200, 1,  1, .3f,      6,   0,   kG,   12, .55f, 0,   .1f, .025f, false, 0,   0}},
};
// clang-format on

}  // namespace

// The table has static storage, so this span, the row_ pointers and the references taken in Start
// stay valid for the whole run of the program.
std::span<const Xb1PieceRow> Xb1PieceRows() { return kPieces; }

// Compares the text of the names, not their addresses, row after row until one matches.
const Xb1PieceRow& Xb1PieceRowOf(std::string_view script) {
  for (const Xb1PieceRow& r : kPieces)
    if (script == r.script) return r;
  // An unknown name gets the front row, Attacker_Xb1_yishan's, so row_ is never null. A script
  // name therefore has to match its row to the letter, or the piece takes over that row's
  // 250-power blow.
  return kPieces.front();
}

// ---- The shared base ----

void Xb1Piece::Register(Type<Xb1Piece>&) {}

// Order matters here: records first, then what hangs on them, and the closing of the boxes last.
void Xb1Piece::Start() {
  HitModel* m = roster::AttackerHits(*this);
  if (!m) return;
  const Xb1PieceRow& r = row();
  HitVO* k1 = m->DefineHitVO(xb1::FromRow(r.k1));
  // The spawning callbacks outlive this call, so they hold a Ref and test it on each hit rather
  // than keep a bare `this`.
  Ref<Xb1Piece> self(this);
  switch (r.onHit) {
    case Xb1OnHit::kNothing:
      break;
    // Three rows come here: Zangetsu holds for 2 s, AntiSkill2f for 2.2 s and AntouZhua for 0 s.
    // The values are copied into the callback, and the 1.25 is shared by the three.
    case Xb1OnHit::kGrab: {
      float time = r.grab, upY = r.grabUpY;
      int type = r.grabType;
      // A grab of no time lets go of a fighter it finds held.
      m->AddHitFightersAction(
          "k1", [time, type, upY](FighterMain* f) { f->SetGrab(time, type, upY, 1.25f, true); }, true, false);
      break;
    }
    // Runs once per fighter struck: a blow that catches two fighters spawns sub-object 0 twice.
    case Xb1OnHit::kSpawnEach:
      m->AddHitFightersAction(
          "k1",
          [self](FighterMain*) {
            if (self && self->Attacker_Ctrler) self->Attacker_Ctrler->AddAttacker(0);
          },
          true, false);
      break;
    // Hooks the box itself rather than its victims, so the callback takes no fighter and the box
    // has to exist, hence the null test. The second record gets its own hook further down, with
    // sub-object 1.
    case Xb1OnHit::kSpawnEveryHit:
      if (k1)
        k1->AddHitEvent(
            [self] {
              if (self && self->Attacker_Ctrler) self->Attacker_Ctrler->AddAttacker(0);
            },
            false, false);
      break;
  }
  // A null moverId means the row neither pushes nor pulls, and its other mover columns go unread.
  if (r.moverId) {
    if (r.pulls) {
      // Zangetsu's row, for example, gives a pull of speed 5 along x and 0 in y, with isAttactY
      // off. The pullsY and moverHurtOnly columns count for pulls alone; the push below ignores
      // both.
      roster::DefinePull(*m, r.moverId, [&r](AttractVODef& d) {
        d.attackLevel = r.moverLevel;
        d.speedX = r.moverX;
        d.speedY = r.moverY;
        d.speedZ = 0;
        d.breakArmor = -1;
        d.isSweep = true;
        d.isAttactY = r.pullsY;
        d.isJustHitHurting = r.moverHurtOnly;
      });
    } else {
      // Both crescents that push use this branch: yueya1 with 0.5 and 0.2, yueya2 with 0.6 and
      // -0.8.
      roster::DefinePush(*m, r.moverId, [&r](RepelVODef& d) {
        d.attackLevel = r.moverLevel;
        d.speedX = r.moverX;
        d.speedY = r.moverY;
        d.breakArmor = -1;
        d.isSweep = true;
        d.isJustHitHurting = false;
      });
    }
  }
  // The id is the one mark of a second record: a row that leaves k2 out has it null and zeros in
  // the other columns without defaults, which must not become a record.
  if (r.k2.id) {
    HitVO* k2 = m->DefineHitVO(xb1::FromRow(r.k2));
    if (k2 && r.onHit == Xb1OnHit::kSpawnEveryHit)
      k2->AddHitEvent(
          [self] {
            if (self && self->Attacker_Ctrler) self->Attacker_Ctrler->AddAttacker(1);
          },
          false, false);
  }
  // Comes after the definitions so that it covers k1, k2 and the mover alike; each then waits to
  // be opened.
  m->EnableAllBoxCollider(false);
}

// Does nothing without a main controller: the piece then stays where it is.
void Xb1Piece::OntoFoe(float x, float y) {
  if (FighterAttackerMainCtrler* ctrl = Main_Ctrler()) ctrl->MoveToTarget(x, y, 0.0f, true);
}

// ---- The blows on the foe ----

void Attacker_Xb1_Punch::Register(Type<Attacker_Xb1_Punch>& type) {
  type.Event("ShunYiPoint", &Attacker_Xb1_Punch::ShunYiPoint);
}

// No offset at all: the piece bursts right on the foe.
void Attacker_Xb1_Punch::ShunYiPoint() { OntoFoe(0, 0); }

// ---- The eight-way flash step ----

void Attacker_Xb1_ffskill2atk::Register(Type<Attacker_Xb1_ffskill2atk>& type) {
  // ShunYiPoint lands on the foe itself, while the other eight shift by 10 on one or both axes. A
  // diagonal such as ShunYiLeftUp passes 10 and 10, about 14.1 units away in a straight line. The
  // Left events pass a positive x and the Right ones a negative x, so keep the signs when adding
  // one.
  type.Event("ShunYiPoint", &Attacker_Xb1_ffskill2atk::ShunYiPoint)
      .Event("ShunYiUp", &Attacker_Xb1_ffskill2atk::ShunYiUp)
      .Event("ShunYiDown", &Attacker_Xb1_ffskill2atk::ShunYiDown)
      .Event("ShunYiLeft", &Attacker_Xb1_ffskill2atk::ShunYiLeft)
      .Event("ShunYiRight", &Attacker_Xb1_ffskill2atk::ShunYiRight)
      .Event("ShunYiLeftUp", &Attacker_Xb1_ffskill2atk::ShunYiLeftUp)
      .Event("ShunYiRightUp", &Attacker_Xb1_ffskill2atk::ShunYiRightUp)
      .Event("ShunYiLeftDown", &Attacker_Xb1_ffskill2atk::ShunYiLeftDown)
      .Event("ShunYiRightDown", &Attacker_Xb1_ffskill2atk::ShunYiRightDown);
}

// ---- The flickering slashes ----

void Attacker_Xb1ff2atkFX::Register(Type<Attacker_Xb1ff2atkFX>& type) {
  type.Event("ShunYiPoint", &Attacker_Xb1ff2atkFX::ShunYiPoint);
}

void Attacker_Xb1ff2atkFX::Start() {
  Xb1Piece::Start();
  // Only the turn about the view axis shows on a flat stage; the look's own draws leave the game's alone.
  Random& looks = Runtime::Get().looks;
  // Two draws are thrown away on purpose of order: the turn is the third number of the stream, and
  // dropping them would shift this and later draws from `looks`.
  looks.Range(-180, 180);
  looks.Range(-180, 180);
  // Set after the base Start, and also when that one returned early for want of a hit model.
  object().localRotation = looks.Range(-180, 180);
}

void Attacker_Xb1ff2atkFX::ShunYiPoint() {
  // Takes the game's generator, not `looks`, because the place decides whom the slash can hit. x
  // is drawn before y; swapping them would give other places from the same seed. Each axis varies
  // on its own, so a corner such as (1, 1) lies about 1.4 units from the foe.
  Random& random = Runtime::Get().random;
  float x = random.Range(-1, 1);
  float y = random.Range(-1, 1);
  OntoFoe(x, y);
}

// ---- The counter's cutting flash ----

void Attacker_Xb1_AntiXuShan::Register(Type<Attacker_Xb1_AntiXuShan>& type) {
  type.Field("targetParticleSystem", &Attacker_Xb1_AntiXuShan::targetParticleSystem);
}

void Attacker_Xb1_AntiXuShan::Start() {
  // The spray is optional. Turning it touches nothing the records depend on, so it can precede the
  // base Start.
  if (ParticleSystem* spray = targetParticleSystem.get()) {
    // The spray leaves along the object's up; a quarter turn sends it ahead. The object is mirrored with his
    // facing, and the shape follows its turn and mirror, so the spray flies ahead either way.
    spray->object().localRotation = -90;
  } else {
    // Costs the piece its turned spray but not its blows: the warning is logged and Start goes on.
    Log::Warning("未获取到cj特效的粒子系统");
  }
  // Must run in both cases, as it defines k1 and k2.
  Xb1Piece::Start();
}

// ---- The ultimate's camera ----

void Attacker_Xb1_aoyi1::Register(Type<Attacker_Xb1_aoyi1>& type) {
  type.Field("cameraTra", &Attacker_Xb1_aoyi1::cameraTra).Event("SetCamera", &Attacker_Xb1_aoyi1::SetCamera);
}

// Writes to the shared CameraCtrl, not to this object, so the settings hold beyond this call. With
// no camera the event passes without effect.
void Attacker_Xb1_aoyi1::SetCamera() {
  if (CameraCtrl* camera = CameraCtrl::I()) {
    camera->isAllowIgnoreBottomX = true;
    camera->isAllowFollowYPos = true;
    camera->transitionSpeed = -1;
  }
}

}  // namespace rift
