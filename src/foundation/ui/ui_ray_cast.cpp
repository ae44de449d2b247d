/*
 * Passes pointer events on in two ways: RaycastThrough finds a handler under the pointer, and
 * InvokeObjEvent addresses the controls remembered in selectObjs. Press, potential drag and drag
 * begin fill that list; drag, drag end and release read it. EndPoint empties it and clears
 * isDragging when a drag or a click is over.
 */
#include "foundation/ui/ui_ray_cast.h"

#include "engine/ui/core/rect_transform.h"

namespace rift {

void UIRayCast::Register(Type<UIRayCast>& type) { type.Event("EndPoint", &UIRayCast::EndPoint); }
RIFT_REGISTER(UIRayCast, Component);

RectTransform* UIRayCast::rectTransform() const { return object().GetComponent<RectTransform>(); }

// Accepts the null that RaycastThrough returns on a miss. One control often takes both the press
// and the drag, and a duplicate entry would deliver each later event to it twice.
void UIRayCast::AddInvokeObj(Object* obj) {
  if (!obj) return;
  for (auto& ref : selectObjs)
    if (ref.get() == obj) return;
  selectObjs.emplace_back(obj);
}

void UIRayCast::EndPoint() {
  isDragging = false;
  selectObjs.clear();
}

void UIRayCast::OnPointerDown(PointerEventData& e) {
  AddInvokeObj(RaycastThrough<IPointerDownHandler>(e, [&](IPointerDownHandler& h) { h.OnPointerDown(e); }));
}

void UIRayCast::OnInitializePotentialDrag(PointerEventData& e) {
  AddInvokeObj(RaycastThrough<IInitializePotentialDragHandler>(
      e, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); }));
}

void UIRayCast::OnBeginDrag(PointerEventData& e) {
  AddInvokeObj(RaycastThrough<IBeginDragHandler>(e, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); }));
  isDragging = true;
}

void UIRayCast::OnDrag(PointerEventData& e) {
  InvokeObjEvent<IDragHandler>([&](IDragHandler& h) { h.OnDrag(e); });
}

void UIRayCast::OnEndDrag(PointerEventData& e) {
  // The controls are told before EndPoint empties the list they are read from.
  InvokeObjEvent<IEndDragHandler>([&](IEndDragHandler& h) { h.OnEndDrag(e); });
  EndPoint();
}

void UIRayCast::OnPointerUp(PointerEventData& e) {
  // The control under the pointer now, and the ones that took the press (a control still under it hears both).
  RaycastThrough<IPointerUpHandler>(e, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  // The list stays filled, because a drag end that comes after the release still needs it.
  InvokeObjEvent<IPointerUpHandler>([&](IPointerUpHandler& h) { h.OnPointerUp(e); });
}

void UIRayCast::OnPointerClick(PointerEventData& e) {
  // The release that ends a drag is no click for the controls below.
  if (isDragging) return;
  RaycastThrough<IPointerClickHandler>(e, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  // A press without a drag gets no OnEndDrag, so the list is emptied here.
  EndPoint();
}

void UIRayCast::OnPointerEnter(PointerEventData& e) {
  RaycastThrough<IPointerEnterHandler>(e, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void UIRayCast::OnPointerExit(PointerEventData& e) {
  RaycastThrough<IPointerExitHandler>(e, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
}

void UIRayCast::OnPointerMove(PointerEventData& e) {
  RaycastThrough<IPointerMoveHandler>(e, [&](IPointerMoveHandler& h) { h.OnPointerMove(e); });
}

}  // namespace rift
