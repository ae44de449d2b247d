/*
 * Fills a portrait panel from a fighter's data or from loose values, and prepares the content
 * already placed in it when the "Initial" event is raised. The fighter overload only unpacks the
 * data; the other one writes picture, tint, name and affix, then sizes the picture. Both routes
 * disable the image when it has no sprite and hide the name block when the name is empty.
 */
#include "foundation/ui/frames/portrait_ui_ctrler.h"

#include "engine/render/render_fields.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/ui_utils.h"

namespace rift {

void PortraitUICtrler::Register(Type<PortraitUICtrler>& type) {
  type.Field("id", &PortraitUICtrler::id)
      .Field("face", &PortraitUICtrler::face)
      .Field("nameTrans", &PortraitUICtrler::nameTrans)
      .Field("nameText", &PortraitUICtrler::nameText)
      .Field("nameText1", &PortraitUICtrler::nameText1)
      .Field("superColor", &PortraitUICtrler::superColor)
      .Event("Initial", &PortraitUICtrler::Initial);
}
RIFT_REGISTER(PortraitUICtrler, Component);

void PortraitUICtrler::Initial() {
  if (Image* picture = face.get()) {
    picture->SetNativeSize();
    picture->SetEnabled(picture->sprite != nullptr);  // an empty picture would show as a blank card
  }
  if (Text* name = nameText.get(); name && nameTrans) nameTrans->object().SetActive(!name->text.empty());
  if (id != "P2") return;
  // Negating x mirrors the block about its anchor: 120 becomes -120.
  if (RectTransform* block = nameTrans.get()) block->anchoredPosition.x = -block->anchoredPosition.x;
  if (Text* affix = nameText1.get())
    if (auto* rect = affix->rectTransform()) rect->anchoredPosition.x = -rect->anchoredPosition.x;
}

void PortraitUICtrler::RenderPort(FighterData* fighterData) {
  // Without a fighter the panel keeps what it showed before.
  if (!fighterData) return;
  RenderPort(fighterData->Portrait, fighterData->isSuper, fighterData->GetName("."), fighterData->affix);
}

void PortraitUICtrler::RenderPort(std::shared_ptr<Sprite> picture, bool isSuper, const std::string& text,
                                  const std::string& text1) {
  Image* image = face.get();
  if (image) {
    if (picture) image->sprite = std::move(picture);
    // The tint follows the fighter; how strongly the picture shows is the panel's own.
    const float alpha = image->color.a;
    image->color = isSuper ? superColor : glm::vec4(1);
    // Either tint brings its own alpha, so the saved one goes back last: a picture at 0.5 stays at
    // 0.5.
    image->color.a = alpha;
    image->SetEnabled(image->sprite != nullptr);
  }
  if (Text* name = nameText.get()) name->text = text;
  if (RectTransform* block = nameTrans.get()) block->object().SetActive(!text.empty());
  // An empty affix clears the label instead of leaving a bare pair of brackets.
  if (Text* affix = nameText1.get()) affix->text = text1.empty() ? "" : "﹃" + text1 + "﹄";
  if (image) {
    // The size is read from the sprite, so this must follow its assignment above; the width
    // correction then starts from the new picture's proportions.
    image->SetNativeSize();
    UIUtils::CorrectSizeByX(image->rectTransform(), kPortraitWidth);
  }
}

}  // namespace rift
