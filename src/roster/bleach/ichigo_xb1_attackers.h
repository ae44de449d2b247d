// The attack objects of 一护's last hollow form: crescents, cuts, blows and grabs that share one base and differ by
// a row of its table (their records, their push or pull, what a hit does), and the few with events of their own:
// the blows that appear on the foe, the eight-way flash step, the flickering slashes, the counter's cutting flash
// and the ultimate's camera.
#pragma once
#include <span>
#include <string_view>

#include "engine/core/ref.h"
#include "fighter/display/fighter_attacker_display.h"
#include "fighter/hits/hit_model.h"

namespace rift {

class ParticleSystem;

namespace xb1 {

// One damaging row of his move tables, in their column order. An air value of 0.11 takes the ground one.
struct Row {
  const char* id = nullptr;
  int power, level, effect;
  float rehit, x, y, airX, airY, hurt, shakeY, zoomTime, zoomScale;
  bool sweep;
  float pause, stop;
  // what few rows change besides the columns
  float damTimeY = 1;
  float depth = 1.6f;
  float shakeX = 0;
};
HitVODef FromRow(const Row& r);

}  // namespace xb1

// What a piece's first record does to each fighter it hits.
enum class Xb1OnHit {
  kNothing,
  kGrab,           // grabs him for `grab` seconds, of `grabType`, thrown up at `grabUpY` when it ends
  kSpawnEach,      // spawns the piece's own sub-object 0 for each fighter it hits
  kSpawnEveryHit,  // spawns sub-object 0 on "k1"'s hits and 1 on "k2"'s, effective or not, once a hit
};

struct Xb1PieceRow {
  const char* script;
  xb1::Row k1;
  xb1::Row k2{};  // id null: none
  // a push ("k1t") or a pull after "k1"
  const char* moverId = nullptr;
  bool pulls = false;
  int moverLevel = 1;
  float moverX = 0, moverY = 0;
  bool pullsY = true;
  bool moverHurtOnly = false;
  Xb1OnHit onHit = Xb1OnHit::kNothing;
  float grab = 0;
  int grabType = 1;
  float grabUpY = 0;
};

// Every piece's row, one per script.
std::span<const Xb1PieceRow> Xb1PieceRows();
// The row of the piece script `script`; the first row when there is none.
const Xb1PieceRow& Xb1PieceRowOf(std::string_view script);

class Xb1Piece : public FighterAttackerDisplay {
 public:
  static void Register(Type<Xb1Piece>& type);
  void Start() override;
  const Xb1PieceRow& row() const { return *row_; }

 protected:
  explicit Xb1Piece(std::string_view script) : row_(&Xb1PieceRowOf(script)) {}
  // Onto the opposing leader plus x times his facing and the height; his own depth.
  void OntoFoe(float x, float y);

 private:
  const Xb1PieceRow* row_;
};

#define RIFT_XB1_PIECE(Name)             \
  class Name : public Xb1Piece {         \
   public:                               \
    static void Register(Type<Name>&) {} \
    Name() : Xb1Piece(#Name) {}          \
  }

RIFT_XB1_PIECE(Attacker_Xb1_yishan);
RIFT_XB1_PIECE(Attacker_Xb1_tandi);
RIFT_XB1_PIECE(Attacker_Xb1_Zangetsu);
RIFT_XB1_PIECE(Attacker_Xb1_tq);
RIFT_XB1_PIECE(Attacker_Xb1_yueya1);
RIFT_XB1_PIECE(Attacker_Xb1_yueya2);
RIFT_XB1_PIECE(Attacker_Xb1_tcyy);
RIFT_XB1_PIECE(Attacker_Xb1_AntiSkill2f);
RIFT_XB1_PIECE(Attacker_Xb1_aoyidayueya);
RIFT_XB1_PIECE(Attacker_Xb1_AntouZhua);
RIFT_XB1_PIECE(Attacker_Ichigo_xb1_TieLianYueYa);
RIFT_XB1_PIECE(Attacker_Xb1_ffyy1);
RIFT_XB1_PIECE(Attacker_Xb1_ffyy2);

#undef RIFT_XB1_PIECE

// Two blows that burst on the foe.
class Attacker_Xb1_Punch : public Xb1Piece {
 public:
  static void Register(Type<Attacker_Xb1_Punch>& type);
  Attacker_Xb1_Punch() : Xb1Piece("Attacker_Xb1_Punch") {}
  void ShunYiPoint();
};

// The counter's eight-way flash step: each event puts the piece ten units off the foe in one of eight ways.
class Attacker_Xb1_ffskill2atk : public Xb1Piece {
 public:
  static void Register(Type<Attacker_Xb1_ffskill2atk>& type);
  Attacker_Xb1_ffskill2atk() : Xb1Piece("Attacker_Xb1_ffskill2atk") {}
  void ShunYiPoint() { OntoFoe(0, 0); }
  void ShunYiUp() { OntoFoe(0, 10); }
  void ShunYiDown() { OntoFoe(0, -10); }
  void ShunYiLeft() { OntoFoe(10, 0); }
  void ShunYiRight() { OntoFoe(-10, 0); }
  void ShunYiLeftUp() { OntoFoe(10, 10); }
  void ShunYiRightUp() { OntoFoe(-10, 10); }
  void ShunYiLeftDown() { OntoFoe(10, -10); }
  void ShunYiRightDown() { OntoFoe(-10, -10); }
};

// Slashes that flicker about the foe, each at a turn of its own.
class Attacker_Xb1ff2atkFX : public Xb1Piece {
 public:
  static void Register(Type<Attacker_Xb1ff2atkFX>& type);
  Attacker_Xb1ff2atkFX() : Xb1Piece("Attacker_Xb1ff2atkFX") {}
  void Start() override;
  // Within a unit of the foe, at random.
  void ShunYiPoint();
};

// The counter's cutting flash: its spray of light is turned to fly ahead of it.
class Attacker_Xb1_AntiXuShan : public Xb1Piece {
 public:
  static void Register(Type<Attacker_Xb1_AntiXuShan>& type);
  Attacker_Xb1_AntiXuShan() : Xb1Piece("Attacker_Xb1_AntiXuShan") {}
  Ref<ParticleSystem> targetParticleSystem;
  void Start() override;
};

// The ultimate's camera: it may leave the stage's sides, follow the foe up and jump to him at once.
class Attacker_Xb1_aoyi1 : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Xb1_aoyi1>& type);
  Ref<Object> cameraTra;
  void SetCamera();
};

}  // namespace rift
