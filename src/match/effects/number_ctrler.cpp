/*
 * Gives a pop-up its digits, its place over a fighter and its clip, and returns it to its pool at
 * the end. Each kind's Initial stores its pool first, lets the shared NumberCtrler::Initial choose
 * the row, position and digit pictures, then starts its own clip. Rows are worked out afresh from
 * the sibling pop-ups under the same parent, so no separate list of live numbers is kept. Destroy
 * is virtual, so the shared code also ends a pop-up through its kind's pool.
 */
#include "match/effects/number_ctrler.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/body/base_fighter.h"
#include "foundation/utils.h"

namespace rift {

RIFT_REGISTER(NumberCtrler, Component);
RIFT_REGISTER(NumberCtrler_Hit, NumberCtrler);
RIFT_REGISTER(NumberCtrler_Crit, NumberCtrler);
RIFT_REGISTER(NumberCtrler_Heal, NumberCtrler);
RIFT_REGISTER(NumberPool_Hit, Component);
RIFT_REGISTER(NumberPool_Crit, Component);
RIFT_REGISTER(NumberPool_Heal, Component);

// Falls back to the fighter's own object when it has no drawn child.
glm::vec3 FighterDrawnPosition(const BaseFighter& fighter) {
  const Object* drawn = fighter.fighterTransform();
  return (drawn ? *drawn : fighter.object()).WorldPosition();
}

void NumberCtrler::Register(Type<NumberCtrler>& type) {
  // The event takes a pointer to a virtual method, so the clip reaches the Destroy of the pop-up's
  // own kind.
  type.Field("SPNumber", &NumberCtrler::SPNumber)
      .Field("numbersTranform", &NumberCtrler::numbersTranform)
      .Field("posOffset", &NumberCtrler::posOffset)
      .Event("Destroy", &NumberCtrler::Destroy);
}

// A negative number shows nothing and ends the pop-up at once. The row must be chosen before
// CorrectPos, which adds stackOffset, and InitSpriteRenderer must run before the digits are
// switched on, because it switches them off.
void NumberCtrler::Initial(BaseFighter* target, int Num) {
  if (Num < 0) {
    Destroy();
    return;
  }
  fighter = target;
  number = std::min(Num, kLargestShown);
  std::string digits = std::to_string(number);
  // Fewer digits shift the holder further left: one digit gives (1 - 7) * 0.4 = -2.4, seven give
  // 0.
  posOffset = (static_cast<float>(digits.size()) - 7) * 0.4f;
  stackRow = FreeStackRow();
  // Odd rows lean one way and even rows the other, so stacked numbers also step apart sideways.
  float side = stackRow == 0 ? 0.0f : (stackRow % 2 == 1 ? 1.0f : -1.0f);
  // Row 1 is shifted by (0.55, 1.05), row 2 by (-0.55, 2.1) and row 3 by (0.55, 3.15).
  stackOffset = {side * kStackStep.x, static_cast<float>(stackRow) * kStackStep.y};
  shownAt = Runtime::Get().time.time;
  CorrectPos();
  InitSpriteRenderer();
  for (size_t i = 0; i < digits.size() && i < SPRender.size(); ++i) {
    SpriteRenderer* r = SPRender[i].get();
    if (!r) continue;
    // Digits are read from the end because renderer 0 is the ones: 305 puts 5 in "One", 0 in "Two"
    // and 3 in "Three".
    int digit = digits[digits.size() - 1 - i] - '0';
    r->SetEnabled(true);
    if (static_cast<size_t>(digit) < SPNumber.size()) r->sprite = SPNumber[static_cast<size_t>(digit)];
  }
}

// Once the fighter is gone the number stays where it last was.
void NumberCtrler::CorrectPos() {
  if (BaseFighter* f = fighter.get()) {
    glm::vec3 p = FighterDrawnPosition(*f);
    object().SetWorldPosition({p.x + posOffset + stackOffset.x, p.y + stackOffset.y, 0});
  }
}

int NumberCtrler::FreeStackRow() const {
  const Object* parent = object().parent();
  if (!parent || !fighter) return 0;
  double now = Runtime::Get().time.time;
  bool taken[kStackRows] = {};
  for (const auto& child : parent->children()) {
    // Inactive pop-ups hold no row, whatever row and time they still carry from their last use.
    if (child.get() == &object() || !child->activeSelf()) continue;
    const NumberCtrler* other = child->GetComponent<NumberCtrler>();
    if (!other || other->fighter.get() != fighter.get() || other->shownAt < 0) continue;
    if (now - other->shownAt < kStackSeconds) taken[other->stackRow % kStackRows] = true;
  }
  for (int row = 0; row < kStackRows; ++row)
    if (!taken[row]) return row;
  // Every row is fresh: the chain starts again at the bottom.
  return 0;
}

// Rebuilds the digit list with the digits switched off, so a reused pop-up shows none of its
// former number. A missing child still adds an empty entry, which keeps index i on the same
// decimal place.
void NumberCtrler::InitSpriteRenderer() {
  static constexpr const char* kNames[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven"};
  Object& holder = numbersTranform ? *numbersTranform : object();
  SPRender.clear();
  for (const char* name : kNames) {
    Object* child = holder.Find(name);
    SpriteRenderer* r = child ? child->GetComponent<SpriteRenderer>() : nullptr;
    if (r) r->SetEnabled(false);
    SPRender.emplace_back(r);
  }
}

void NumberCtrler::Destroy() { Runtime::Get().Destroy(gameObject()); }

void NumberCtrler::FixedUpdate() {
  if (isFollowing && fighter) CorrectPos();
}

void NumberCtrler::PlayState(const char* label) {
  if (Animator* a = GetComponent<Animator>()) a->Play(label, 0, true);
}

namespace {

// Back to its pool, or gone when the pop-up has none.
template <typename Pool, typename Number>
void ReleaseTo(Pool* owner, Number* number) {
  if (owner) {
    owner->Release(number);
  } else {
    // The qualified call bypasses the override; a plain Destroy() would come straight back here
    // without end.
    number->NumberCtrler::Destroy();
  }
}

}  // namespace

void NumberCtrler_Hit::Initial(NumberPool_Hit* owner, BaseFighter* target, int Num) {
  // Set before the shared Initial, which may call Destroy and then needs the pool.
  pool = owner;
  isFollowing = false;
  NumberCtrler::Initial(target, Num);
  PlayState("hit");
}

void NumberCtrler_Hit::Destroy() { ReleaseTo(pool.get(), this); }

void NumberCtrler_Crit::Register(Type<NumberCtrler_Crit>& type) {
  type.Field("backGroundSprites", &NumberCtrler_Crit::backGroundSprites)
      .Field("backGroundRenderer", &NumberCtrler_Crit::backGroundRenderer);
}

void NumberCtrler_Crit::Initial(NumberPool_Crit* owner, BaseFighter* target, int Num) {
  pool = owner;
  isFollowing = false;
  NumberCtrler::Initial(target, Num);
  PlayState("crit");
  std::shared_ptr<Sprite> back = Utils::RandomVoice(backGroundSprites);
  if (SpriteRenderer* r = backGroundRenderer.get()) {
    glm::vec3& p = r->object().localPosition;
    // Uses the number as capped by the shared Initial, so it must come after it. One digit puts
    // the background at x 1.25, four at 0.5 and seven at -0.25.
    p.x = static_cast<float>(std::to_string(number).size()) * -0.25f + 1.5f;
    if (back) r->sprite = back;
  }
}

void NumberCtrler_Crit::Destroy() { ReleaseTo(pool.get(), this); }

void NumberCtrler_Heal::Initial(NumberPool_Heal* owner, BaseFighter* target, int Num) {
  pool = owner;
  NumberCtrler::Initial(target, Num);
  PlayState("heal");
  // From here FixedUpdate moves the number along with its fighter; hits and crits stay where they
  // appeared.
  isFollowing = true;
}

void NumberCtrler_Heal::Destroy() { ReleaseTo(pool.get(), this); }

template <typename T>
void NumberPool<T>::Setup(const char* path, int capacity, int maxKept) {
  Object* templ = Utils::LoadPrefab(path);
  this->Initialize(templ ? templ->GetComponent<T>() : nullptr, capacity, maxKept);
}

// The body of Setup is visible only here, so each kind the header's Awake methods use must be
// instantiated here.
template class NumberPool<NumberCtrler_Hit>;
template class NumberPool<NumberCtrler_Crit>;
template class NumberPool<NumberCtrler_Heal>;

}  // namespace rift
