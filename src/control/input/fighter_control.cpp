#include "control/input/fighter_control.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "fighter/fighter_main.h"

namespace rift {

RIFT_REGISTER(FighterControl, Component);

void FighterControl::Register(Type<FighterControl>& type) {
  type.Field("isPlayer", &FighterControl::isPlayer).Field("isAllowControl", &FighterControl::isAllowControl);
}

FighterMain* FighterControl::Main() const { return GetComponent<FighterMain>(); }

// ---- Trigger boxes ----

void FighterControl::OnInstantiatedFighterObject() {
  FighterMain* main = Main();
  Object* character = main ? main->FighterObject.get() : nullptr;
  if (!character) return;
  Object* holder = character->Find("AIRect");
  if (!holder) holder = Runtime::Get().CreateObject("AIRect", character);
  AIRect_ExternalTrans = holder;
}

void FighterControl::SetControlType(bool isPlayerControl) {
  isPlayer = isPlayerControl;
  UpdateAIRect();
}

void FighterControl::SetAIRectsByTransform(Object* holder) {
  if (!holder) return;
  AIRectTrans = holder;
  std::vector<FighterAIRect*> found;
  holder->GetComponentsInChildren(found, true);
  AIRects.clear();
  for (FighterAIRect* rect : found) {
    rect->owner = Main();
    AIRects.emplace_back(rect);
  }
}

Object* FighterControl::AddAIRect(const FighterAIRect* rect) {
  Object* holder = AIRect_ExternalTrans.get();
  if (!holder) {
    Log::Warning("人物未创建AIRect");
    return nullptr;
  }
  if (!rect) return nullptr;
  Object* copy = Runtime::Get().Instantiate(rect->object(), holder);
  copy->SetActive(true);
  FighterAIRect* added = copy->GetComponent<FighterAIRect>();
  added->owner = Main();
  AIRects.emplace_back(added);
  return copy;
}

void FighterControl::RemoveAIRect(std::string_view name) {
  std::erase_if(AIRects, [name](const Ref<FighterAIRect>& rect) {
    if (!rect) return true;
    if (rect->object().name() != name) return false;
    Runtime::Get().Destroy(&rect->object());
    return true;
  });
}

void FighterControl::EnableAIRect(bool on) {
  for (const Ref<FighterAIRect>& rect : AIRects)
    if (rect)
      if (BoxCollider* box = rect->box()) box->SetColliderEnabled(on);
}

FighterAIRect* FighterControl::GetAIRect(std::string_view name) const {
  for (const Ref<FighterAIRect>& rect : AIRects)
    if (rect && rect->object().name() == name) return rect.get();
  return nullptr;
}

FighterAIRect* FighterControl::GetAIRectByType(SkillAttackType type) const {
  for (const Ref<FighterAIRect>& rect : AIRects)
    if (rect && rect->IsHasAttackType(type)) return rect.get();
  return nullptr;
}

}  // namespace rift
