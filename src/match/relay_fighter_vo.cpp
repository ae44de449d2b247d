/*
 * Swaps the members of one team on the field. The living list is in relay order, and
 * currentFighter with currentFighterIndex names the member on the field. IsCanUse gates an
 * ordinary switch on timers that FixedUpdate advances; Relay then moves the index, control,
 * leadership, position and facing to the newcomer and passes the old member to Leave. isRelaying
 * is raised by Relay and lowered by Leave, at once or from a later idle callback. DieFighter
 * shifts the index so that the next Relay still counts from the right place.
 */
#include "match/relay_fighter_vo.h"

#include <algorithm>

#include "control/input/fighter_control.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "foundation/roles/base_role_data.h"
#include "match/game_ctrl.h"
#include "match/team_vo.h"

namespace rift {

namespace {

constexpr float kMinSpacing = 0.3f;     // seconds between the starts of two switches
constexpr float kHandOverWait = 0.25f;  // on the leaving member's clock before the newcomer drops in
constexpr float kBusyDeathWait = 3.0f;  // how long a hand-over after a death waits for a busy newcomer

std::string NameOf(const FighterMain* fighter) {
  return fighter && fighter->FighterObject ? fighter->FighterObject->name() : std::string("?");
}

void SetControl(FighterMain* fighter, bool isAllow) {
  if (FighterControl* control = fighter ? fighter->GetFighterControl() : nullptr) control->isAllowControl = isAllow;
}

bool IsBusy(const FighterMain* fighter) { return fighter && fighter->actionState() == kStateBusy; }

// Empty refs are skipped, so positions in the result need not match currentFighterIndex, which
// counts slots of alive_ itself.
std::vector<FighterMain*> Live(const std::vector<Ref<FighterMain>>& list) {
  std::vector<FighterMain*> out;
  for (auto& f : list)
    if (f) out.push_back(f.get());
  return out;
}

}  // namespace

// The index keeps its default of 0, which is the leader's slot. Without a leader the list starts
// empty and currentFighter is unset.
RelayFighterVO::RelayFighterVO(TeamVO* team) : team_(team) {
  if (FighterMain* leader = team ? team->Leader() : nullptr) {
    alive_.emplace_back(leader);
    currentFighter = leader;
  }
}

std::vector<FighterMain*> RelayFighterVO::fighters() const {
  auto all = aliveFighters();
  for (FighterMain* f : deadFighters()) all.push_back(f);
  return all;
}

std::vector<FighterMain*> RelayFighterVO::aliveFighters() const { return Live(alive_); }
std::vector<FighterMain*> RelayFighterVO::deadFighters() const { return Live(dead_); }

int RelayFighterVO::IndexOf(const FighterMain* fighter) const {
  for (size_t i = 0; i < alive_.size(); ++i)
    if (alive_[i].get() == fighter) return static_cast<int>(i);
  return -1;
}

// Ignores null, a member already listed (living or dead) and a fighter of another team. A newcomer
// goes to the end with its control off, since it waits for its turn. The icons are redrawn because
// the neighbours change: with A on the field, adding B makes it both last and next, and adding C
// then makes C last and leaves B next.
void RelayFighterVO::AddFighter(FighterMain* fighter) {
  if (!fighter) return;
  auto has = [fighter](const std::vector<Ref<FighterMain>>& list) {
    return std::find(list.begin(), list.end(), fighter) != list.end();
  };
  if (has(alive_) || has(dead_)) return;
  if (fighter->team.get() != team_.get()) {
    Log::Info("只有同队伍才可使用使用接力战");
    return;
  }
  alive_.emplace_back(fighter);
  SetControl(fighter, false);
  UpdateCurrentRelayIcon();
}

// Moves a living member to the dead list and corrects the index. With A, B, C living and C on the
// field at 2, A's death moves the index to 1. If B dies on the field at 1, the list becomes A, C
// and index 1 already names C, so Relay with offset 0 picks the successor. currentFighter keeps
// pointing at the dead member, which is how Relay recognises a hand-over after a death.
void RelayFighterVO::DieFighter(FighterMain* fighter) {
  if (!fighter) return;
  const int index = IndexOf(fighter);
  if (index < 0) {
    if (std::find(dead_.begin(), dead_.end(), fighter) != dead_.end()) {
      Log::Info("{}已经死了哦~", NameOf(fighter));
    } else {
      Log::Info("{}不包含在接力战队伍中", NameOf(fighter));
    }
    return;
  }
  alive_.erase(alive_.begin() + index);
  dead_.emplace_back(fighter);
  Log::Info("{}死了", NameOf(fighter));
  // A member that dies while waiting to leave never leaves: the switch is over.
  if (leaving_.get() == fighter) {
    leaving_.reset();
    isRelaying = false;
  }
  // The member on the field keeps its place when another one dies; when it dies itself the index now names the
  // member that followed it (or, past the end, wraps to the first).
  if (currentFighter.get() != fighter)
    if (int current = IndexOf(currentFighter.get()); current >= 0) currentFighterIndex = current;
}

void RelayFighterVO::UpdateCurrentRelayIcon() {
  FighterMain* current = currentFighter.get();
  FighterMainCtrler* ctrler = current ? current->Main_Ctrler() : nullptr;
  // The icons belong to the current fighter's controller, so there is nothing to draw on without
  // one. With a single living member both neighbours are that member itself.
  if (!ctrler) return;
  auto face = [](const FighterMain* f) -> std::shared_ptr<Sprite> {
    FighterData* data = f ? f->GetFighterData() : nullptr;
    return data ? data->faceIcon : nullptr;
  };
  ctrler->Action.assistChar->SetMainIcon(face(GetLastFighter()));
  ctrler->Action.assistSkill->SetMainIcon(face(GetNextFighter()));
}

int RelayFighterVO::GetCurrentFighterIndex(int offset) const {
  const int n = static_cast<int>(alive_.size());
  if (n == 0) return 0;
  // The % operator keeps the sign of a negative left side, hence the second step: index 0, offset
  // -1 and three members give -1, then 2, the last slot. It also wraps an index left past the end
  // by a death: 2 with two members left gives 0. An empty list returns 0, which is no valid slot,
  // so callers test for emptiness first.
  return ((currentFighterIndex + offset) % n + n) % n;
}

FighterMain* RelayFighterVO::GetLastFighter() const {
  return alive_.empty() ? nullptr : alive_[static_cast<size_t>(GetLastFighterIndex())].get();
}

FighterMain* RelayFighterVO::GetNextFighter() const {
  return alive_.empty() ? nullptr : alive_[static_cast<size_t>(GetNextFighterIndex())].get();
}

bool RelayFighterVO::IsCanUse() const {
  // lastUseRelayTime starts at 0, so even the first ordinary switch waits for 0.3 seconds of
  // ticks. The spacing applies even when relayCDMax is 0.
  return !isRelaying && relayCD <= 0 && lastUseRelayTime >= kMinSpacing && alive_.size() > 1;
}

void RelayFighterVO::JustEnableControl(FighterMain* fighter) {
  // Walks the living only; the control of dead members is left as it is. Passing a fighter outside
  // the list turns every living member's control off.
  for (auto& member : alive_) SetControl(member.get(), member.get() == fighter);
}

void RelayFighterVO::FixedUpdate() {
  relayCD = std::max(0.0f, relayCD - TimeState::kStep);
  lastUseRelayTime += TimeState::kStep;
}

// Expects isRelaying to have been raised by Relay. A dead member has no leave action to play and
// an idle one leaves at once, so both lower the flag here.
void RelayFighterVO::Leave(FighterMain* leaving) {
  SetControl(leaving, false);
  if (leaving->isDie()) {
    isRelaying = false;
    return;
  }
  if (leaving->IsIdle()) {
    isRelaying = false;
    leaving->DoLeaveAction();
    return;
  }
  // Busy (hurt, in a move): it leaves when it next becomes idle, and no switch starts until then.
  leaving_ = leaving;
  FighterMainCtrler* ctrler = leaving->Main_Ctrler();
  if (!ctrler) return;
  Ref<TeamVO> team = team_;
  Ref<FighterMain> self(leaving);
  // The hook already installed is kept inside the new one and runs first, so other users of
  // idleAction still get their call.
  auto previous = std::move(ctrler->idleAction);
  ctrler->idleAction = [team, self, previous] {
    if (previous) previous();
    RelayFighterVO* relay = team ? team->relayFighter.get() : nullptr;
    // The hook stays installed after it has done its work. Comparing leaving_ makes it pass once
    // the member has left or died, until that member is switched out busy again. The refs are
    // tested because the team or the fighter may be gone by the time it runs.
    if (!relay || !self || relay->leaving_.get() != self.get()) return;
    relay->leaving_.reset();
    relay->isRelaying = false;
    if (!self->isDie()) self->DoLeaveAction();
  };
}

// The team is taken by value so that the ref lives in the coroutine across its waits. isIgnoreCD
// skips the whole of IsCanUse: cooldown, spacing, a switch under way and the member count.
Sequence RelayFighterVO::Relay(Ref<TeamVO> team, int offset, bool isIgnoreCD) {
  RelayFighterVO* relay = team ? team->relayFighter.get() : nullptr;
  if (!relay || relay->alive_.empty()) co_return;
  if (!relay->IsCanUse() && !isIgnoreCD) {
    Log::Warning("切换技CD中。。。");
    co_return;
  }
  // The target is fixed before any wait, so a change of the index meanwhile does not alter the
  // choice.
  Ref<FighterMain> target = relay->alive_[static_cast<size_t>(relay->GetCurrentFighterIndex(offset))];
  Ref<FighterMain> leaving = relay->currentFighter;
  if (target.get() == leaving.get()) {
    Log::Warning("无法与自己切换。");
    co_return;
  }
  if (leaving && leaving->isDie()) {
    // The hand-over after a death is never refused: a newcomer still busy (leaving the field after the last
    // switch) is waited for.
    float waited = 0;
    while (target && IsBusy(target.get()) && waited < kBusyDeathWait) {
      co_await WaitStep{};
      waited += TimeState::kStep;
    }
    // Everything is looked up again after the wait: the team may be gone, or the target may have
    // died and left the living list. When the wait runs out with the target still busy, the switch
    // goes ahead anyway.
    relay = team ? team->relayFighter.get() : nullptr;
    if (!relay || !target || relay->IndexOf(target.get()) < 0) co_return;
  } else if (IsBusy(target.get()) || IsBusy(leaving.get())) {
    Log::Warning("切换角色忙碌中。。。");
    co_return;
  }

  // Index and fighter are set before the icons are redrawn, since both neighbours are computed
  // from them.
  relay->currentFighter = target;
  relay->currentFighterIndex = relay->IndexOf(target.get());
  Log::Info("换人：{}", relay->currentFighterIndex);
  relay->UpdateCurrentRelayIcon();
  relay->isRelaying = true;
  // The 0.3 second spacing is longer than the 0.25 second hand-over, so while both clocks run at
  // the same pace no ordinary switch starts before the newcomer has appeared.
  relay->lastUseRelayTime = 0;
  relay->relayCD = relay->relayCDMax;
  relay->JustEnableControl(target.get());
  team->SetLeader(target.get());
  if (leaving) {
    // The newcomer takes the old member's place and facing before Leave can start the leave
    // action. The copied position includes the height, so ToGround has to come after it.
    target->SetPos(leaving->x(), leaving->y(), leaving->z());
    target->ToGround();
    target->FaceTo(leaving->direct());
    relay->Leave(leaving.get());
  } else {
    relay->isRelaying = false;
  }
  SetControl(target.get(), true);
  target->ControlingMove(75, 10, 0.2f);

  // Without a leaving member there is no clock to wait on, and the newcomer appears at once.
  if (leaving) co_await leaving->WaitFighterForSecond(kHandOverWait);
  if (!target || !team) co_return;
  if (FighterMainCtrler* ctrler = target->Main_Ctrler()) ctrler->SetDirectControl();
  target->DoAppearAction(true);
  if (GameCtrl* game = GameCtrl::I()) game->OnRelayed(team.get(), target.get(), relay->currentFighterIndex);
}

}  // namespace rift
