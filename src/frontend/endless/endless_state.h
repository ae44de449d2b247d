// The endless hub: the challenge card "鸣人的试炼" with the player's best wave, the challenge's description and its
// start, and the way back to the main menu.
#pragma once
#include <functional>
#include <string>

#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "foundation/singleton.h"

namespace rift {

class Button;
class Text;

// The entry card of a challenge: its best result followed by a suffix, a description button and a start button.
class EndLessShowCtrler final : public Component {
 public:
  static void Register(Type<EndLessShowCtrler>& type);

  int recordNum = 0;
  std::string decorativeSuffix;
  std::string modeName;
  std::string content;
  Ref<Text> recordText;
  Ref<Button> startButton;
  Ref<Button> descriptionButton;

  void Start() override;
  void Intial(int num, std::function<void()> action, std::string name, std::string text);
  // Adds to the start button's listeners; earlier ones stay.
  void SetCall(std::function<void()> action);
  void Render();
  void SetRecord(int num) { recordNum = num; }
  void Describe();
};

class EndlessState final : public Singleton<EndlessState> {
 public:
  static void Register(Type<EndlessState>& type);
  static constexpr const char* kNarutoName = "鸣人的试炼";
  static constexpr const char* kNarutoContent =
      "鸣人将使用影分身之术对你进行持续地训练，随着影分身数量的增多，你能坚持到那种地步？\n\n赐福效果：\n"
      "每五层获得生命恢复\n击杀敌人获得生命恢复";
  static constexpr float kWipeTime = 0.5f;

  Ref<EndLessShowCtrler> NarutoShow;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void GoNarutoAdventure();
  void DelayLoadSelect(float time, int mode);
  void DelayLoad(float time, std::function<void()> action);
  void Back();

 private:
  Sequence RunDelayed(float time, std::function<void()> action);
  bool isLeaving_ = false;
};

}  // namespace rift
