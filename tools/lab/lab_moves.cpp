#include "lab_moves.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "control/input/fighter_control.h"
#include "control/input/input_ctrl.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/resources.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "foundation/global_data.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/roles/fighter_package.h"
#include "frontend/main_game.h"
#include "roster/assists/assist_common.h"
#include "lab_duel.h"
#include "lab_fight_watch.h"
#include "lab_game.h"
#include "lab_moves_list.h"
#include "lab_roles.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/team_vo.h"

namespace rift::lab {
namespace {

constexpr int kModeTraining = 40;
constexpr double kSetupTimeout = 60;  // game seconds until the training fight runs
constexpr double kIdleTimeout = 8;    // until both stand idle and the dummy can be hit, before a move
constexpr double kStuckSeconds = 10;  // after the last key, until control must be back
constexpr float kDummyAttackEvery = 0.4f;
constexpr double kSettleSeconds = 0.1;  // after placing them, before the first key
constexpr double kCallSeconds = 0.3;    // after the last key, for an assist called by it to come on

// Whether an attack object of the player's side is still in the fight.
bool PlayerObjectsLive() {
  GameCtrl* game = GameCtrl::I();
  if (!game) return false;
  return std::any_of(game->FighterList.begin(), game->FighterList.end(), [](const Ref<BaseFighter>& ref) {
    const BaseFighter* f = ref.get();
    return f && dynamic_cast<const FighterAttacker*>(f) && f->team && f->team->Name == "P1";
  });
}

// The clip libraries and script classes of the player's combat objects, gathered while they live.
struct SideContent {
  std::vector<std::shared_ptr<const ClipLibrary>> clips;
  std::set<std::string> scripts;
  std::set<std::string> assistScripts;  // of the assists and what they spawned

  void Collect() {
    GameCtrl* game = GameCtrl::I();
    if (!game) return;
    for (const Ref<BaseFighter>& ref : game->FighterList) {
      BaseFighter* f = ref.get();
      if (!f || !f->team || f->team->Name != "P1") continue;
      if (std::string script = ScriptOf(*f); !script.empty()) {
        scripts.insert(script);
        if (auto* a = dynamic_cast<const FighterAttacker*>(f); a && a->IsAssister()) assistScripts.insert(script);
      }
      std::vector<Animator*> animators;
      f->object().GetComponentsInChildren<Animator>(animators, true);
      for (Animator* a : animators)
        if (const auto& lib = a->sharedLibrary(); lib && std::find(clips.begin(), clips.end(), lib) == clips.end())
          clips.push_back(lib);
    }
  }
};

class MovePlayer {
 public:
  MovePlayer(LabGame& game, SideContent& content) : game_(game), content_(content) {}

  // Both back at full hp, `distance` apart around where they first stood, the player's qi (and meter) as asked, no
  // cooldowns.
  void Reset(const Move& move) {
    FighterMain* p1 = Leader("P1");
    FighterMain* p2 = Leader("P2");
    if (!p1 || !p2) return;
    if (!placed_) {
      centre_ = (p1->GetPos() + p2->GetPos()) * 0.5f;
      placed_ = true;
    }
    for (FighterMain* f : {p1, p2}) {
      f->SetHp(f->hpMax());
      f->AddQi(-f->qi());
      if (FighterMainCtrler* ctrler = f->Main_Ctrler()) ctrler->Action.ClearCD();
    }
    p1->AddQi(move.qi);
    if (move.energy >= 0) p1->SetEnergy(move.energy);
    p1->SetPos(centre_.x - move.distance / 2, 0, centre_.z);
    p2->SetPos(centre_.x + move.distance / 2, 0, centre_.z);
    // Face to face, whoever ended the last move on which side.
    p1->SetDirect(1);
    p2->SetDirect(-1);
  }

  // False when the fighter or the dummy never stood idle and open to hits: a dummy still down from the last move
  // could only be met by sweeping boxes, and one still shielded by the protection after getting up by none.
  bool WaitIdle() {
    return game_.RunUntil(
        [] {
          FighterMain* p1 = Leader("P1");
          FighterMain* p2 = Leader("P2");
          return p1 && p2 && p1->IsIdle() && p2->IsIdle() && p2->IsAllowBehit();
        },
        kIdleTimeout);
  }

