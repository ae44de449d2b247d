// The start panel: its button loads the role catalogue with a bar (once per run) and goes on to the main menu.
#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class Button;
class Image;

class StartState final : public Component {
 public:
  static void Register(Type<StartState>& type);

  void Awake() override;

  void GoMainMenu();
  Sequence RenderLoadingPrefab(std::string path);

  Ref<Image> loadingBar;
  Ref<Object> loadingBarObj;
  Ref<Button> button;

 private:
  Sequence RenderMainMenu();
  bool started_ = false;
};

}  // namespace rift
