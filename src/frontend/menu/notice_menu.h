// The notice window: tabs over scrolling pages. The standing pages tell a new player how to play (the keys of both
// players as they are bound now, the moves and assists, the modes); the third page holds the temporary notice of
// the published version file and is hidden while there is none.
#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"
#include "engine/input/key_code.h"

namespace rift {

class ButtonCtrler;
class GameConfig;
class RectMask2D;
class ScrollAndDragCtrler;
class Text;

class NoticeMenu final : public Component {
 public:
  static void Register(Type<NoticeMenu>& type);

  // The page of the temporary notice.
  static constexpr int kTemporaryPage = 2;

  void Awake() override;
  void Start() override;

  void Select(int index);
  void Exit();
  void ExitAnimation();
  void Destroy();

  // A key as the pages write it: its hint name, the arrows as arrows.
  static std::string KeyName(KeyCode code);
  // The keys page: both players' bindings, slot by slot.
  static std::string KeysText(const GameConfig& config);

  Ref<RectMask2D> mask;
  std::vector<Ref<ButtonCtrler>> buttons;
  std::vector<Ref<ScrollAndDragCtrler>> scrollAndDrags;
  Ref<ScrollAndDragCtrler> currentScrollAndDragCtrler;
  Ref<Text> temporaryNoticeText;
  // The text that the keys page fills in.
  Ref<Text> keysText;
  // What grows in and shrinks away (the window's own object when unset).
  Ref<Object> box;

 private:
  void FitPage(ScrollAndDragCtrler& page);
  // Moves the shown tabs together where a hidden one left a gap.
  void CloseUpTabs();
  bool closing_ = false;
};

}  // namespace rift
