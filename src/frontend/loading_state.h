// The loading screen of every scene switch: covers the switch with the black-bar wipe, shows a random background and
// a bar of true progress while it preloads the queued templates and loads the scene, holds the new scene until the
// bar is full, and goes once the new scene's controller reports itself through UIUtilsCtrler::FinishLoad.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class Image;
class RectTransform;
class Sprite;
class SceneLoadOperation;
class UIUtilsCtrler;

class LoadingState final : public Component {
 public:
  static void Register(Type<LoadingState>& type);

  void Awake() override;
  void Start() override;

  // Starts the whole load for a scene by name.
  void SetAndLoadAsyncScene(const std::string& sceneName);
  // The same for a scene load that was started elsewhere; the screen follows it.
  void SetAsyncScene(std::shared_ptr<SceneLoadOperation> operation);
  void SetVisible(bool on);
  void LoadSprite(const std::string& path);
  // The ending: waits for the load to be released, uncovers the screen and removes it. Run by the hub, so that it
  // goes on while this screen is being destroyed.
  static Sequence RenderFinishLoad(Ref<LoadingState> screen, Ref<UIUtilsCtrler> hub);

  float fillAmount() const;

  // Set on the template.
  Ref<Image> bar;
  std::vector<std::string> BGSpritePaths;
  Ref<Image> backGround;
  Ref<RectTransform> main;
  // Run-time state.
  std::string sceneName;
  std::shared_ptr<SceneLoadOperation> loadingSceneAsync;
  std::shared_ptr<Sprite> selectedSprite;
  bool isLoadFinish = false;
  // Set once FinishLoad has started the ending, so that a second report does not end the screen twice.
  bool isFinishing = false;

 private:
  Sequence RenderLoadingScene(std::string name, std::shared_ptr<SceneLoadOperation> started);
  Sequence RenderLoadingPrefab(std::string path, std::string key);
  void SetFill(float amount);
};

}  // namespace rift
