#include "engine/ui/ui_query.h"

#include <algorithm>

#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_walk.h"
#include "engine/ui/core/graphic.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/text.h"

namespace rift {

glm::vec2 UiControlInfo::windowCenter() const { return EventSystem::ScreenToWindow(screenRect.center()); }

namespace {

struct Seen {
  Graphic* graphic;
  std::string text;
  Rect rect;
};

// Collects what is actually visible: drawn, not transparent, inside its clip and the screen.
class VisibleVisitor final : public CanvasVisitor {
 public:
  explicit VisibleVisitor(std::vector<Seen>& out) : out_(out) {}
  void OnGraphic(Graphic& g, const Affine2&, const UiClipState& clip, const UiGroupState& group) override {
    Add(g, clip, group);
  }
  void OnMaskBegin(Graphic& g, const Affine2&, const UiClipState& clip, const UiGroupState& group, bool show) override {
    if (show) Add(g, clip, group);
  }
  void OnMaskEnd(Graphic&, const Affine2&, const UiClipState&) override {}

 private:
  void Add(Graphic& g, const UiClipState& clip, const UiGroupState& group) {
    auto* rt = g.rectTransform();
    if (!rt || g.drawColor().a * g.tint().a * group.alpha <= 0.01f) return;
    Rect r = rt->ScreenRect();
    Rect screen{0, 0, static_cast<float>(Canvas::screenSize().x), static_cast<float>(Canvas::screenSize().y)};
    if (clip.scissor) r = r.Intersect(clip.scissorRect);
    r = r.Intersect(screen);
    if (r.width <= 0 || r.height <= 0 || !clip.Contains(r.center())) return;
    auto* text = dynamic_cast<Text*>(&g);
    out_.push_back({&g, text ? text->visibleText() : std::string(), r});
  }
  std::vector<Seen>& out_;
};

std::vector<Seen> SeenGraphics() {
  std::vector<Seen> seen;
  for (Canvas* canvas : Canvas::DrawOrder()) {
    VisibleVisitor visitor(seen);
    WalkCanvas(*canvas, visitor);
  }
  return seen;
}

// Whether the object is named `name`, or, for a name with slashes ("Mode/Right"), whether it and the objects above it
// end with those names.
bool NamedSo(Object* o, std::string_view name) {
  while (o) {
    size_t slash = name.rfind('/');
    std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    if (o->name() != last) return false;
    if (slash == std::string_view::npos) return true;
    name = name.substr(0, slash);
    o = o->parent();
  }
  return false;
}

// The nearest object at or above `o` that a pointer could work.
Object* ControlOf(Object* o) {
  if (Object* c = EventSystem::GetEventHandler<IPointerClickHandler>(o)) return c;
  if (Object* c = EventSystem::GetEventHandler<IPointerDownHandler>(o)) return c;
  if (Object* c = EventSystem::GetEventHandler<IBeginDragHandler>(o)) return c;
  return EventSystem::GetEventHandler<IScrollHandler>(o);
}

}  // namespace

std::vector<std::string> UiQuery::VisibleTexts() {
  std::vector<std::string> out;
  for (auto& s : SeenGraphics())
    if (!s.text.empty()) out.push_back(s.text);
  return out;
}

bool UiQuery::FindControl(std::string_view text, UiControlInfo& out) {
  auto seen = SeenGraphics();
  for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
    Object* o = it->graphic->gameObject();
    bool shows = !it->text.empty() && it->text == text;
    bool named = NamedSo(o, text);
    if (!shows && !named) continue;
    // A label names the control it sits on: the nearest object above it that takes clicks.
    Object* control = EventSystem::GetEventHandler<IPointerClickHandler>(o);
    if (!control) control = EventSystem::GetEventHandler<IPointerDownHandler>(o);
    if (!control) control = o;
    out.object = control;
    out.text = it->text;
    auto* rt = control->GetComponent<RectTransform>();
    out.screenRect = rt ? rt->ScreenRect() : it->rect;
    return true;
  }
  return false;
}

std::vector<UiControlInfo> UiQuery::Controls() {
  auto seen = SeenGraphics();
  std::vector<UiControlInfo> out;
  Rect screen{0, 0, static_cast<float>(Canvas::screenSize().x), static_cast<float>(Canvas::screenSize().y)};
  for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
    Object* control = ControlOf(it->graphic->gameObject());
    if (!control) continue;
    auto known =
        std::find_if(out.begin(), out.end(), [&](const UiControlInfo& c) { return c.object.get() == control; });
    if (known != out.end()) {
      // Labels are drawn after their control's background: the last one seen going down is the first drawn.
      if (!it->text.empty()) known->text = it->text;
      continue;
    }
    auto* rt = control->GetComponent<RectTransform>();
    Rect rect = rt ? rt->ScreenRect().Intersect(screen) : it->rect;
    if (rect.width <= 0 || rect.height <= 0) rect = it->rect;
    out.push_back({Ref<Object>(control), it->text, rect});
  }
  return out;
}

}  // namespace rift