  // Plays the keys; true when control came back after the last one.
  bool Play(const Move& move) {
    dummy_ = move.dummy;
    dummyClock_ = 0;
    if (dummy_ == Move::Dummy::Walk) Press(Leader("P2"), "left", true);
    std::vector<std::string> down;  // pressed and not yet released
    for (const MoveKey& key : move.keys) {
      switch (key.kind) {
        case MoveKey::Kind::Tap:
          Press(Leader("P1"), key.slot, true);
          Steps(1);
          Press(Leader("P1"), key.slot, false);
          break;
        case MoveKey::Kind::Hold:
          Press(Leader("P1"), key.slot, true);
          Seconds(key.seconds);
          Press(Leader("P1"), key.slot, false);
          break;
        case MoveKey::Kind::Press:
          Press(Leader("P1"), key.slot, true);
          down.push_back(key.slot);
          break;
        case MoveKey::Kind::Release:
          Press(Leader("P1"), key.slot, false);
          std::erase(down, key.slot);
          break;
        case MoveKey::Kind::Wait:
          Seconds(key.seconds);
          break;
      }
    }
    for (const std::string& slot : down) Press(Leader("P1"), slot, false);
    // An assist comes on a moment after its key: its body is what must go before the move is over.
    Seconds(kCallSeconds);
    // Control is back once the fighter stands idle again for a moment.
    bool back = false;
    for (double t = 0; t < kStuckSeconds && !back; t += LabGame::kFrameSeconds) {
      Seconds(LabGame::kFrameSeconds);
      FighterMain* p1 = Leader("P1");
      back = p1 && p1->IsIdle();
    }
    // The move is over once what it threw has gone too: a wave still driving may land after he stands again.
    for (double t = 0; t < kStuckSeconds && back && PlayerObjectsLive(); t += LabGame::kFrameSeconds)
      Seconds(LabGame::kFrameSeconds);
    if (dummy_ == Move::Dummy::Walk) Press(Leader("P2"), "left", false);
    dummy_ = Move::Dummy::Stand;
    return back;
  }

 private:
  // One frame with the dummy's own keys.
  void Frame() {
    FighterMain* p2 = Leader("P2");
    if (dummy_ == Move::Dummy::Attack || dummy_ == Move::Dummy::Jump) {
      if (dummyClock_ <= 0) {
        Press(p2, dummy_ == Move::Dummy::Attack ? "attack" : "up", true);
        dummyUp_ = true;
        dummyClock_ = kDummyAttackEvery;
      } else if (dummyUp_) {
        Press(p2, dummy_ == Move::Dummy::Attack ? "attack" : "up", false);
        dummyUp_ = false;
      }
      dummyClock_ -= float(LabGame::kFrameSeconds);
    }
    game_.RunFor(LabGame::kFrameSeconds);
    content_.Collect();
  }
  void Seconds(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += LabGame::kFrameSeconds) Frame();
  }
  // Frames until `n` physics steps have run, so a tap is seen by exactly the steps it spans.
  void Steps(long n) {
    const long until = Runtime::Get().time.stepCount + n;
    while (Runtime::Get().time.stepCount < until) Frame();
  }

  LabGame& game_;
  SideContent& content_;
  bool placed_ = false;
  glm::vec3 centre_{0};
  Move::Dummy dummy_ = Move::Dummy::Stand;
  float dummyClock_ = 0;
  bool dummyUp_ = false;
};

}  // namespace

FighterMain* Leader(const char* side) {
  GameCtrl* game = GameCtrl::I();
  TeamVO* team = game ? game->GetTeam(side) : nullptr;
  return team ? team->Leader() : nullptr;
}

void Press(FighterMain* fighter, const std::string& slot, bool down) {
  FighterControl* control = fighter ? fighter->GetFighterControl() : nullptr;
  InputKey* key = control && control->Key ? control->Key->GetKeyByID(slot) : nullptr;
  if (key && key->GetKey() != KeyCode::None) Input::Get().InjectKey(key->GetKey(), down);
}

std::vector<std::string> UnusedEvents(const TypeInfo& script, const std::vector<const ClipLibrary*>& clips) {
  std::set<std::string> called;
  for (const ClipLibrary* lib : clips)
    for (const auto& clip : lib->clips())
      for (const AnimationEvent& e : clip->events) called.insert(e.name);
  std::vector<std::string> out;
  // What the assists call by name is used whether or not a clip calls it.
  for (std::string_view e : assists::kEventsCalledByName) called.insert(std::string(e));
  for (const EventInfo& e : script.events)
    if (!called.count(e.name)) out.push_back(script.name + "." + e.name);
  return out;
}

