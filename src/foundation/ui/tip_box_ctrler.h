// The yes/no dialog of the game ("是否退出游戏？") and its one-button notices. The hub creates it; the caller adds the
// buttons. Once it starts closing it ignores every further click, so a double click cannot run its action twice.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class Button;
class ButtonCtrler;
class Template;
class Text;

class TipBoxCtrler final : public Component {
 public:
  static void Register(Type<TipBoxCtrler>& type);

  void Awake() override;

  // `call` runs on confirm (may be empty: a notice). With `isAllowCancel` a "取消" button closes the box; with
  // `isAllowUseAirButton` a click outside the dialog closes it (and, without cancel, confirms it).
  void InitialTipBoxButton(std::function<void()> call, bool isAllowCancel = true, bool isAllowUseAirButton = true);
  ButtonCtrler* CreatButton(glm::vec2 pos);
  void Destroy();
  // Gone without shrinking away: for a question whose answer opens a window in its place.
  void DestroyAtOnce();
  // Escape answers as the box's way out does: its cancel button, else a click outside it. A box that can only be
  // confirmed keeps the key, so that no window beneath it closes.
  void Escape();
  bool isClosing() const { return closing_; }

  // Set on the template.
  std::shared_ptr<Template> buttonTemplate;
  Ref<Text> textMesh;
  // Made by InitialTipBoxButton.
  Ref<ButtonCtrler> confirmButton;
  Ref<ButtonCtrler> cancelButton;
  Ref<Button> airButton;

 private:
  Sequence RenderDestroy();
  // Wraps an action so that it does nothing once the box is closing.
  std::function<void()> Guard(std::function<void()> action);

  bool closing_ = false;
};

}  // namespace rift
