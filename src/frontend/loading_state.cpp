/*
 * Carries a scene switch through two sequences that meet at `isLoadFinish`. RenderLoadingScene
 * wipes, shows the screen, preloads the queued templates in turn and then follows the scene load;
 * RenderFinishLoad waits for the flag, wipes again and destroys the screen. The flag is also set
 * where there turns out to be no scene to load, since the ending would otherwise wait for as long
 * as the screen exists. The fill of the bar is more than display: the loop that follows the scene
 * load tests it.
 */
#include "frontend/loading_state.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/core/type.h"
#include "foundation/global_data.h"
#include "foundation/ui/an_transition.h"
#include "foundation/ui/ui_utils_ctrler.h"

namespace rift {

namespace {
constexpr float kWipeSeconds = 0.5f;
// The scene loader reports at most this much while the activation is held.
constexpr float kHeldProgress = 0.9f;

void Wipe() {
  if (AN_Transition* transition = AN_Transition::I()) transition->FadeInBlackBar(kWipeSeconds, true);
}
}  // namespace

void LoadingState::Register(Type<LoadingState>& type) {
  type.Field("bar", &LoadingState::bar)
      .Field("BGSpritePaths", &LoadingState::BGSpritePaths)
      .Field("backGround", &LoadingState::backGround)
      .Field("main", &LoadingState::main);
}
RIFT_REGISTER(LoadingState, Component);

void LoadingState::Awake() {
  SetVisible(false);
  if (BGSpritePaths.empty()) return;
  LoadSprite(BGSpritePaths[Runtime::Get().random.Range(0, static_cast<int>(BGSpritePaths.size()))]);
  if (Image* image = backGround.get()) image->sprite = selectedSprite;
}

void LoadingState::Start() { SetFill(0); }

void LoadingState::SetVisible(bool on) {
  if (RectTransform* rect = main.get()) rect->object().SetActive(on);
}

// A sprite that is not found sets `selectedSprite` to null, while an exception leaves its former
// value. Both are only logged, so the switch goes on without a picture.
void LoadingState::LoadSprite(const std::string& path) {
  try {
    selectedSprite = Resources::Load<Sprite>(path);
    if (selectedSprite)
      Log::Info("[Resources] 加载成功：{}", path);
    else
      Log::Error("[Resources] 加载失败，未找到资源：{}", path);
  } catch (const std::exception& e) {
    Log::Error("[Resources] 异常：{}", e.what());
  }
}

float LoadingState::fillAmount() const { return bar ? bar->fillAmount : 0.0f; }

void LoadingState::SetFill(float amount) {
  if (Image* image = bar.get()) image->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void LoadingState::SetAndLoadAsyncScene(const std::string& name) { StartSequence(RenderLoadingScene(name, nullptr)); }

void LoadingState::SetAsyncScene(std::shared_ptr<SceneLoadOperation> operation) {
  StartSequence(RenderLoadingScene({}, std::move(operation)));
}

// Called with either a name or a running operation, the other being empty or null. Both are taken
// by value, because the sequence goes on long after the call that started it has returned.
Sequence LoadingState::RenderLoadingScene(std::string name, std::shared_ptr<SceneLoadOperation> started) {
  isLoadFinish = false;
  Wipe();
  co_await WaitSeconds{0.2f};
  SetVisible(true);
  // Together with the wait above, this keeps the sequence from starting any load during its first
  // 0.95 seconds.
  co_await WaitSeconds{0.75f};

  // Templates queued by the previous screen (the chosen fighters), one after another.
  if (GlobalData* data = GlobalData::I(); data && !data->loadObjectUrls.empty()) {
    // Iterates over a copy, because the hub or its queue may change while the sequence is
    // suspended between templates. For the same reason the hub is fetched again before the queue
    // is emptied.
    auto queue = data->loadObjectUrls;
    const int count = static_cast<int>(queue.size());
    // The check for an empty queue keeps `count` above zero. Four queued templates give a step of
    // 0.25, so the bar stands at 0.75 after the third.
    const float step = 1.0f / static_cast<float>(count);
    int done = 0;
    Log::Info("正在加载预制件。。。({}/{})", done, count);
    SetFill(0);
    for (auto& [key, path] : queue) {
      co_await RenderLoadingPrefab(path, key);
      // A template that could not be loaded counts as done too, so one bad path does not stop the
      // bar.
      ++done;
      SetFill(step * static_cast<float>(done));
      Log::Info("加载中。。。({}/{})", done, count);
      co_await WaitSeconds{0.1f};
    }
    if (GlobalData* still = GlobalData::I()) still->loadObjectUrls = {};
    Log::Info("加载预制件完成");
  }

  Log::Info("加载场景中。。。");
  if (started) {
    loadingSceneAsync = std::move(started);
  } else if (name.empty()) {
    Log::Warning("加载场景异常！");
    isLoadFinish = true;
    co_return;
  } else {
    sceneName = name;
    loadingSceneAsync = SceneManager::LoadSceneAsync(name);
  }
  SetFill(0);
  if (!loadingSceneAsync) {
    // An unknown scene was already reported by the scene manager; let the screen end instead of hanging.
    isLoadFinish = true;
    co_return;
  }
  loadingSceneAsync->allowSceneActivation = false;
  while (fillAmount() < 1.0f && !loadingSceneAsync->failed()) {
    // While activation is held the progress ends at kHeldProgress, so the division stretches it
    // over the whole bar: 0.45 shows as half and 0.9 as full.
    SetFill(loadingSceneAsync->progress() / kHeldProgress);
    if (fillAmount() >= 1.0f) break;
    co_await WaitFrame{};
  }
  // A failed load arrives here as well: the hold is lifted and the ending released in both cases.
  loadingSceneAsync->allowSceneActivation = true;
  Log::Info("加载场景完成！");
  isLoadFinish = true;
}

Sequence LoadingState::RenderLoadingPrefab(std::string path, std::string key) {
  if (path.empty()) {
    Log::Warning("加载预制件异常！");
    co_return;
  }
  auto operation = Resources::LoadAsync<Template>(path);
  // The lambda refers to the local `operation`, which stays alive in the frame of the suspended
  // sequence.
  co_await WaitUntil{[&operation] { return operation->isDone(); }};
  auto loaded = std::dynamic_pointer_cast<Template>(operation->result);
  if (!loaded) {
    Log::Warning("未能找到指定路径的预制件，请检查路径是否正确：\n{}", path);
    co_return;
  }
  // The hub receives the template's own root under the queued key, not an instance of it.
  if (GlobalData* data = GlobalData::I()) data->loadedObjects[key] = Ref<Object>(loaded->root.get());
}

Sequence LoadingState::RenderFinishLoad(Ref<LoadingState> screen, Ref<UIUtilsCtrler> hub) {
  // The wait also ends when the screen has been destroyed, since nothing would set its flag any
  // more. `picture` then stays empty and no sprite is released below.
  co_await WaitUntil{[&screen] { return !screen || screen->isLoadFinish; }};
  co_await WaitSeconds{0.25f};
  if (GlobalData* data = GlobalData::I()) data->IsLoadState = false;
  Wipe();
  co_await WaitSeconds{0.5f};
  // A new switch may have been accepted meanwhile: it owns `loading` now, and this screen removes only itself.
  if (UIUtilsCtrler* ui = hub.get(); ui && ui->loading == screen) ui->loading = nullptr;
  std::string picture;
  if (LoadingState* self = screen.get()) {
    // The path is copied out before Destroy, so that the release further down needs nothing of the
    // screen.
    if (self->selectedSprite) picture = self->selectedSprite->path();
    Runtime::Get().Destroy(&self->object());
  }
  // The cover outlived the switch that let the last scene's pictures go, and its own full-screen picture would stay
  // through the whole next scene: it goes once the cover is gone.
  co_await WaitFrame{};
  if (!picture.empty()) Resources::Release(picture, typeid(Sprite));
}

}  // namespace rift