MovesVerdict JudgeMoves(const std::vector<ReachedElsewhere>& marks, nlohmann::ordered_json records,
                        const std::vector<std::string>& unused, const std::set<std::string>& events) {
  MovesVerdict v;
  v.records = nlohmann::ordered_json::array();
  v.unusedEvents = nlohmann::ordered_json::array();
  v.unusedEventsReachedElsewhere = nlohmann::ordered_json::array();
  v.wrongMarks = nlohmann::ordered_json::array();
  auto find = [&](const std::string& name, ReachedElsewhere::Kind kind) -> const ReachedElsewhere* {
    auto it = std::find_if(marks.begin(), marks.end(),
                           [&](const ReachedElsewhere& m) { return m.name == name && m.kind == kind; });
    return it == marks.end() ? nullptr : &*it;
  };
  std::set<std::string> held;  // the marks that stand for a miss or an unused event
  for (auto& row : records) {
    const std::string name = row["script"].get<std::string>() + "." + row["id"].get<std::string>();
    const bool landed = row["landed"].get<bool>();
    if (const ReachedElsewhere* mark = find(name, ReachedElsewhere::Kind::Record)) {
      row["reachedElsewhere"] = mark->test;
      if (landed)
        v.wrongMarks.push_back(name + " landed here");
      else
        held.insert(name);
    } else if (!landed) {
      v.passed = false;
    }
    v.records.push_back(std::move(row));
  }
  for (const std::string& e : unused) {
    if (const ReachedElsewhere* mark = find(e, ReachedElsewhere::Kind::Event)) {
      v.unusedEventsReachedElsewhere.push_back({{"event", e}, {"reachedElsewhere", mark->test}});
      held.insert(e);
    } else {
      v.unusedEvents.push_back(e);
      v.passed = false;
    }
  }
  for (const ReachedElsewhere& m : marks) {
    if (held.count(m.name)) continue;
    const bool event = m.kind == ReachedElsewhere::Kind::Event;
    if (event && events.count(m.name))
      v.wrongMarks.push_back(m.name + " is called by a clip");
    else if (!event && std::none_of(v.records.begin(), v.records.end(), [&](const nlohmann::ordered_json& r) {
               return r["script"].get<std::string>() + "." + r["id"].get<std::string>() == m.name;
             }))
      v.wrongMarks.push_back(m.name + " is no record of the role");
    else if (event)
      v.wrongMarks.push_back(m.name + " is no event of the role");
  }
  if (!v.wrongMarks.empty()) v.passed = false;
  return v;
}

// The kind of the role `id`: the one asked with --kind, else the first catalogue list that holds it.
std::string KindOf(const LabOptions& options, const std::string& id) {
  if (options.extra.count("kind")) return RoleKind(options);
  FighterPackage* catalogue = FighterPackage::I();
  for (const char* kind : {"Fighter", "AssSkill", "AssChar", "Enemy"})
    if (catalogue)
      for (const Ref<Object>& entry : catalogue->GetList(kind))
        if (auto* data = entry ? entry->GetComponent<BaseRoleData>() : nullptr; data && data->id == id) return kind;
  return "Fighter";
}

// Who calls an assist: --with, else the first fighter of the catalogue that is not the assist's own character.
std::string CarrierOf(const LabOptions& options, const std::string& assist) {
  if (auto it = options.extra.find("with"); it != options.extra.end()) return it->second;
  FighterPackage* catalogue = FighterPackage::I();
  if (catalogue)
    for (const Ref<Object>& entry : catalogue->Fighter)
      if (auto* data = entry ? entry->GetComponent<BaseRoleData>() : nullptr; data && data->id != assist)
        return data->id;
  return assist;
}

namespace {

// An assist without a move list of its own is called once from a few steps away.
constexpr const char* kAssistMoves = R"(
- name: 召唤
  setup: {distance: 5}
  keys: [%s]
)";

// A fighter's or wave enemy's move list is Roles/<id>/moves.yaml; an assist's lies beside its template.
bool ReadMoveList(const std::string& id, const std::string& kind, MoveList& list) {
  const bool assist = kind == "AssSkill" || kind == "AssChar";
  std::string folder = "Roles/" + id;
  if (assist) {
    const std::string templ = RolePrefabPath(kind, id);
    folder = templ.substr(0, templ.rfind('/'));
  }
  const std::string file = folder + "/moves.yaml";
  std::ifstream in(Resources::Root() + "/" + file);
  std::string text;
  if (in) {
    std::stringstream read;
    read << in.rdbuf();
    text = read.str();
  } else if (assist) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, kAssistMoves, kind == "AssSkill" ? "assistSkill" : "assistChar");
    text = buffer;
  } else {
    std::fprintf(stderr, "rift-lab moves: %s has no move list (%s)\n", id.c_str(), file.c_str());
    return false;
  }
  list = ParseMoveList(text, file);
  for (const std::string& e : list.errors) std::fprintf(stderr, "%s\n", e.c_str());
  return list.errors.empty();
}

}  // namespace

