// A label: a string with rich-text tags, laid out by Pango in the rectangle and drawn from a cached picture.
//
// The picture is made at the label's on-screen pixel size, so text stays crisp on any window, and it is made
// again only when something that shapes it changes (text, font, size, colour, box, effects, scale).
#pragma once
#include <memory>
#include <string>

#include "engine/ui/core/graphic.h"
#include "engine/ui/graphics/text_raster.h"

namespace rift {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
 public:
  static void Register(Type<Text>& type);

  std::string text;
  // A font family as the system knows it, optionally with a weight: "Smiley Sans", "Noto Sans CJK SC Medium".
  // Characters the font lacks come from a fallback font.
  std::string font = "Noto Sans CJK SC Medium";
  float fontSize = 28;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;
  bool richText = true;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  // Ink outline in canvas units, and its colour.
  float outlineWidth = 0;
  glm::vec4 outlineColor{0.08f, 0.06f, 0.14f, 1.0f};
  // Drop shadow: offset in canvas units (y up) and colour; a transparent colour means none.
  glm::vec2 shadowOffset{2.0f, -2.0f};
  glm::vec4 shadowColor{0, 0, 0, 0};
  // Extra weight as a fraction of the font size (headings use a little).
  float thicken = 0;

  void SetText(std::string value) { text = std::move(value); }
  // Markup prepared by a control (an input field's text with its composition underlined); used instead of
  // `text` while set.
  void SetMarkupOverride(std::string markup) { markupOverride_ = std::move(markup), hasOverride_ = true; }
  void ClearMarkupOverride() { markupOverride_.clear(), hasOverride_ = false; }
  // What a player reads: the text without its tags.
  std::string visibleText() const;

  void PopulateMesh(UiMesh& mesh, const MeshContext& context) override;
  std::shared_ptr<const Texture> mainTexture() const override;
  glm::vec4 drawColor() const override { return {1.0f, 1.0f, 1.0f, color.a}; }
  glm::vec2 preferredSize() const override;
  // The height the text needs when wrapped at `width` canvas units.
  float PreferredHeightFor(float width) const;
  // The style the text would be drawn with at a pixel scale (also used by input fields to place the caret).
  TextStyle StyleAt(glm::vec2 pixelScale) const;
  // The drawn picture after the last mesh build (null before).
  const TextRender* currentRender() const { return render_.get(); }

 private:
  std::shared_ptr<TextRender> render_;
  std::string markupOverride_;
  bool hasOverride_ = false;
  float renderScale_ = 1.0f;
};

}  // namespace rift
