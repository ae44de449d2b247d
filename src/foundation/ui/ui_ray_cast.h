// A layer over other controls that catches pointer events and hands them on to the controls underneath, so an
// overlay (the select screen keeps one above everything) blocks nothing. A control that took a press or a drag is
// remembered, and the rest of that gesture reaches it even once the pointer has left it.
#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/ui/events/event_system.h"

namespace rift {

class RectTransform;

class UIRayCast final : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerMoveHandler,
                        public IInitializePotentialDragHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
 public:
  static void Register(Type<UIRayCast>& type);

  void OnDrag(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerMove(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;

  // Sends the event to the first control under the pointer, below this layer, that handles it; returns that control.
  template <typename H, typename F>
  Object* RaycastThrough(PointerEventData& e, F&& send);
  // Sends the event to every remembered control that still exists.
  template <typename H, typename F>
  void InvokeObjEvent(F&& send);
  void AddInvokeObj(Object* obj);
  void EndPoint();
  RectTransform* rectTransform() const;

  bool isDragging = false;
  std::vector<Ref<Object>> selectObjs;
};

template <typename H, typename F>
Object* UIRayCast::RaycastThrough(PointerEventData& e, F&& send) {
  for (const RaycastResult& hit : EventSystem::RaycastAll(e.position)) {
    Object* under = hit.object.get();
    if (!under || under == &object()) continue;
    Object* handler = EventSystem::GetEventHandler<H>(under);
    if (!handler || handler == &object()) continue;
    EventSystem::Execute<H>(handler, send);
    return handler;
  }
  return nullptr;
}

template <typename H, typename F>
void UIRayCast::InvokeObjEvent(F&& send) {
  // A copy: a handler may end the gesture and empty the list.
  auto remembered = selectObjs;
  for (auto& ref : remembered)
    if (Object* o = ref.get()) EventSystem::Execute<H>(o, send);
}

}  // namespace rift
