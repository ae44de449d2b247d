// A one-line text field: focus by click, a blinking caret, selection, typing, the input method's composition
// shown underlined while it is typed, paste from the clipboard and a character limit.
#pragma once
#include <string>

#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/ui_event.h"

namespace rift {

class Text;
class Image;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IDragHandler,
                   public IKeyHandler,
                   public ITextInputHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
  static void Register(Type<InputField>& type);

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;  // shown while the field is empty and not being typed in
  std::string text;
  int characterLimit = 0;  // characters, 0 for none
  ContentType contentType = ContentType::Standard;
  bool readOnly = false;
  glm::vec4 caretColor{0.96f, 0.95f, 1.0f, 1.0f};
  glm::vec4 selectionColor{0.42f, 0.37f, 0.66f, 0.75f};
  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

  // Replaces the text (cut to the limit) and tells the listeners.
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);
  bool isFocused() const { return focused_; }
  void ActivateInputField() { Select(); }
  void DeactivateInputField();
  // The input method's text being composed, empty when none.
  const std::string& composition() const { return composition_; }
  // Caret and selection as character positions in `text`.
  int caretPosition() const { return caret_; }
  int selectionAnchor() const { return anchor_; }
  void SetCaret(int position, bool extendSelection = false);
  void SelectAll();

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnKey(KeyEventData& e) override;
  void OnTextInput(const std::string& input) override;
  void OnTextEditing(const std::string& composition, int cursor) override;

 private:
  void Insert(const std::string& input);
  void DeleteSelection();
  std::string Filter(const std::string& input) const;
  int CaretFromPointer(const PointerEventData& e) const;
  void Refresh();
  std::string Shown(const std::string& part) const;

  bool focused_ = false;
  int caret_ = 0;
  int anchor_ = 0;
  std::string composition_;
  int compositionCursor_ = 0;
  double blinkStart_ = 0;
  Ref<Image> caretImage_;
  Ref<Image> selectionImage_;
};

namespace Utf8 {
int Length(const std::string& s);
// The byte offset of character `index` (the end when past it).
size_t Offset(const std::string& s, int index);
}  // namespace Utf8

}  // namespace rift
