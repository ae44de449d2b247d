// The assists a fighter brings: the skill assist it may call again and again under its cooldown, and the queue of
// character assists, each called once. A call spawns the assist 0.2 s of the caller's own time later.
#include <algorithm>

#include "control/ai/fighter_ai_rect.h"
#include "control/input/fighter_control.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/display/fighter_attacker_display.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "foundation/roles/base_role_data.h"
#include "match/fight_run_data.h"
#include "match/effects/effect_ctrl.h"
#include "match/fighter_run_group.h"
#include "match/game_ctrl.h"
#include "match/relay_fighter_vo.h"
#include "match/team_vo.h"

namespace rift {

namespace {

constexpr float kSummonDelay = 0.2f;

// Null at any link of the chain gives null, so callers may pass an empty queue place straight in.
FighterAttackerCtrler* CtrlerOf(const Template* templ) {
  return templ && templ->root ? templ->root->GetComponent<FighterAttackerCtrler>() : nullptr;
}

// The cast leaves null for a display that is not an assister script; callers then skip the hook.
FighterAssisterDisplay* ScriptOf(const Template* templ) {
  FighterAttackerCtrler* ctrler = CtrlerOf(templ);
  return ctrler ? dynamic_cast<FighterAssisterDisplay*>(ctrler->GetFighterAttackerDisplay()) : nullptr;
}

// Replaces the input source's box `name` by a clone of the assist template's box under that name.
void ReplaceAssistBox(FighterControl* control, const Template* templ, const std::string& name) {
  if (!control) return;
  // The old box goes first, even when the template has no controller to clone from, so a box of
  // the previous assist never stays under this name.
  control->RemoveAIRect(name);
  if (FighterAttackerCtrler* ctrler = CtrlerOf(templ))
    if (Object* clone = control->AddAIRect(ctrler->GetAIRect())) clone->SetName(name);
  control->UpdateAIRect();
}

bool IsTrainingFight() {
  GameCtrl* game = GameCtrl::I();
  // Without a game or run data the answer is the one for mode 0.
  return game && game->runData ? game->runData->currentMode.IsTraining() : GameMode::IsTraining(0);
}

}  // namespace

void FighterMain::SetSkillAssister(std::shared_ptr<Template> templ) {
  // A null template keeps the assist already set; it does not clear it.
  if (!templ) return;
  FighterAttackerCtrler* ctrler = CtrlerOf(templ.get());
  AssisterData* data = ctrler ? ctrler->GetAssisterData() : nullptr;
  if (!data) Log::Error("秘术数据异常:{}", templ->root ? templ->root->name() : "");
  // Missing assist data is only logged: the template is still stored and its box and round start
  // still run, while the slot keeps its former icon and cooldown.
  SkillAssister = templ;
  if (data && mainCtrler_) {
    FighterSkill& slot = *mainCtrler_->Action.assistSkill;
    slot.SetMainIcon(data->GetFaceIcon(GetFighterData()));
    slot.CDMax = data->AssistCD;
  }
  ReplaceAssistBox(GetFighterControl(), templ.get(), "assistSkill");
  if (FighterAssisterDisplay* script = ScriptOf(templ.get())) script->OnStartRound(this);
}

void FighterMain::SetCharAssister(std::shared_ptr<Template> a, std::shared_ptr<Template> b,
                                  std::shared_ptr<Template> c) {
  // The queue starts as three empty places and null arguments are skipped, so gaps close up: (a,
  // null, c) is stored as a, c, empty.
  CharAssister.assign(3, nullptr);
  for (auto& t : {a, b, c}) AddCharAssister(t);
}

void FighterMain::AddCharAssister(std::shared_ptr<Template> templ) {
  if (!templ) return;
  auto empty = std::find(CharAssister.begin(), CharAssister.end(), nullptr);
  if (empty != CharAssister.end()) {
    *empty = templ;
  } else {
    CharAssister.push_back(templ);
  }
  // The script gets its round start on joining the queue, not when the assist is called.
  if (FighterAssisterDisplay* script = ScriptOf(templ.get())) script->OnStartRound(this);
  UpdateCharAssisterState();
}

void FighterMain::UpdateCharAssisterState() {
  // With an empty front place the icon and the box stay as they were last set.
  if (CharAssister.empty() || !CharAssister.front() || !mainCtrler_) return;
  FighterAttackerCtrler* ctrler = CtrlerOf(CharAssister.front().get());
  if (AssisterData* data = ctrler ? ctrler->GetAssisterData() : nullptr)
    mainCtrler_->Action.assistChar->SetMainIcon(data->GetFaceIcon(GetFighterData()));
  ReplaceAssistBox(GetFighterControl(), CharAssister.front().get(), "assistChar");
}

void FighterMain::RelayFighter(int offset, bool isIgnoreCD) {
  TeamVO* side = team.get();
  // Both a side and its relay flag are needed; otherwise the request is only logged and no
  // sequence starts.
  if (!side || !side->relayFighter) {
    Log::Info("未开启车轮战模式");
    return;
  }
  StartSequence(RelayFighterVO::Relay(side, offset, isIgnoreCD));
}

void FighterMain::NextCharAssister() {
  // In a training fight the queue does not advance, so the same front assist can be called again.
  if (IsTrainingFight() || CharAssister.empty()) return;
  // The places behind the front move up and empties refill the tail to three: a, b, empty becomes
  // b, empty, empty. A queue of four becomes three with no refill.
  CharAssister.erase(CharAssister.begin());
  while (CharAssister.size() < 3) CharAssister.push_back(nullptr);
  UpdateCharAssisterState();
}

void FighterMain::RestoreCharAssister() {
  int n = GetCharAssisterNum();
  if (n > 2) {
    Log::Info("当前支援已满");
    return;
  }
  GameCtrl* game = GameCtrl::I();
  FighterRunGroup* group = game && game->runData && team ? game->runData->GetFighterRunGroup(team->Name) : nullptr;
  // The fewer assists are queued, the later the line-up entry that returns: with 2 queued it is
  // entry 0, with 1 entry 1, with 0 entry 2. This matches a line-up of three used from the front.
  size_t entry = static_cast<size_t>(std::abs(n - 2));
  Object* chosen = group && entry < group->charAssisters.size() ? group->charAssisters[entry].get() : nullptr;
  // The restored assist becomes the next one called, and the others move back one place.
  CharAssister.insert(CharAssister.begin(), SharedTemplate(chosen));
  // The insertion made the queue one longer; cutting back to three drops the last place, which is
  // empty when two assists sat in front of it.
  CharAssister.resize(3);
  UpdateCharAssisterState();
}

void FighterMain::OnEndRound() {
  // The round end reaches the assists' template scripts, not the summoned copies.
  if (FighterAssisterDisplay* script = ScriptOf(SkillAssister.get())) script->OnEndRound(this);
  // The loop runs over a copy, so a script that changes the queue in its round end cannot
  // invalidate the iteration.
  auto queue = CharAssister;
  for (auto& templ : queue)
    if (FighterAssisterDisplay* script = ScriptOf(templ.get())) script->OnEndRound(this);
}

void FighterMain::DoSkillAssister() { StartSequence(RenderSkillAssister()); }

void FighterMain::DoCharAssister() { StartSequence(RenderCharAssister()); }

Sequence FighterMain::RenderSkillAssister() {
  // The wait comes before the template is read, so the assist spawned is the one set when the
  // delay ends, not the one set at the key press.
  co_await WaitFighterForSecond(kSummonDelay);
  CreatSkillAssister();
}

Sequence FighterMain::RenderCharAssister() {
  co_await WaitFighterForSecond(kSummonDelay);
  CreatCharAssister();
}

void FighterMain::CreatSkillAssister() {
  Log::Info("生成辅助");
  // The skill assist stays set after spawning, unlike a character assist, so later calls find it
  // again.
  if (!SkillAssister || !SkillAssister->root) {
    Log::Info("未设置辅助，无法生成");
    return;
  }
  if (EffectCtrl* effects = EffectCtrl::I()) effects->AddReleaseAssSkill(this);
  if (GameCtrl* game = GameCtrl::I()) game->AddAssister(*SkillAssister->root, this);
}

void FighterMain::CreatCharAssister() {
  if (CharAssister.empty() || !CharAssister.front() || !CharAssister.front()->root) {
    Log::Info("未设置辅助，无法生成");
    return;
  }
  if (EffectCtrl* effects = EffectCtrl::I()) effects->AddReleaseAssChar(this);
  if (GameCtrl* game = GameCtrl::I()) game->AddAssister(*CharAssister.front()->root, this);
  // The queue advances only after the spawn, because the spawn reads the front place. The early
  // return above leaves the queue untouched.
  NextCharAssister();
}

// ---- The two call keys ----

bool FighterMainCtrler::OnUseAssister(const Template* templ) {
  FighterAssisterDisplay* script = ScriptOf(templ);
  FighterMain* f = main();
  // Only a script can refuse: with no script or no fighter the call counts as allowed.
  return !script || !f || script->OnUseAssister(f);
}

void FighterMainCtrler::OnLongPressAssistSkill(const Template* templ) {
  FighterAssisterDisplay* script = ScriptOf(templ);
  if (FighterMain* f = main(); script && f) script->OnLongPressAssistSkill(f);
}

void FighterMainCtrler::AssistSkillControl(bool isLongPressing) {
  FighterMain* f = main();
  if (!f || !f->SkillAssister) return;
  // The long-press hook runs before the readiness check and outside the broadcast gate, so it also
  // fires while the slot is not ready.
  if (isLongPressing) OnLongPressAssistSkill(f->SkillAssister.get());
  if (Action.assistSkill->IsReady()) f->ServerRpcAction("CRpcAssistSkillControl", [this] { LocAssistSkillControl(); });
}

void FighterMainCtrler::AssistCharControl() {
  FighterMain* f = main();
  // Readiness and a non-empty queue are checked before the broadcast; the local call does not
  // check them again.
  if (f && Action.assistChar->IsReady() && f->IsHasCharAssist())
    f->ServerRpcAction("CRpcAssistCharControl", [this] { LocAssistCharControl(); });
}

// Common body of both assist calls. The caster stops, takes the state and armour and plays the
// slot's label before the assist's script is asked, so a refusal cancels only the summon, not the
// pose.
void FighterMainCtrler::LocAssistCall(FighterSkill& slot, int state, bool isCharacter) {
  FighterMain* f = main();
  if (!f) return;
  f->StopMove();
  f->SetActionState(state);
  SetArmor(5, isInterruptAction);
  f->GoToAndPlay(slot.label, 0, false);
  OnUseSkill(&slot);
  // The conditional picks one of the side's two counters and increments it in place. It counts a
  // call even if the script refuses it below.
  if (TeamVO* side = f->team.get()) ++(isCharacter ? side->useAssistCharTime : side->useAssistSkillTime);
  slot.Use();
  EndAct();
  if (isCharacter) {
    // A refused character assist leaves the queue without being spawned.
    if (OnUseAssister(f->CharAssister.empty() ? nullptr : f->CharAssister.front().get())) {
      DoCharAssister();
    } else {
      // In a training fight this returns early, so there the refused assist keeps its place at the
      // front.
      f->NextCharAssister();
    }
  } else if (OnUseAssister(f->SkillAssister.get())) {
    DoSkillAssister();
  }
  OnUsedSkill(&slot);
  if (Animator* a = f->animator()) a->Advance(0);
}

void FighterMainCtrler::DoSkillAssister() {
  SetDirectControl();
  Log::Info("释放秘术");
  // The controller only starts the fighter's delayed sequence; the spawn follows after the summon
  // delay, when this call has long returned.
  if (FighterMain* f = main()) f->DoSkillAssister();
}

void FighterMainCtrler::DoCharAssister() {
  SetDirectControl();
  Log::Info("释放支援");
  if (FighterMain* f = main()) f->DoCharAssister();
}

}  // namespace rift
