/*
 * Instantiates the templates of the start-up folder, then loads the start scene. Boot fixes that
 * order, so the objects the templates create are there before the scene load is asked for.
 */
#include "frontend/game_startup.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"

namespace rift {

int GameStartup::BeforeFirstScene(const std::string& firstScene) {
  // The effect-recording scene runs alone, without the services of the game.
  if (firstScene == "EffectRecordScene") return 0;
  int made = 0;
  for (const std::string& path : Resources::List(kInitializeFolder, typeid(Template))) {
    auto tmpl = Resources::Load<Template>(path);
    // A template that does not load or has no root is logged and skipped, so the returned count
    // covers only those created.
    if (!tmpl || !tmpl->root) {
      Log::Error("无法加载启动模板：{}", path);
      continue;
    }
    Runtime::Get().Instantiate(*tmpl->root);
    ++made;
  }
  return made;
}

void GameStartup::Boot() {
  const std::string first = SceneManager::StartSceneName();
  BeforeFirstScene(first);
  SceneManager::LoadScene(first);
}

}  // namespace rift
