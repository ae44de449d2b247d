/*
 * Registers the two clipping components; of them only Mask has a field to expose.
 */
#include "engine/ui/graphics/mask.h"

namespace rift {

void Mask::Register(Type<Mask>& type) { type.Field("showMaskGraphic", &Mask::showMaskGraphic); }
RIFT_REGISTER(Mask, Component);

void RectMask2D::Register(Type<RectMask2D>&) {}
RIFT_REGISTER(RectMask2D, Component);

}  // namespace rift
