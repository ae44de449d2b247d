/*
 * Observes a fight through a component on an object that survives scene loads. Each physics step
 * goes into the digest, and both updates scan the fighter list for new damaging boxes. Hook gives
 * each box a callback that marks its record as landed and adds to the attacking side's hits.
 */
#include "lab_fight_watch.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/runtime.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/display/fighter_attacker_display.h"
#include "fighter/display/fighter_display.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "match/game_ctrl.h"
#include "match/team_vo.h"

namespace rift::lab {
namespace {

// FNV-1a over the bytes of each value.
template <typename T>
void Fold(uint64_t& hash, T value) {
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  // Each byte is mixed into the result so far, so the order of values counts: the same fighters
  // listed in another order give another digest.
  for (unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
}

// Anything not on P2 counts as side 0, an object without a team included.
int SideOf(const BaseFighter& f) { return f.team && f.team->Name == "P2" ? 1 : 0; }

}  // namespace

void FightWatch::Register(Type<FightWatch>&) {}
RIFT_REGISTER(FightWatch, Component);

FightWatch* FightWatch::Create() {
  Object* holder = Runtime::Get().CreateObject("LabFightWatch");
  Runtime::Get().DontDestroyOnLoad(holder);
  return holder->AddComponent<FightWatch>();
}

std::string ScriptOf(const BaseFighter& fighter) {
  if (auto* main = dynamic_cast<const FighterMain*>(&fighter))
    if (FighterCtrler* ctrler = main->GetCtrler())
      if (FighterDisplay* script = ctrler->GetFighterDisplay()) return script->type().name;
  if (auto* display = fighter.object().GetComponentInChildren<FighterAttackerDisplay>(true))
    return display->type().name;
  return "";
}

// The records themselves stay, because the callbacks already installed find theirs by index.
void FightWatch::ClearLanded() {
  for (Record& r : records_) r.landed = false;
}

void FightWatch::FixedUpdate() {
  GameCtrl* game = GameCtrl::I();
  if (!game) return;
  ++steps_;
  // Folding the step number in makes the digest depend on the fight's length even when nothing
  // moves.
  Fold(digest_, steps_);
  for (const Ref<BaseFighter>& ref : game->FighterList) {
    const BaseFighter* f = ref.get();
    if (!f) continue;
    glm::vec3 p = f->GetPos();
    Fold(digest_, std::bit_cast<uint32_t>(p.x));
    Fold(digest_, std::bit_cast<uint32_t>(p.y));
    Fold(digest_, std::bit_cast<uint32_t>(p.z));
    if (auto* main = dynamic_cast<const FighterMain*>(f)) Fold(digest_, main->hp());
  }
  Scan();
}

// Boxes are also defined between physics steps (a script's start, an object spawned by a clip event), so the watch
// looks again every frame, before the late update in which contacts become hits.
void FightWatch::Update() { Scan(); }

void FightWatch::Scan() {
  GameCtrl* game = GameCtrl::I();
  if (!game) return;
  // Entries whose model is gone are dropped, which keeps the list from growing with every spawned
  // object.
  std::erase_if(hooked_, [](const Hooked& h) { return !h.model; });
  for (const Ref<BaseFighter>& ref : game->FighterList)
    if (BaseFighter* f = ref.get())
      if (HitModel* model = f->hitModel.get()) Hook(*f, *model);
}

void FightWatch::Hook(BaseFighter& fighter, HitModel& model) {
  for (const Ref<HitVO>& box : model.hitList) {
    // A probe without power only opens a move's next state on contact; it is not a damaging record.
    if (!box || box->power <= 0) continue;
    const std::string& id = box->object().name();
    // Scans repeat every frame; without this test a box would get a new callback each time and one
    // hit would count many times.
    bool seen = std::any_of(hooked_.begin(), hooked_.end(),
                            [&](const Hooked& h) { return h.model.get() == &model && h.id == id; });
    if (seen) continue;
    hooked_.push_back({Ref<HitModel>(&model), id});
    const std::string script = ScriptOf(fighter), team = fighter.team ? fighter.team->Name : "";
    // Objects of the same script, box id and team share one record, which keeps the power and
    // level first seen.
    auto known = std::find_if(records_.begin(), records_.end(),
                              [&](const Record& r) { return r.script == script && r.id == id && r.team == team; });
    // An index, since a later push_back may move the records. For a new one it equals the old
    // size: with 4 records, the fifth gets index 4.
    size_t index = size_t(known - records_.begin());
    if (known == records_.end()) records_.push_back({script, id, box->power, box->attackLevel(), team, false});
    const int side = SideOf(fighter);
    Ref<FightWatch> self(this);
    model.AddHitFightersAction(
        id,
        [self, index, side](FighterMain* target) {
          // The model may call this after the watch is gone, hence the check on self; contacts
          // within one side are not counted.
          if (!self || !target || SideOf(*target) == side) return;
          self->records_[index].landed = true;
          ++self->hits_[side];
        },
        false, false);
  }
}

}  // namespace rift::lab
