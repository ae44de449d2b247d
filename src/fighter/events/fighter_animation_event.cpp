/*
 * Turns named clip events into calls on the controller of a fighter or of an attack object.
 * FighterAnimationEvent and FighterExtraAnimationEvent both drive a fighterCtrler, the second with
 * a single number or label per event, and AttackerAnimationEvent drives an attackerCtrler. Text
 * arguments are parsed by the shared helpers Xyz and FallParts, and the call is made only when
 * parsing gave values and the controller is set. Otherwise the event does nothing. The handlers
 * write no state of their own; whatever changes, changes in the controller.
 */
#include "fighter/events/fighter_animation_event.h"

#include <cmath>
#include <optional>
#include <vector>

#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "foundation/utils.h"

namespace rift {

RIFT_REGISTER(FighterAnimationEvent, Component);
RIFT_REGISTER(FighterExtraAnimationEvent, Component);
RIFT_REGISTER(AttackerAnimationEvent, Component);

namespace {

// Three numbers with defaults 0; none for an empty or unreadable text.
std::optional<glm::vec3> Xyz(const std::string& text) {
  // Numbers left off the end become 0: "5" gives (5, 0, 0) and "5,2" gives (5, 2, 0). Having no
  // value is kept apart from having zeros, so a text without numbers leaves the motion as it is
  // instead of sending a zero vector.
  auto parts = Utils::SplitParamsToFloat(text, ',', std::vector<float>{0, 0, 0});
  if (!parts) return std::nullopt;
  return glm::vec3((*parts)[0], (*parts)[1], (*parts)[2]);
}

// Splits one text into the two labels that Fall takes, in that order. A text with a single label
// still gives a pair, its second half coming from the default list, so callers can read both
// halves once the optional holds a value.
std::optional<std::pair<std::string, std::string>> FallParts(const std::string& text) {
  auto parts = Utils::SplitParams(text, ',', std::vector<std::string>{"", ""});
  if (!parts) return std::nullopt;
  return std::pair{(*parts)[0], (*parts)[1]};
}

}  // namespace

// ---- Fighter ----

void FighterAnimationEvent::Register(Type<FighterAnimationEvent>& type) {
  // Every handler takes at most one argument, an int or a text, which is why events with several
  // values pack them into one string. Several names, such as Move and Fall, are bound again in
  // AttackerAnimationEvent, so which controller reacts depends on the component that receives the
  // event.
  type.Field("fighterCtrler", &FighterAnimationEvent::fighterCtrler)
      .Event("SetDirectControl", &FighterAnimationEvent::SetDirectControl)
      .Event("SetDirect", &FighterAnimationEvent::SetDirect)
      .Event("SetDirectToTarget", &FighterAnimationEvent::SetDirectToTarget)
      .Event("EnableBoxVO", &FighterAnimationEvent::EnableBoxVO)
      .Event("DisableBoxVO", &FighterAnimationEvent::DisableBoxVO)
      .Event("Move", &FighterAnimationEvent::Move)
      .Event("MovePercent", &FighterAnimationEvent::MovePercent)
      .Event("Damping", &FighterAnimationEvent::Damping)
      .Event("DampingPercent", &FighterAnimationEvent::DampingPercent)
      .Event("StopMove", &FighterAnimationEvent::StopMove)
      .Event("MoveOnce", &FighterAnimationEvent::MoveOnce)
      .Event("SetAllowAllAction", &FighterAnimationEvent::SetAllowAllAction)
      .Event("SetAttackAllowAction", &FighterAnimationEvent::SetAttackAllowAction)
      .Event("SetAllowMove", &FighterAnimationEvent::SetAllowMove)
      .Event("SetAllowAssist", &FighterAnimationEvent::SetAllowAssist)
      .Event("SetAttack", &FighterAnimationEvent::SetAttack)
      .Event("SetSkill1", &FighterAnimationEvent::SetSkill1)
      .Event("SetSkill2", &FighterAnimationEvent::SetSkill2)
      .Event("SetBisha", &FighterAnimationEvent::SetBisha)
      .Event("SetBishaSuper", &FighterAnimationEvent::SetBishaSuper)
      .Event("SetHurtAction", &FighterAnimationEvent::SetHurtAction)
      .Event("EndAct", &FighterAnimationEvent::EndAct)
      .Event("AddAttacker", &FighterAnimationEvent::AddAttacker)
      .Event("GoToAndPlay", &FighterAnimationEvent::GoToAndPlay)
      .Event("GoFrame", &FighterAnimationEvent::GoFrame)
      .Event("Fall", &FighterAnimationEvent::Fall)
      .Event("ClearTouch", &FighterAnimationEvent::ClearTouch)
      .Event("Idle", &FighterAnimationEvent::Idle)
      .Event("SetApplyG", &FighterAnimationEvent::SetApplyG)
      .Event("EndShowAction", &FighterAnimationEvent::EndShowAction)
      .Event("AoyiPicture", &FighterAnimationEvent::AoyiPicture);
}

void FighterAnimationEvent::SetDirectControl() {
  if (fighterCtrler) fighterCtrler->SetDirectControl();
}
void FighterAnimationEvent::SetDirect() {
  if (fighterCtrler) fighterCtrler->SetDirect();
}
void FighterAnimationEvent::SetDirectToTarget() {
  if (fighterCtrler) fighterCtrler->SetDirectToTarget();
}
// The id is passed on as written. DisableBoxVO needs the same id to act on the same box.
void FighterAnimationEvent::EnableBoxVO(std::string id) {
  if (fighterCtrler) fighterCtrler->EnableBoxVO(id);
}
void FighterAnimationEvent::DisableBoxVO(std::string id) {
  if (fighterCtrler) fighterCtrler->DisableBoxVO(id);
}
// Goes through Main_Ctrler(), unlike MoveOnce and StopMove, which call fighterCtrler itself. That
// step can give null even when fighterCtrler is set, so c is tested as well as the parsed vector.
void FighterAnimationEvent::Move(std::string xyz) {
  FighterMainCtrler* c = fighterCtrler ? fighterCtrler->Main_Ctrler() : nullptr;
  if (auto v = Xyz(xyz); v && c) c->Move(v->x, v->y, v->z);
}
// The numbers are handed over unscaled: "50" calls MovePercent(50, 0, 0), and turning a percentage
// into a speed is left to the controller.
void FighterAnimationEvent::MovePercent(std::string xyz) {
  FighterMainCtrler* c = fighterCtrler ? fighterCtrler->Main_Ctrler() : nullptr;
  if (auto v = Xyz(xyz); v && c) c->MovePercent(v->x, v->y, v->z);
}
// All three axes are sent in every call, so an omitted one arrives as 0: "4" calls Damping(4, 0,
// 0). To name one axis alone, use DampX or DampY of FighterExtraAnimationEvent.
void FighterAnimationEvent::Damping(std::string xyz) {
  FighterMainCtrler* c = fighterCtrler ? fighterCtrler->Main_Ctrler() : nullptr;
  if (auto v = Xyz(xyz); v && c) c->Damping(v->x, v->y, v->z);
}
void FighterAnimationEvent::DampingPercent(std::string xyz) {
  FighterMainCtrler* c = fighterCtrler ? fighterCtrler->Main_Ctrler() : nullptr;
  if (auto v = Xyz(xyz); v && c) c->DampingPercent(v->x, v->y, v->z);
}
// Needs only fighterCtrler, so it still goes through when Main_Ctrler() gives null and Move does
// not.
void FighterAnimationEvent::StopMove() {
  if (fighterCtrler) fighterCtrler->StopMove();
}
// Same text format as Move, but the call goes to fighterCtrler directly.
void FighterAnimationEvent::MoveOnce(std::string xyz) {
  if (auto v = Xyz(xyz); v && fighterCtrler) fighterCtrler->MoveOnce(v->x, v->y, v->z);
}
void FighterAnimationEvent::SetAllowAllAction() {
  if (fighterCtrler) fighterCtrler->SetAllowAllAction();
}
void FighterAnimationEvent::SetAttackAllowAction() {
  if (fighterCtrler) fighterCtrler->SetAttackAllowAction();
}
void FighterAnimationEvent::SetAllowMove() {
  if (fighterCtrler) fighterCtrler->SetAllowMove();
}
void FighterAnimationEvent::SetAllowAssist() {
  if (fighterCtrler) fighterCtrler->SetAllowAssist();
}
// The event carries only a label, so the second argument is fixed at -1. The skill, bisha and
// sub-skill handlers do the same; a clip cannot choose another value through any of them.
void FighterAnimationEvent::SetAttack(std::string label) {
  if (fighterCtrler) fighterCtrler->SetAttack(label, -1);
}
void FighterAnimationEvent::SetSkill1(std::string label) {
  if (fighterCtrler) fighterCtrler->SetSkill1(label, -1);
}
void FighterAnimationEvent::SetSkill2(std::string label) {
  if (fighterCtrler) fighterCtrler->SetSkill2(label, -1);
}
void FighterAnimationEvent::SetBisha(std::string label) {
  if (fighterCtrler) fighterCtrler->SetBisha(label, -1);
}
void FighterAnimationEvent::SetBishaSuper(std::string label) {
  if (fighterCtrler) fighterCtrler->SetBishaSuper(label, -1);
}
// Unlike SetAttack and the skill handlers, this passes the label alone.
void FighterAnimationEvent::SetHurtAction(std::string label) {
  if (fighterCtrler) fighterCtrler->SetHurtAction(label);
}
void FighterAnimationEvent::EndAct() {
  if (fighterCtrler) fighterCtrler->EndAct();
}
// The index is not checked here; what is valid is up to the controller.
void FighterAnimationEvent::AddAttacker(int index) {
  if (fighterCtrler) fighterCtrler->AddAttacker(index);
}
void FighterAnimationEvent::GoToAndPlay(std::string label) {
  if (fighterCtrler) fighterCtrler->GoToAndPlay(label);
}
// A separate controller call from GoToAndPlay, though both take a label. Only the fighter has it
// as an event; AttackerAnimationEvent binds GoToAndPlay alone.
void FighterAnimationEvent::GoFrame(std::string label) {
  if (fighterCtrler) fighterCtrler->GoFrame(label);
}
// "a,b" calls Fall("a", "b"). The parts are read only after the test, since the optional may be
// empty.
void FighterAnimationEvent::Fall(std::string fallAndTouch) {
  if (auto parts = FallParts(fallAndTouch); parts && fighterCtrler) fighterCtrler->Fall(parts->first, parts->second);
}
void FighterAnimationEvent::ClearTouch() {
  if (fighterCtrler) fighterCtrler->ClearTouch();
}
void FighterAnimationEvent::Idle() {
  if (fighterCtrler) fighterCtrler->Idle();
}
void FighterAnimationEvent::AoyiPicture(int index) {
  if (fighterCtrler) fighterCtrler->AoyiPicture(index);
}

// Only 0 and 1 are accepted. Another number, such as 2 or -1, leaves the setting as it was instead
// of counting as on or off.
void FighterAnimationEvent::SetApplyG(int enable) {
  if (fighterCtrler && (enable == 0 || enable == 1)) fighterCtrler->SetApplyG(enable == 1);
}
// Goes to the fighter's Main_Data, not to its controller. That reference can be unset while
// fighterCtrler is valid, so both are tested, in this order.
void FighterAnimationEvent::EndShowAction(std::string label) {
  if (fighterCtrler && fighterCtrler->Main_Data) fighterCtrler->Main_Data->EndShowAction(label);
}

// ---- Fighter, single numbers ----

void FighterExtraAnimationEvent::Register(Type<FighterExtraAnimationEvent>& type) {
  // These names differ from the ones in FighterAnimationEvent, so both components can serve the
  // same fighter without two handlers answering one event name.
  type.Field("fighterCtrler", &FighterExtraAnimationEvent::fighterCtrler)
      .Event("MoveX", &FighterExtraAnimationEvent::MoveX)
      .Event("MoveY", &FighterExtraAnimationEvent::MoveY)
      .Event("MovePercentX", &FighterExtraAnimationEvent::MovePercentX)
      .Event("MovePercentY", &FighterExtraAnimationEvent::MovePercentY)
      .Event("DampX", &FighterExtraAnimationEvent::DampX)
      .Event("DampY", &FighterExtraAnimationEvent::DampY)
      .Event("DampPercentX", &FighterExtraAnimationEvent::DampPercentX)
      .Event("DampPercentY", &FighterExtraAnimationEvent::DampPercentY)
      .Event("SetSubSkill1", &FighterExtraAnimationEvent::SetSubSkill1)
      .Event("SetSubSkill2", &FighterExtraAnimationEvent::SetSubSkill2);
}

// The number arrives as a float and nothing is parsed, so 0 is a real value and is sent on. Only a
// missing controller stops the event. Unlike Move, this does not pass through Main_Ctrler().
void FighterExtraAnimationEvent::MoveX(float n) {
  if (fighterCtrler) fighterCtrler->MoveX(n);
}
void FighterExtraAnimationEvent::MoveY(float n) {
  if (fighterCtrler) fighterCtrler->MoveY(n);
}
void FighterExtraAnimationEvent::MovePercentX(float n) {
  if (fighterCtrler) fighterCtrler->MovePercentX(n);
}
void FighterExtraAnimationEvent::MovePercentY(float n) {
  if (fighterCtrler) fighterCtrler->MovePercentY(n);
}
// Gives the damping of one axis without sending a 0 for the other, which a Damping text with one
// number would do.
void FighterExtraAnimationEvent::DampX(float n) {
  if (fighterCtrler) fighterCtrler->DampX(n);
}
void FighterExtraAnimationEvent::DampY(float n) {
  if (fighterCtrler) fighterCtrler->DampY(n);
}
void FighterExtraAnimationEvent::DampPercentX(float n) {
  if (fighterCtrler) fighterCtrler->DampPercentX(n);
}
void FighterExtraAnimationEvent::DampPercentY(float n) {
  if (fighterCtrler) fighterCtrler->DampPercentY(n);
}
// The second argument is the same fixed -1 as in SetSkill1.
void FighterExtraAnimationEvent::SetSubSkill1(std::string label) {
  if (fighterCtrler) fighterCtrler->SetSubSkill1(label, -1);
}
void FighterExtraAnimationEvent::SetSubSkill2(std::string label) {
  if (fighterCtrler) fighterCtrler->SetSubSkill2(label, -1);
}

// ---- Attack object ----

void AttackerAnimationEvent::Register(Type<AttackerAnimationEvent>& type) {
  // One component covers what the fighter side splits in two: the single-axis events and the
  // three-number texts. The events shared with the fighter keep their names and text formats, so a
  // text written for one reads the same for the other. The grab events and RemoveSelf exist only
  // here, and the events that allow actions or set attack and skill labels have no counterpart.
  type.Field("attackerCtrler", &AttackerAnimationEvent::attackerCtrler)
      .Event("SetDirect", &AttackerAnimationEvent::SetDirect)
      .Event("SetDirectToTarget", &AttackerAnimationEvent::SetDirectToTarget)
      .Event("EnableBoxVO", &AttackerAnimationEvent::EnableBoxVO)
      .Event("DisableBoxVO", &AttackerAnimationEvent::DisableBoxVO)
      .Event("MoveX", &AttackerAnimationEvent::MoveX)
      .Event("MoveY", &AttackerAnimationEvent::MoveY)
      .Event("MovePercentX", &AttackerAnimationEvent::MovePercentX)
      .Event("MovePercentY", &AttackerAnimationEvent::MovePercentY)
      .Event("DampX", &AttackerAnimationEvent::DampX)
      .Event("DampY", &AttackerAnimationEvent::DampY)
      .Event("DampPercentX", &AttackerAnimationEvent::DampPercentX)
      .Event("DampPercentY", &AttackerAnimationEvent::DampPercentY)
      .Event("Move", &AttackerAnimationEvent::Move)
      .Event("MovePercent", &AttackerAnimationEvent::MovePercent)
      .Event("Damping", &AttackerAnimationEvent::Damping)
      .Event("DampingPercent", &AttackerAnimationEvent::DampingPercent)
      .Event("StopMove", &AttackerAnimationEvent::StopMove)
      .Event("MoveOnce", &AttackerAnimationEvent::MoveOnce)
      .Event("AddAttacker", &AttackerAnimationEvent::AddAttacker)
      .Event("GoToAndPlay", &AttackerAnimationEvent::GoToAndPlay)
      .Event("Fall", &AttackerAnimationEvent::Fall)
      .Event("SetTargetGrab", &AttackerAnimationEvent::SetTargetGrab)
      .Event("EndTargetGrab", &AttackerAnimationEvent::EndTargetGrab)
      .Event("RemoveSelf", &AttackerAnimationEvent::RemoveSelf);
}

void AttackerAnimationEvent::SetDirect() {
  if (attackerCtrler) attackerCtrler->SetDirect();
}
void AttackerAnimationEvent::SetDirectToTarget() {
  if (attackerCtrler) attackerCtrler->SetDirectToTarget();
}
void AttackerAnimationEvent::EnableBoxVO(std::string id) {
  if (attackerCtrler) attackerCtrler->EnableBoxVO(id);
}
void AttackerAnimationEvent::DisableBoxVO(std::string id) {
  if (attackerCtrler) attackerCtrler->DisableBoxVO(id);
}
// Single-axis events take a plain float, so there is no text that could fail to parse.
void AttackerAnimationEvent::MoveX(float n) {
  if (attackerCtrler) attackerCtrler->MoveX(n);
}
void AttackerAnimationEvent::MoveY(float n) {
  if (attackerCtrler) attackerCtrler->MoveY(n);
}
void AttackerAnimationEvent::MovePercentX(float n) {
  if (attackerCtrler) attackerCtrler->MovePercentX(n);
}
void AttackerAnimationEvent::MovePercentY(float n) {
  if (attackerCtrler) attackerCtrler->MovePercentY(n);
}
void AttackerAnimationEvent::DampX(float n) {
  if (attackerCtrler) attackerCtrler->DampX(n);
}
void AttackerAnimationEvent::DampY(float n) {
  if (attackerCtrler) attackerCtrler->DampY(n);
}
void AttackerAnimationEvent::DampPercentX(float n) {
  if (attackerCtrler) attackerCtrler->DampPercentX(n);
}
void AttackerAnimationEvent::DampPercentY(float n) {
  if (attackerCtrler) attackerCtrler->DampPercentY(n);
}
// Calls attackerCtrler directly, with no Main_Ctrler() step as on the fighter side. The parsing is
// the same: "0,6" calls Move(0, 6, 0).
void AttackerAnimationEvent::Move(std::string xyz) {
  if (auto v = Xyz(xyz); v && attackerCtrler) attackerCtrler->Move(v->x, v->y, v->z);
}
void AttackerAnimationEvent::MovePercent(std::string xyz) {
  if (auto v = Xyz(xyz); v && attackerCtrler) attackerCtrler->MovePercent(v->x, v->y, v->z);
}
// As with the fighter, axes left out are sent as 0, while DampX and DampY each name just one.
void AttackerAnimationEvent::Damping(std::string xyz) {
  if (auto v = Xyz(xyz); v && attackerCtrler) attackerCtrler->Damping(v->x, v->y, v->z);
}
void AttackerAnimationEvent::DampingPercent(std::string xyz) {
  if (auto v = Xyz(xyz); v && attackerCtrler) attackerCtrler->DampingPercent(v->x, v->y, v->z);
}
void AttackerAnimationEvent::StopMove() {
  if (attackerCtrler) attackerCtrler->StopMove();
}
void AttackerAnimationEvent::MoveOnce(std::string xyz) {
  if (auto v = Xyz(xyz); v && attackerCtrler) attackerCtrler->MoveOnce(v->x, v->y, v->z);
}
void AttackerAnimationEvent::AddAttacker(int index) {
  if (attackerCtrler) attackerCtrler->AddAttacker(index);
}
void AttackerAnimationEvent::GoToAndPlay(std::string label) {
  if (attackerCtrler) attackerCtrler->GoToAndPlay(label);
}
// Takes the same two-label text as the fighter's Fall, through the same helper.
void AttackerAnimationEvent::Fall(std::string fallAndTouch) {
  if (auto parts = FallParts(fallAndTouch); parts && attackerCtrler) attackerCtrler->Fall(parts->first, parts->second);
}
// Both values are read as floats because they share one text, and the type is then cut toward
// zero. "0.5" calls SetTargetGrab(0.5, 1), the 1 coming from the defaults, and "0.5,2.9" calls
// SetTargetGrab(0.5, 2).
void AttackerAnimationEvent::SetTargetGrab(std::string timeAndType) {
  auto parts = Utils::SplitParamsToFloat(timeAndType, ',', std::vector<float>{0, 1});
  if (parts && attackerCtrler) attackerCtrler->SetTargetGrab((*parts)[0], static_cast<int>(std::trunc((*parts)[1])));
}
void AttackerAnimationEvent::EndTargetGrab() {
  if (attackerCtrler) attackerCtrler->EndTargetGrab();
}
// The call may end the object this component sits on, so it should stay the last thing the handler
// does; no member may be touched after it.
void AttackerAnimationEvent::RemoveSelf() {
  if (attackerCtrler) attackerCtrler->RemoveSelf();
}

}  // namespace rift
