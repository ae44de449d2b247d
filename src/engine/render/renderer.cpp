#include "engine/render/renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <epoxy/gl.h>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/app/window.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/material.h"
#include "engine/render/post_pipeline.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer_component.h"
#include "engine/render/shader.h"
#include "engine/render/sorting_group.h"
#include "engine/render/texture.h"

namespace rift {
namespace {

Renderer* current = nullptr;

// One level of a world command's sort path: its sorting group's key, or the command's own at the last level.
struct SortKey {
  int layer = 0;
  int order = 0;
  float depth = 0;
  int tiebreak = 0;  // collection order: of the group's first member, or of the command
};

constexpr int kMaxSortLevels = 4;

struct WorldItem {
  DrawCommand command;
  int objectLayer = 0;
  std::array<SortKey, kMaxSortLevels> path;
  int levels = 1;
};

bool DrawsBefore(const WorldItem& a, const WorldItem& b) {
  int n = std::min(a.levels, b.levels);
  for (int i = 0; i < n; ++i) {
    const SortKey& x = a.path[i];
    const SortKey& y = b.path[i];
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.order != y.order) return x.order < y.order;
    if (x.depth != y.depth) return x.depth > y.depth;  // farther (larger z) first
    if (x.tiebreak != y.tiebreak) return x.tiebreak < y.tiebreak;
  }
  return a.levels < b.levels;
}

struct ScreenItem {
  DrawCommand command;
  glm::vec2 canvasSize;
  std::shared_ptr<RenderTexture> target;
  const Camera* camera = nullptr;  // drawn right after this camera's world instead of in the screen pass
};

void ApplyBlend(BlendMode mode) {
  // Every colour is premultiplied, so "over" is (1, 1 - src alpha) and the others follow from it.
  switch (mode) {
    case BlendMode::Alpha:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glBlendFunc(GL_ONE, GL_ONE);
      break;
    case BlendMode::Multiply:
      glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Screen:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
      break;
  }
}

bool SameClip(const Clip& a, const Clip& b) {
  return a.scissor == b.scissor && (!a.scissor || a.rect == b.rect) && a.stencilRef == b.stencilRef;
}

// Whether a pass draws or tests a stencil mask.
bool Masks(const std::vector<const DrawCommand*>& pass) {
  return std::any_of(pass.begin(), pass.end(),
                     [](const DrawCommand* c) { return c->writesStencil || c->clip.stencilRef > 0; });
}

// Where a pass draws: a render texture's plain framebuffer, or its one with a stencil for a pass that masks; else the
// window's own.
GLuint PassFramebuffer(RenderTexture* target, bool masked) {
  if (!target) return 0;
  return masked ? target->maskFramebuffer() : target->framebuffer();
}

bool SameBatch(const DrawCommand& a, const DrawCommand& b) {
  return a.texture == b.texture && a.material == b.material && a.properties == b.properties && a.blend == b.blend &&
         a.opaque == b.opaque && SameClip(a.clip, b.clip) && !a.writesStencil && !b.writesStencil;
}

// Whether a screen command is one opaque rectangle over the whole of its canvas: a loading cover or a screen's
// background, which hides everything drawn to the screen before it.
bool CoversCanvas(const ScreenItem& item) {
  const DrawCommand& c = item.command;
  if (item.target || !c.opaque || c.writesStencil || c.clip.stencilRef || c.clip.scissor || c.material ||
      c.properties || c.blend != BlendMode::Alpha || c.vertices.size() != 6)
    return false;
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (const Vertex& v : c.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
  // Two triangles whose corners are the corners of their bounds: an upright rectangle.
  for (const Vertex& v : c.vertices)
    if ((v.position.x != lo.x && v.position.x != hi.x) || (v.position.y != lo.y && v.position.y != hi.y)) return false;
  return lo.x <= 0.0f && lo.y <= 0.0f && hi.x >= item.canvasSize.x && hi.y >= item.canvasSize.y;
}

// The last screen command that covers the whole screen, if any.
std::optional<size_t> LastCover(const std::vector<ScreenItem>& screen) {
  for (size_t i = screen.size(); i-- > 0;)
    if (CoversCanvas(screen[i])) return i;
  return std::nullopt;
}

// A command not drawn because something hides it: its picture may give its copy back soon.
void Hidden(const DrawCommand& command) {
  if (command.texture) command.texture->LetGoSoon();
}

}  // namespace

glm::u8vec4 FrameImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

bool FrameImage::SavePng(const std::string& path) const {
  if (width == 0 || height == 0) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) Log::Error("无法保存截图 {}: {}", path, IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

struct Renderer::Impl {
  GLuint vao = 0;
  GLuint vbo = 0;
  size_t vboCapacity = 0;
  std::shared_ptr<Texture> white;
  std::vector<WorldItem> world;
  std::vector<ScreenItem> screen;
  std::vector<Camera*> cameras;
  std::vector<RendererComponent*> renderers;
  std::vector<DrawCommand> collected;
  std::vector<Vertex> vertices;
  std::string screenshotPath;
  // Under the offscreen driver the window's own surface keeps its first size, so the frame is drawn here instead,
  // at the size the window claims. On a processor rasteriser a real window's frame is drawn here too and copied to
  // the window once finished: the window's surface has a stencil, which keeps the rasteriser off its cheap 8-bit
  // path, and this texture has none.
  std::shared_ptr<RenderTexture> offscreenFrame;
  std::unique_ptr<PostPipeline> post;
  std::shared_ptr<Material> mask;

  const Material* MaskMaterial() {
    if (!mask || !mask->shader() || !mask->shader()->isCurrent()) mask = Material::Create("Sprite:ALPHA_CLIP");
    return mask ? mask.get() : Material::Default().get();
  }

  // Whether the frame is drawn into offscreenFrame rather than into the window's own surface.
  static bool OwnFrame(const Window& window) { return window.offscreen() || Gpu::Software(); }

  // The render texture the frame is drawn into in place of the window's own surface, or null to draw there.
  RenderTexture* ScreenTarget(const Window& window) {
    if (!OwnFrame(window)) return nullptr;
    glm::ivec2 size = window.drawableSize();
    if (!offscreenFrame || offscreenFrame->width() != size.x || offscreenFrame->height() != size.y)
      offscreenFrame = RenderTexture::Create(size.x, size.y);
    return offscreenFrame.get();
  }

  void Gather(Object& object) {
    if (!object.activeSelf()) return;
    for (auto& c : object.components()) {
      if (!c->enabled() || !Object::Alive(c.get())) continue;
      if (auto* camera = dynamic_cast<Camera*>(c.get())) cameras.push_back(camera);
      if (auto* renderer = dynamic_cast<RendererComponent*>(c.get())) renderers.push_back(renderer);
    }
    for (auto& child : object.children()) Gather(*child);
  }
};

Renderer::Renderer(Window& window) : window_(window), impl_(std::make_unique<Impl>()) {
  if (current) Log::Error("已经有一个渲染器");
  impl_->post = std::make_unique<PostPipeline>(*this);
  current = this;
  if (Gpu::Available()) {
    glGenVertexArrays(1, &impl_->vao);
    glGenBuffers(1, &impl_->vbo);
    glBindVertexArray(impl_->vao);
    glBindBuffer(GL_ARRAY_BUFFER, impl_->vbo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    const uint8_t white[4] = {255, 255, 255, 255};
    impl_->white = Texture::FromPixels(1, 1, white);
    Gpu::CheckError("Renderer");
  }
  if (Runtime::Exists())
    Runtime::Get().AddPhaseHook(
        Phase::Draw, [this] { RenderFrame(); }, this);
}

Renderer::~Renderer() {
  if (Runtime::Exists()) Runtime::Get().RemovePhaseHooks(this);
  if (Gpu::Available()) {
    glDeleteBuffers(1, &impl_->vbo);
    glDeleteVertexArrays(1, &impl_->vao);
  }
  if (current == this) current = nullptr;
}

Renderer* Renderer::Get() { return current; }

PostPipeline& Renderer::post() const { return *impl_->post; }

bool Renderer::drawing() const { return Gpu::Available() && !window_.headless(); }

void Renderer::SubmitWorld(DrawCommand command, int objectLayer) {
  if (!drawing()) return;
  WorldItem item;
  item.command = std::move(command);
  item.objectLayer = objectLayer;
  impl_->world.push_back(std::move(item));
}

void Renderer::SubmitScreen(DrawCommand command, glm::vec2 canvasSize, const std::shared_ptr<RenderTexture>& target,
                            const Camera* camera) {
  if (!drawing()) return;
  impl_->screen.push_back(ScreenItem{std::move(command), canvasSize, camera ? nullptr : target, camera});
}

void Renderer::RequestScreenshot(std::string path) { impl_->screenshotPath = std::move(path); }

void Renderer::Finish() {
  if (drawing()) glFinish();
}

void Renderer::RenderFrame() {
  Impl& m = *impl_;
  stats_ = {};
  m.post->BeginFrame();
  if (!drawing()) {
    m.world.clear();
    m.screen.clear();
    return;
  }

  // World: ask every live renderer for its triangles, then give each command its sort path.
  m.cameras.clear();
  m.renderers.clear();
  if (Runtime::Exists()) {
    Runtime& rt = Runtime::Get();
    for (Scene* scene : {&rt.activeScene(), &rt.persistentScene()})
      for (auto& root : scene->roots()) m.Gather(*root);
  }
  std::vector<WorldItem> items = std::move(m.world);
  m.world.clear();
  for (size_t i = 0; i < items.size(); ++i) {
    items[i].path[0] = {items[i].command.sortingLayer, items[i].command.sortingOrder, items[i].command.depth,
                        static_cast<int>(i)};
  }
  std::vector<std::pair<const SortingGroup*, int>> groupTiebreaks;
  for (RendererComponent* r : m.renderers) {
    m.collected.clear();
    r->Collect(m.collected);
    if (m.collected.empty()) continue;
    // The chain of sorting groups above the renderer, outermost first.
    std::array<const SortingGroup*, kMaxSortLevels - 1> groups{};
    int groupCount = 0;
    for (const Object* o = r->gameObject(); o; o = o->parent()) {
      const SortingGroup* g = SortingGroup::Of(*o);
      if (!g) break;
      if (groupCount < kMaxSortLevels - 1) {
        // Shift inner ones down so the outermost ends at index 0.
        for (int k = groupCount; k > 0; --k) groups[k] = groups[k - 1];
        groups[0] = g;
        ++groupCount;
      }
      o = g->gameObject();
    }
    for (DrawCommand& command : m.collected) {
      WorldItem item;
      item.objectLayer = r->object().layer;
      for (int k = 0; k < groupCount; ++k) {
        const SortingGroup* g = groups[k];
        int tiebreak = static_cast<int>(items.size());
        auto it = std::find_if(groupTiebreaks.begin(), groupTiebreaks.end(), [g](auto& p) { return p.first == g; });
        if (it == groupTiebreaks.end())
          groupTiebreaks.emplace_back(g, tiebreak);
        else
          tiebreak = it->second;
        item.path[k] = {g->sortingLayer(), g->sortingOrder, g->object().WorldPosition().z, tiebreak};
      }
      item.path[groupCount] = {command.sortingLayer, command.sortingOrder, command.depth,
                               static_cast<int>(items.size())};
      item.levels = groupCount + 1;
      item.command = std::move(command);
      items.push_back(std::move(item));
    }
  }
  std::stable_sort(items.begin(), items.end(), DrawsBefore);
  stats_.commands = static_cast<int>(items.size());

  glBindVertexArray(m.vao);
  glEnable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);

  std::stable_sort(m.cameras.begin(), m.cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  glm::ivec2 drawable = window_.drawableSize();
  RenderTexture* screenTarget = m.ScreenTarget(window_);
  GLuint screenFramebuffer = screenTarget ? screenTarget->framebuffer() : 0;
  if (m.cameras.empty() ||
      std::none_of(m.cameras.begin(), m.cameras.end(), [](Camera* c) { return !c->targetTexture; })) {
    // Nothing covers the screen: start from black rather than last frame's leftovers.
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawable.x, drawable.y);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  std::vector<const DrawCommand*> pass;
  // Screen pass: runs of commands that share a canvas and a target, each with its own projection; `through` picks
  // the commands drawn through that camera, none for the pass after every camera.
  auto drawScreen = [&](const Camera* through, size_t firstSeen) {
    for (size_t i = 0; i < m.screen.size();) {
      if (m.screen[i].camera != through) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < m.screen.size() && m.screen[end].camera == through &&
             m.screen[end].canvasSize == m.screen[i].canvasSize && m.screen[end].target == m.screen[i].target)
        ++end;
      const ScreenItem& first = m.screen[i];
      glm::ivec2 size = first.target ? glm::ivec2(first.target->width(), first.target->height()) : drawable;
      if (!first.target || first.target->isCreated()) {
        std::vector<const DrawCommand*> run;
        for (size_t k = i; k < end; ++k) {
          if (!first.target && k < firstSeen)
            Hidden(m.screen[k].command);
          else
            run.push_back(&m.screen[k].command);
        }
        glBindFramebuffer(GL_FRAMEBUFFER,
                          PassFramebuffer(first.target ? first.target.get() : screenTarget, Masks(run)));
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glm::vec2 canvas = glm::max(first.canvasSize, glm::vec2(1.0f));
        glm::mat4 projection = glm::ortho(0.0f, canvas.x, 0.0f, canvas.y, -1.0f, 1.0f);
        DrawCommands(run, projection, {0, 0, size.x, size.y}, glm::vec2(size) / canvas);
      }
      i = end;
    }
  };
  // What a full-screen opaque picture of the screen pass hides is not drawn: the cameras that draw to the screen,
  // and the screen commands before it (a scene left behind a loading cover, a menu behind a screen's background).
  const std::optional<size_t> cover = LastCover(m.screen);
  const size_t firstSeen = cover.value_or(0);
  // A screen command drawn through a camera that draws nothing to the screen this frame (or under a cover) falls
  // back to the pass after every camera.
  for (ScreenItem& item : m.screen)
    if (item.camera && (cover || std::none_of(m.cameras.begin(), m.cameras.end(), [&](Camera* c) {
                          return c == item.camera && !c->targetTexture && c->PixelRect().z > 0 && c->PixelRect().w > 0;
                        })))
      item.camera = nullptr;
  for (Camera* camera : m.cameras) {
    if (camera->targetTexture && !camera->targetTexture->isCreated()) continue;
    pass.clear();
    for (const WorldItem& item : items)
      if (camera->cullingMask & (1u << (item.objectLayer & 31))) pass.push_back(&item.command);
    if (cover && !camera->targetTexture) {
      for (const DrawCommand* c : pass) Hidden(*c);
      continue;
    }
    glm::ivec4 viewport = camera->PixelRect();
    if (viewport.z <= 0 || viewport.w <= 0) continue;
    ++stats_.cameras;
    RenderTexture* targetTexture = camera->targetTexture ? camera->targetTexture.get() : screenTarget;
    GLuint target = targetTexture ? targetTexture->framebuffer() : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, PassFramebuffer(targetTexture, Masks(pass)));
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    glClearStencil(0);
    GLbitfield clear = GL_STENCIL_BUFFER_BIT;
    if (camera->clearFlags == CameraClear::Color) {
      glm::vec4 c = camera->backgroundColor;
      glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
      clear |= GL_COLOR_BUFFER_BIT;
    }
    glClear(clear);
    glDisable(GL_SCISSOR_TEST);
    DrawCommands(pass, camera->ViewProjection(), viewport, glm::vec2(1.0f));
    if (!camera->targetTexture) drawScreen(camera, 0);
    if (camera->postProcessing) {
      const Texture* view = camera->targetTexture                        ? camera->targetTexture.get()
                            : target == screenFramebuffer && target != 0 ? m.offscreenFrame.get()
                                                                         : nullptr;
      m.post->Apply(*camera, target, viewport, view);
    }
  }

  drawScreen(nullptr, firstSeen);
  m.screen.clear();
  if (screenTarget && !window_.offscreen()) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screenTarget->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, screenTarget->width(), screenTarget->height(), 0, 0, drawable.x, drawable.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Gpu::CheckError("Renderer::RenderFrame");
  Texture::ReleaseIdle();

  if (!m.screenshotPath.empty()) {
    SavePng(m.screenshotPath);
    m.screenshotPath.clear();
  }
  if (present) window_.Present();
}

void Renderer::DrawCommands(const std::vector<const DrawCommand*>& commands, const glm::mat4& viewProjection,
                            glm::ivec4 viewport, glm::vec2 clipScale) {
  if (!drawing() || commands.empty()) return;
  Impl& m = *impl_;

  // One upload for the whole pass, then one draw call per run of commands that share their state.
  m.vertices.clear();
  for (const DrawCommand* c : commands) m.vertices.insert(m.vertices.end(), c->vertices.begin(), c->vertices.end());
  if (m.vertices.empty()) return;
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  size_t bytes = m.vertices.size() * sizeof(Vertex);
  if (bytes > m.vboCapacity) {
    m.vboCapacity = std::max(bytes, m.vboCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vboCapacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), m.vertices.data());
  stats_.vertices += static_cast<int>(m.vertices.size());

  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  float time = Runtime::Exists() ? static_cast<float>(Runtime::Get().time.time) : 0.0f;
  float realTime = Runtime::Exists() ? static_cast<float>(Runtime::Get().time.unscaledTime) : 0.0f;
  const Material* defaultMaterial = Material::Default().get();

  size_t first = 0;
  for (size_t i = 0; i < commands.size();) {
    size_t end = i + 1;
    size_t count = commands[i]->vertices.size();
    while (end < commands.size() && SameBatch(*commands[i], *commands[end])) count += commands[end++]->vertices.size();
    const DrawCommand& c = *commands[i];
    size_t start = first;
    first += count;
    i = end;
    if (count == 0) continue;

    const Material* material = c.material ? c.material : defaultMaterial;
    // A mask drawn with the plain sprite material takes the shape of its picture's visible pixels.
    if (c.writesStencil && material == defaultMaterial) material = m.MaskMaterial();
    const Shader* shader = material && material->shader() ? material->shader().get() : nullptr;
    if (!shader || !shader->isCurrent()) continue;
    glUseProgram(shader->program());
    if (auto* u = shader->FindUniform("uViewProjection"))
      glUniformMatrix4fv(u->location, 1, GL_FALSE, glm::value_ptr(viewProjection));
    if (auto* u = shader->FindUniform("_Time")) glUniform4f(u->location, time, realTime, 0, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, c.texture && c.texture->glId() ? c.texture->glId() : m.white->glId());
    if (auto* u = shader->FindUniform("_MainTex")) glUniform1i(u->location, 0);
    int unit = 1;
    if (auto* u = shader->FindUniform("_GrabTexture")) {
      // A copy of what is drawn so far behind this command, for materials that bend or blur it.
      GLint framebuffer = 0;
      glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
      const Texture* grab = m.post->Grab(static_cast<unsigned>(framebuffer), viewport);
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, grab && grab->glId() ? grab->glId() : m.white->glId());
      glUniform1i(u->location, unit++);
      glActiveTexture(GL_TEXTURE0);
      if (auto* size = shader->FindUniform("_GrabTexture_TexelSize"))
        glUniform4f(size->location, 1.0f / viewport.z, 1.0f / viewport.w, viewport.z, viewport.w);
      glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    }
    auto upload = [&](const MaterialProperties& values) {
      for (const auto& v : values.values()) {
        const Shader::Uniform* u = shader->UniformOf(v.id);
        if (!u) continue;
        switch (u->type) {
          case GL_FLOAT:
            glUniform1f(u->location, v.vector.x);
            break;
          case GL_FLOAT_VEC2:
            glUniform2f(u->location, v.vector.x, v.vector.y);
            break;
          case GL_FLOAT_VEC3:
            glUniform3f(u->location, v.vector.x, v.vector.y, v.vector.z);
            break;
          case GL_FLOAT_VEC4:
            glUniform4fv(u->location, 1, glm::value_ptr(v.vector));
            break;
          case GL_INT:
          case GL_BOOL:
            glUniform1i(u->location, static_cast<int>(v.vector.x));
            break;
          case GL_SAMPLER_2D:
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, v.texture && v.texture->glId() ? v.texture->glId() : m.white->glId());
            glUniform1i(u->location, unit++);
            glActiveTexture(GL_TEXTURE0);
            break;
          default:
            break;
        }
      }
    };
    upload(*material);
    if (c.properties) upload(*c.properties);

