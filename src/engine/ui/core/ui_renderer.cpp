/*
 * Walks canvases, turns what their graphics draw into DrawCommand lists and hands those to the
 * renderer. Build walks one canvas with a DrawVisitor, which appends to the list being built;
 * BuildAll repeats this in the order of Canvas::DrawOrder, and Submit moves the resulting commands
 * on. The list needs its scale factor before the visitor is made, because the visitor reads it
 * once to convert screen pixels to canvas units. Install ties Submit to the animation phase.
 */
#include "engine/ui/core/ui_renderer.h"

#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_walk.h"
#include "engine/ui/core/graphic.h"
#include "engine/ui/core/rect_transform.h"

namespace rift {
namespace {

// Straight alpha to premultiplied: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
glm::vec4 Premultiplied(glm::vec4 c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

class DrawVisitor final : public CanvasVisitor {
 public:
  explicit DrawVisitor(CanvasDrawList& list) : list_(list), toCanvas_(1.0f / list.scaleFactor) {}

  void OnGraphic(Graphic& graphic, const Affine2& toScreen, const UiClipState& clip,
                 const UiGroupState& group) override {
    Emit(graphic, toScreen, clip, group, false);
  }
  void OnMaskBegin(Graphic& mask, const Affine2& toScreen, const UiClipState& clip, const UiGroupState& group,
                   bool show) override {
    // The mask shape raises the stencil to the next depth; then, when shown, it draws like any graphic inside it.
    Emit(mask, toScreen, clip, group, true, clip.stencilDepth + 1);
    if (show) {
      UiClipState inside = clip;
      inside.stencilDepth++;
      Emit(mask, toScreen, inside, group, false);
    }
  }
  void OnMaskEnd(Graphic& mask, const Affine2& toScreen, const UiClipState& clip) override {
    // The shape is taken away again, giving the stencil back to what follows.
    Emit(mask, toScreen, clip, UiGroupState{}, true, clip.stencilDepth + 1, true);
  }

 private:
  void Emit(Graphic& graphic, const Affine2& toScreen, const UiClipState& clip, const UiGroupState& group, bool stencil,
            int stencilRef = 0, bool pop = false) {
    glm::vec4 tint = graphic.drawColor() * graphic.tint();
    tint.a *= group.alpha;
    // A fully transparent graphic is skipped, but a mask shape still goes out, since its stencil
    // depends on the shape and not on the colour.
    if (!stencil && tint.a <= 0.0f) return;
    MeshContext context{AxisScale(toScreen)};
    mesh_.Clear();
    graphic.PopulateMesh(mesh_, context);
    if (mesh_.vertices.empty()) return;
    DrawCommand cmd;
    cmd.hold = graphic.mainTexture();
    cmd.texture = cmd.hold.get();
    cmd.writesStencil = stencil;
    cmd.popsStencil = pop;
    // A stencil write carries the depth it raises to or takes away, 1 for a mask at depth 0; a
    // visible draw carries the depth it sits in.
    cmd.clip.stencilRef = stencil ? stencilRef : clip.stencilDepth;
    if (clip.scissor) {
      Rect r = clip.scissorRect;
      cmd.clip.scissor = true;
      cmd.clip.rect = glm::vec4(r.x, r.y, r.width, r.height) * toCanvas_;
    }
    cmd.vertices.reserve(mesh_.vertices.size());
    // The bounds start inverted, so the first vertex sets both corners.
    glm::vec2 lo(1e30f), hi(-1e30f);
    cmd.opaque = !stencil && graphic.opaqueMesh();
    for (const Vertex& v : mesh_.vertices) {
      // At a scale factor of 2, screen pixel 300 lands at canvas unit 150.
      glm::vec2 p = Apply(toScreen, v.position) * toCanvas_;
      lo = glm::min(lo, p), hi = glm::max(hi, p);
      cmd.vertices.push_back(Vertex{p, v.uv, Premultiplied(v.color * tint)});
      // One vertex below full alpha is enough to make the whole command not opaque.
      cmd.opaque = cmd.opaque && cmd.vertices.back().color.a >= 1.0f;
    }
    // Whatever the scissor cuts away entirely is not sent at all (long scrolling lists).
    if (clip.scissor && !stencil &&
        !Rect::MinMax(lo, hi).Overlaps(Rect{cmd.clip.rect.x, cmd.clip.rect.y, cmd.clip.rect.z, cmd.clip.rect.w}))
      return;
    list_.commands.push_back(std::move(cmd));
  }

  CanvasDrawList& list_;
  float toCanvas_;
  UiMesh mesh_;
};

}  // namespace

CanvasDrawList UiRenderer::Build(Canvas& canvas) {
  CanvasDrawList list;
  canvas.UpdateRootTransform();
  // Scale, size and camera come from the root, while the sorting order stays the canvas's own, so
  // a nested canvas may sort differently from its root.
  Canvas* root = canvas.isRootCanvas() ? &canvas : RootCanvasOf(canvas.object());
  list.sortingOrder = canvas.sortingOrder;
  list.scaleFactor = root->scaleFactor();
  list.size = root->size();
  list.camera = root->drawingCamera();
  DrawVisitor visitor(list);
  WalkCanvas(canvas, visitor);
  return list;
}

void UiRenderer::Install() {
  // The address of this static identifies the hook, so calling Install again replaces the hook
  // instead of submitting everything twice a frame.
  static const int key = 0;
  Runtime& runtime = Runtime::Get();
  runtime.RemovePhaseHooks(&key);
  runtime.AddPhaseHook(
      Phase::Animation, [] { Submit(); }, &key);
}

void UiRenderer::Submit() {
  Renderer* renderer = Renderer::Get();
  if (!renderer || !renderer->drawing()) return;
  for (CanvasDrawList& list : BuildAll())
    for (DrawCommand& cmd : list.commands) renderer->SubmitScreen(std::move(cmd), list.size, nullptr, list.camera);
}

std::vector<CanvasDrawList> UiRenderer::BuildAll() {
  std::vector<CanvasDrawList> out;
  for (Canvas* c : Canvas::DrawOrder()) out.push_back(Build(*c));
  return out;
}

}  // namespace rift
