/*
 * Leads from the start button to the main menu, loading the role catalogue on the way if it is not
 * there yet. The button calls GoMainMenu, which starts RenderMainMenu; that waits for
 * RenderLoadingPrefab, then destroys the panel and loads the menu.
 */
#include "frontend/start_state.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "foundation/roles/fighter_package.h"
#include "frontend/main_game.h"

namespace rift {

namespace {
constexpr const char* kCataloguePath = "Prefabs/FighterPack";
constexpr float kHeldProgress = 0.9f;
}  // namespace

void StartState::Register(Type<StartState>& type) {
  type.Field("loadingBar", &StartState::loadingBar)
      .Field("loadingBarObj", &StartState::loadingBarObj)
      .Field("button", &StartState::button)
      .Event("GoMainMenu", &StartState::GoMainMenu);
}
RIFT_REGISTER(StartState, Component);

void StartState::Awake() {
  if (Object* bar = loadingBarObj.get()) bar->SetActive(false);
  if (Button* b = button.get()) {
    b->object().SetActive(true);
    b->onClick.AddListener([this] { GoMainMenu(); }, this);
  }
}

void StartState::GoMainMenu() {
  // A second press while the catalogue loads would load it twice.
  if (started_) return;
  // Not reset anywhere here, so one panel starts the sequence once.
  started_ = true;
  StartSequence(RenderMainMenu());
}

Sequence StartState::RenderMainMenu() {
  if (!FighterPackage::I()) co_await RenderLoadingPrefab(kCataloguePath);
  Runtime::Get().Destroy(&object());
  MainGame::LoadMenu();
}

// The path is taken by value because the sequence still needs it after its waits, when a caller's
// string could be gone.
Sequence StartState::RenderLoadingPrefab(std::string path) {
  if (Object* bar = loadingBarObj.get()) bar->SetActive(true);
  if (Button* b = button.get()) b->object().SetActive(false);
  if (path.empty()) {
    Log::Warning("加载预制件异常！");
    co_return;
  }
  auto operation = Resources::LoadAsync<Template>(path);
  Ref<Image> bar = loadingBar;
  // Without a bar image the fill counts as full, so the loop then waits for the load alone.
  auto fill = [bar] { return bar ? bar->fillAmount : 1.0f; };
  for (;;) {
    // Both are needed: a full bar with the load unfinished keeps waiting, and a finished load
    // first gets a frame with its bar full.
    if (fill() >= 1.0f && operation->isDone()) {
      if (Image* image = bar.get()) image->fillAmount = 1;
      // The catalogue keeps itself across scenes and becomes FighterPackage::I().
      if (auto catalogue = std::dynamic_pointer_cast<Template>(operation->result); catalogue && catalogue->root)
        Runtime::Get().Instantiate(*catalogue->root);
      else
        Log::Warning("未能找到指定路径的预制件，请检查路径是否正确：\n{}", path);
      co_return;
    }
    if (Image* image = bar.get()) image->fillAmount = std::min(1.0f, operation->progress() / kHeldProgress);
    co_await WaitFrame{};
  }
}

}  // namespace rift