    ApplyBlend(c.blend);
    if (c.opaque && !c.writesStencil)
      glDisable(GL_BLEND);
    else
      glEnable(GL_BLEND);
    if (c.clip.scissor) {
      glEnable(GL_SCISSOR_TEST);
      glm::vec4 r = c.clip.rect * glm::vec4(clipScale, clipScale);
      glm::ivec2 min = glm::round(glm::vec2(r.x, r.y)) + glm::vec2(viewport.x, viewport.y);
      glm::ivec2 size = glm::max(glm::round(glm::vec2(r.z, r.w)), glm::vec2(0.0f));
      glScissor(min.x, min.y, size.x, size.y);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    if (c.writesStencil) {
      glEnable(GL_STENCIL_TEST);
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      if (c.popsStencil) {
        glStencilFunc(GL_EQUAL, c.clip.stencilRef, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
      } else {
        glStencilFunc(GL_EQUAL, std::max(0, c.clip.stencilRef - 1), 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
      }
    } else if (c.clip.stencilRef > 0) {
      glEnable(GL_STENCIL_TEST);
      glStencilFunc(GL_EQUAL, c.clip.stencilRef, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
      glDisable(GL_STENCIL_TEST);
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start), static_cast<GLsizei>(count));
    ++stats_.drawCalls;
    if (c.writesStencil) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }
  glEnable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
}

FrameImage Renderer::ReadPixels() const {
  FrameImage image;
  if (!drawing()) return image;
  glm::ivec2 size = window_.drawableSize();
  const RenderTexture* frame = Impl::OwnFrame(window_) ? impl_->offscreenFrame.get() : nullptr;
  if (Impl::OwnFrame(window_)) {
    if (!frame) return image;
    size = {frame->width(), frame->height()};
  }
  image.width = size.x;
  image.height = size.y;
  std::vector<uint8_t> rows(static_cast<size_t>(size.x) * size.y * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, frame ? frame->framebuffer() : 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  image.rgba.resize(rows.size());
  size_t row = static_cast<size_t>(size.x) * 4;
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(rows.data() + row * (size.y - 1 - y), row, image.rgba.data() + row * y);
    // The screen is opaque whatever alpha the drawing left behind.
    for (size_t x = 3; x < row; x += 4) image.rgba[row * y + x] = 255;
  }
  return image;
}

}  // namespace rift
