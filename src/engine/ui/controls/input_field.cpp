/*
 * Edits one line of UTF-8 text from pointer, key and input method events. The caret and the anchor
 * are character positions in `text`, equal when nothing is selected, and become byte offsets where
 * the string is cut. Edits change `text` first, then Refresh hands the label its escaped form with
 * any composition at the caret, and LateUpdate places the caret and selection overlays on the
 * label. Focus comes through OnSelect and ends in DeactivateInputField, which releases the input
 * method and sends onEndEdit.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rich_text.h"
#include "engine/ui/graphics/text.h"

namespace rift {

void InputField::Register(Type<InputField>& type) {
  type.Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("text", &InputField::text)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("contentType", &InputField::contentType)
      .Field("readOnly", &InputField::readOnly)
      .Field("caretColor", &InputField::caretColor)
      .Field("selectionColor", &InputField::selectionColor)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Event("ActivateInputField", &InputField::ActivateInputField)
      .Event("DeactivateInputField", &InputField::DeactivateInputField);
}
RIFT_REGISTER(InputField, Selectable);

// Counts the bytes that start a character: continuation bytes have the form 10xxxxxx, so "é" (C3
// A9) counts once.
int Utf8::Length(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// In "éa" character 1 starts at byte 2, since the continuation byte A9 is passed over without
// counting.
size_t Utf8::Offset(const std::string& s, int index) {
  size_t i = 0;
  for (int n = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (n++ == index) return i;
  }
  return s.size();
}

namespace {

constexpr float kBlinkPeriod = 1.0f;
constexpr float kCaretWidth = 2.5f;

// The zero anchors make the overlay's position count from the field's lower-left corner, which is
// what LateUpdate computes. It is no raycast target, so it doesn't take presses meant for the
// field.
Image* MakeOverlay(Object& field, const char* name) {
  Object* o = Runtime::Get().CreateObject(name, &field);
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.0f);
  auto* image = o->AddComponent<Image>();
  image->raycastTarget = false;
  o->SetActive(false);
  return image;
}

}  // namespace

void InputField::Awake() {
  Selectable::Awake();
  caret_ = anchor_ = Utf8::Length(text);
  Refresh();
}

// Sends onValueChanged even when the new text equals the old, unlike Insert, which compares first.
void InputField::SetText(std::string value) {
  SetTextWithoutNotify(std::move(value));
  onValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotify(std::string value) {
  // Cutting at a character's byte offset keeps a multi-byte character whole: with a limit of 2,
  // "né!" is cut at byte 3 and leaves "né".
  if (characterLimit > 0 && Utf8::Length(value) > characterLimit) value.resize(Utf8::Offset(value, characterLimit));
  text = std::move(value);
  int length = Utf8::Length(text);
  caret_ = std::min(caret_, length);
  anchor_ = std::min(anchor_, length);
  Refresh();
}

void InputField::SetCaret(int position, bool extendSelection) {
  caret_ = std::clamp(position, 0, Utf8::Length(text));
  if (!extendSelection) anchor_ = caret_;
  // Restarting the blink shows the caret at once after a move.
  blinkStart_ = Runtime::Get().time.unscaledTime;
  Refresh();
}

void InputField::SelectAll() {
  anchor_ = 0;
  caret_ = Utf8::Length(text);
  Refresh();
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  // Focus puts the caret after the text; a press then moves it under the pointer.
  caret_ = anchor_ = Utf8::Length(text);
  blinkStart_ = Runtime::Get().time.unscaledTime;
  if (auto& focus = EventSystem::current().textInputFocus; focus && !readOnly)
    if (auto* rt = GetComponent<RectTransform>()) focus(true, rt->ScreenRect());
  Refresh();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before anything is called out to: a nested call, from a listener or through
  // OnDeselect, then returns at once and onEndEdit isn't sent twice.
  focused_ = false;
  composition_.clear();
  anchor_ = caret_;
  if (auto& focus = EventSystem::current().textInputFocus) focus(false, Rect{});
  Refresh();
  onEndEdit.Invoke(text);
  if (EventSystem::current().currentSelectedGameObject() == gameObject())
    EventSystem::current().SetSelectedGameObject(nullptr);
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

int InputField::CaretFromPointer(const PointerEventData& e) const {
  Text* label = textComponent.get();
  if (!label || !label->rectTransform()) return caret_;
  RectTransform* rt = label->rectTransform();
  glm::vec2 local;
  if (!rt->ScreenToLocal(e.position, local)) return caret_;
  Rect r = rt->rect();
  glm::vec2 scale = AxisScale(rt->LocalToScreen());
  float s = std::max({scale.x, scale.y, 1e-3f});
  TextStyle style = label->StyleAt(scale);
  style.markup = RichText::Escape(Shown(text));
  // Local units grow upwards, while the text box counts pixels down from its top-left. With r.x =
  // -100, r.y = -20, height 40 and s = 2, the point (-90, 10) becomes (20, 20).
  glm::vec2 boxPoint = glm::vec2(local.x - r.x, r.y + r.height - local.y) * s;
  int byte = TextRaster::IndexAt(style, boxPoint);
  std::string shown = Shown(text);
  // The byte index belongs to the shown string, where a password's bullets take three bytes each;
  // counting characters gives a position that holds for `text` as well.
  return Utf8::Length(shown.substr(0, static_cast<size_t>(byte)));
}

void InputField::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  // Selecting must come before SetCaret: OnSelect moves the caret to the end and would undo the
  // placing.
  EventSystem::current().SetSelectedGameObject(gameObject());
  // While composing, the caret stays put, as the composition is drawn and committed there.
  if (composition_.empty()) SetCaret(CaretFromPointer(e), false);
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.clickCount >= 2) SelectAll();
}

void InputField::OnDrag(PointerEventData& e) {
  if (focused_ && composition_.empty()) SetCaret(CaretFromPointer(e), true);
}

std::string InputField::Filter(const std::string& input) const {
  std::string out;
  for (size_t i = 0; i < input.size();) {
    size_t next = Utf8::Offset(input.substr(i), 1) + i;
    std::string ch = input.substr(i, next - i);
    i = next;
    if (ch == "\n" || ch == "\r" || ch == "\t") continue;  // one line only
    unsigned char c = static_cast<unsigned char>(ch[0]);
    bool digit = ch.size() == 1 && c >= '0' && c <= '9';
    bool letter = ch.size() == 1 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    switch (contentType) {
      case ContentType::IntegerNumber:
        // A minus passes only as the first character: the caret at 0, nothing accepted yet from
        // this input and no minus in the text. "--5" typed into an empty field gives "-5".
        if (!digit && !(ch == "-" && caret_ == 0 && out.empty() && text.find('-') == std::string::npos)) continue;
        break;
      case ContentType::DecimalNumber:
        if (!digit && ch != "." && ch != "-") continue;
        break;
      case ContentType::Alphanumeric:
        if (!digit && !letter) continue;
        break;
      default:
        break;
    }
    out += ch;
  }
  return out;
}

// Neither refreshes nor notifies; Insert and OnKey do both after it.
void InputField::DeleteSelection() {
  int lo = std::min(caret_, anchor_), hi = std::max(caret_, anchor_);
  if (lo == hi) return;
  size_t a = Utf8::Offset(text, lo), b = Utf8::Offset(text, hi);
  text.erase(a, b - a);
  caret_ = anchor_ = lo;
}

void InputField::Insert(const std::string& input) {
  if (readOnly) return;
  std::string filtered = Filter(input);
  // Kept from before the deletion, so replacing a selection with the same text sends no event.
  std::string before = text;
  DeleteSelection();
  if (characterLimit > 0) {
    // Room is counted after the selection is gone. With a limit of 5 and "cd" selected in "abcd",
    // typing "wxyz" finds room for 3 and gives "abwxy", caret at 5.
    int room = characterLimit - Utf8::Length(text);
    if (room <= 0)
      filtered.clear();
    else if (Utf8::Length(filtered) > room)
      filtered.resize(Utf8::Offset(filtered, room));
  }
  text.insert(Utf8::Offset(text, caret_), filtered);
  caret_ += Utf8::Length(filtered);
  anchor_ = caret_;
  blinkStart_ = Runtime::Get().time.unscaledTime;
  Refresh();
  if (text != before) onValueChanged.Invoke(text);
}

void InputField::OnTextInput(const std::string& input) {
  if (!focused_) return;
  composition_.clear();  // a commit ends the composition
  Insert(input);
}

void InputField::OnTextEditing(const std::string& composition, int cursor) {
  if (!focused_ || readOnly) return;
  composition_ = composition;
  // The cursor is a character position inside the composition; LateUpdate uses it to put the caret
  // there. `text` and any selection stay untouched until OnTextInput.
  compositionCursor_ = std::clamp(cursor, 0, Utf8::Length(composition));
  Refresh();
}

void InputField::OnKey(KeyEventData& e) {
  if (!focused_) return;
  e.Use();
  // While the input method composes, keys are its own.
  if (!composition_.empty()) return;
  int length = Utf8::Length(text);
  bool hasSelection = caret_ != anchor_;
  std::string before = text;
  switch (e.key) {
    case UiKey::Backspace:
      if (readOnly) break;
      // Backspace without a selection selects the character before the caret and deletes that, so
      // one routine does both.
      if (!hasSelection && caret_ > 0) anchor_ = caret_ - 1;
      DeleteSelection();
      break;
    case UiKey::Delete:
      if (readOnly) break;
      if (!hasSelection && caret_ < length) anchor_ = caret_ + 1;
      DeleteSelection();
      break;
    case UiKey::Left:
      // With a selection and no shift the arrow only collapses it: caret 4 and anchor 1 go to 1 on
      // Left and to 4 on Right. At the ends of the text SetCaret clamps the step.
      SetCaret(!e.shift && hasSelection ? std::min(caret_, anchor_) : caret_ - 1, e.shift);
      break;
    case UiKey::Right:
      SetCaret(!e.shift && hasSelection ? std::max(caret_, anchor_) : caret_ + 1, e.shift);
      break;
    case UiKey::Home:
      SetCaret(0, e.shift);
      break;
    case UiKey::End:
      SetCaret(length, e.shift);
      break;
    case UiKey::A:
      if (e.control) SelectAll();
      break;
    case UiKey::C:
    case UiKey::X:
      // A password is not copied to the clipboard. Cutting from a read-only field copies and keeps
      // the text.
      if (e.control && hasSelection && contentType != ContentType::Password) {
        int lo = std::min(caret_, anchor_), hi = std::max(caret_, anchor_);
        size_t a = Utf8::Offset(text, lo), b = Utf8::Offset(text, hi);
        if (auto& set = EventSystem::current().setClipboard) set(text.substr(a, b - a));
        if (e.key == UiKey::X && !readOnly) DeleteSelection();
      }
      break;
    case UiKey::V:
      if (e.control)
        if (auto& get = EventSystem::current().getClipboard) Insert(get());
      break;
    case UiKey::Enter:
    case UiKey::Escape:
      DeactivateInputField();
      return;
    default:
      e.used = false;
      break;
  }
  Refresh();
  if (text != before) onValueChanged.Invoke(text);
}

std::string InputField::Shown(const std::string& part) const {
  if (contentType != ContentType::Password) return part;
  std::string dots;
  // One bullet for each character keeps character positions the same in `text` and on screen; byte
  // offsets differ.
  for (int i = Utf8::Length(part); i > 0; --i) dots += "•";
  return dots;
}

void InputField::Refresh() {
  Text* label = textComponent.get();
  bool composing = focused_ && !composition_.empty();
  if (Graphic* hint = placeholder.get()) hint->gameObject()->SetActive(text.empty() && !composing);
  if (!label) return;
  size_t at = Utf8::Offset(text, caret_);
  std::string before = Shown(text.substr(0, at)), after = Shown(text.substr(at));
  if (composing) {
    // The composition sits at the caret, underlined, until the input method commits it.
    label->SetMarkupOverride(RichText::Escape(before) + "<u>" + RichText::Escape(composition_) + "</u>" +
                             RichText::Escape(after));
  } else {
    label->SetMarkupOverride(RichText::Escape(before + after));
  }
  label->text = Shown(text);
}

void InputField::LateUpdate() {
  Text* label = textComponent.get();
  if (!caretImage_) caretImage_ = MakeOverlay(object(), "Caret");
  if (!selectionImage_) selectionImage_ = MakeOverlay(object(), "Selection");
  Image* caret = caretImage_.get();
  Image* selection = selectionImage_.get();
  bool show = focused_ && label && label->rectTransform() && !readOnly;
  double now = Runtime::Get().time.unscaledTime;
  // Visible for the first half of each period: 2.3 s after blinkStart_ gives 0.3 and shows, 2.7 s
  // gives 0.7 and hides.
  bool blinkOn = std::fmod(now - blinkStart_, kBlinkPeriod) < kBlinkPeriod * 0.5;
  if (!show) {
    caret->gameObject()->SetActive(false);
    selection->gameObject()->SetActive(false);
    return;
  }
  RectTransform* labelRect = label->rectTransform();
  RectTransform* fieldRect = GetComponent<RectTransform>();
  glm::vec2 scale = AxisScale(labelRect->LocalToScreen());
  // The floor keeps toField from dividing by zero when the label is scaled to nothing.
  float s = std::max({scale.x, scale.y, 1e-3f});
  TextStyle style = label->StyleAt(scale);
  size_t at = Utf8::Offset(text, caret_);
  std::string shownBefore = Shown(text.substr(0, at));
  std::string compositionPart = composition_.substr(0, Utf8::Offset(composition_, compositionCursor_));
  style.markup =
      RichText::Escape(shownBefore) + RichText::Escape(composition_) + RichText::Escape(Shown(text.substr(at)));
  Rect labelBox = labelRect->rect();
  // Box pixels (y down from the label's top-left) to the field's local units.
  auto toField = [&](glm::vec2 boxPixels) {
    glm::vec2 labelLocal(labelBox.x + boxPixels.x / s, labelBox.y + labelBox.height - boxPixels.y / s);
    // Climbs from the label to the field, putting each ancestor's matrix on the left, so the label
    // may sit several objects deep.
    Affine2 labelToField = labelRect->LocalToParent();
    for (Object* o = label->gameObject()->parent(); o && o != gameObject(); o = o->parent())
      labelToField = UiLocalMatrix(*o) * labelToField;
    glm::vec2 p = Apply(labelToField, labelLocal);
    Rect fr = fieldRect ? fieldRect->rect() : Rect{};
    return p - fr.min();  // the overlays are anchored at the field's lower-left corner
  };
  // The index is in bytes of the shown text without escapes: a password "abc" with the caret at 2
  // gives 6.
  TextCaret c = TextRaster::CaretAt(style, static_cast<int>(shownBefore.size() + compositionPart.size()));
  glm::vec2 top = toField(c.top), bottom = toField(c.top + glm::vec2(0, c.height));
  auto* caretRect = caret->rectTransform();
  caretRect->pivot = {0.5f, 0.0f};
  caretRect->anchoredPosition = bottom;
  caretRect->sizeDelta = {kCaretWidth, top.y - bottom.y};
  caret->color = caretColor;
  caret->gameObject()->SetActive(blinkOn && caret_ == anchor_);
  caret->gameObject()->SetAsLastSibling();

  // The ends are measured from `text` alone while the style's markup holds the composition too, so
  // offsets past the caret would be wrong during one.
  if (caret_ != anchor_ && composition_.empty()) {
    int lo = std::min(caret_, anchor_), hi = std::max(caret_, anchor_);
    TextCaret a = TextRaster::CaretAt(style, static_cast<int>(Shown(text.substr(0, Utf8::Offset(text, lo))).size()));
    TextCaret b = TextRaster::CaretAt(style, static_cast<int>(Shown(text.substr(0, Utf8::Offset(text, hi))).size()));
    // One rectangle, from the bottom of the lower end to the top of the higher one; it relies on
    // both being on the same line.
    glm::vec2 p0 = toField(a.top + glm::vec2(0, a.height)), p1 = toField(b.top);
    auto* selRect = selection->rectTransform();
    selRect->pivot = glm::vec2(0.0f);
    selRect->anchoredPosition = glm::min(p0, p1);
    selRect->sizeDelta = glm::abs(p1 - p0);
    selection->color = selectionColor;
    selection->gameObject()->SetActive(true);
    // Behind the text, in front of the field's background.
    selection->gameObject()->SetSiblingIndex(0);
  } else {
    selection->gameObject()->SetActive(false);
  }
}

}  // namespace rift