int RunMoves(const LabOptions& options) {
  if (options.args.empty()) {
    std::fprintf(stderr, "rift-lab moves: which role?\n");
    return 2;
  }
  const std::string id = options.args[0];
  if (RoleKind(options).empty()) {
    std::fprintf(stderr, "rift-lab moves: --kind is Fighter, AssSkill, AssChar or Enemy\n");
    return 2;
  }

  // With --shots DIR the fight is drawn and a picture taken every tenth of a second while the moves play.
  std::string shots;
  if (auto it = options.extra.find("shots"); it != options.extra.end()) shots = it->second;
  if (!shots.empty()) std::filesystem::create_directories(shots);
  LabGame game(options, !shots.empty());
  if (std::string error = OpenToMainMenu(game); !error.empty()) {
    std::fprintf(stderr, "rift-lab: %s\n", error.c_str());
    return 1;
  }
  const std::string kind = KindOf(options, id);
  const bool assist = kind == "AssSkill" || kind == "AssChar";
  const std::string fighter = assist ? CarrierOf(options, id) : id;
  MoveList list;
  if (!ReadMoveList(id, kind, list)) return 1;
  FightWatch* watch = FightWatch::Create();
  // The training ground: the role (or the assist's caller) against itself as the dummy, both driven by their
  // players' keys; only the player brings the assist. A wave enemy is found among the fighters by its id.
  GlobalData& data = *GlobalData::I();
  for (SelectFighterConfig* config : {&data.p1SelectFighter, &data.p2SelectFighter}) {
    *config = SelectFighterConfig(1);
    config->fighters = {fighter};
    config->skillAssisters.clear();
    config->charAssisters.clear();
  }
  if (kind == "AssSkill") data.p1SelectFighter.skillAssisters = {id};
  if (kind == "AssChar") data.p1SelectFighter.charAssisters = {id};
  data.LoadConfigSelectToFight();
  data.AddLoadPrefabsByFighterConfig("P1");
  data.AddLoadPrefabsByFighterConfig("P2");
  MainGame::LoadFightAgainst(kModeTraining);
  bool ready = game.RunUntil(
      [] {
        GameCtrl* fight = GameCtrl::I();
        return fight && fight->runData && fight->runData->IsFighting() && Leader("P1") && Leader("P2");
      },
      kSetupTimeout);
  if (!ready) {
    std::fprintf(stderr, "rift-lab moves: the training fight did not start\n");
    return 1;
  }
  SideContent content;
  content.Collect();
  MovePlayer player(game, content);
  nlohmann::ordered_json stuck = nlohmann::ordered_json::array();
  int frame = 0, shot = 0;
  if (!shots.empty())
    game.afterFrame = [&] {
      if (frame++ % 6 != 0) return;
      if (Renderer* renderer = game.host().renderer()) renderer->SavePng(fmt::format("{}/{:04d}.png", shots, shot++));
    };
  for (const Move& move : list.moves) {
    // Placed again once both stand, as getting up may have moved them.
    player.Reset(move);
    bool idle = player.WaitIdle();
    player.Reset(move);
    game.RunFor(kSettleSeconds);
    // Each move draws from the seed itself, not from whatever the start and the moves before it drew: one that
    // scatters its pieces at random lands the same however the rest of the game changes its draws.
    Runtime::Get().random.Seed(options.seed);
    if (!idle || !player.Play(move)) stuck.push_back(move.name);
  }
  game.afterFrame = nullptr;
  std::vector<const ClipLibrary*> clips;
  for (const auto& lib : content.clips) clips.push_back(lib.get());
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  for (const FightWatch::Record& r : watch->records()) {
    if (r.team != "P1" || (assist && !content.assistScripts.count(r.script))) continue;
    records.push_back(
        {{"script", r.script}, {"id", r.id}, {"power", r.power}, {"attackLevel", r.attackLevel}, {"landed", r.landed}});
  }
  std::vector<std::string> unused;
  std::set<std::string> events;
  for (const std::string& script : assist ? content.assistScripts : content.scripts)
    if (const TypeInfo* type = TypeRegistry::Get().Find(script)) {
      for (const EventInfo& e : type->events) events.insert(script + "." + e.name);
      for (const std::string& e : UnusedEvents(*type, clips)) unused.push_back(e);
    }
  MovesVerdict verdict = JudgeMoves(list.reachedElsewhere, std::move(records), unused, events);
  nlohmann::ordered_json out;
  out["kind"] = kind;
  if (assist) out["with"] = fighter;
  out["records"] = verdict.records;
  out["stuck"] = stuck;
  out["unusedEvents"] = verdict.unusedEvents;
  out["unusedEventsReachedElsewhere"] = verdict.unusedEventsReachedElsewhere;
  out["wrongMarks"] = verdict.wrongMarks;
  std::printf("%s\n", out.dump().c_str());
  std::fflush(stdout);
  game.host().Quit();
  return verdict.passed && stuck.empty() ? 0 : 1;
}

}  // namespace rift::lab
