// The fold-out lists of mode buttons on the main menu: a group makes its buttons one under the other from its first
// position, and takes them all away again when it closes.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Sprite;
class Template;
class Text;

class FightMenuButton final : public Component {
 public:
  static void Register(Type<FightMenuButton>& type);

  // Background := backGroundSprites[type] (kept when out of range), label := txt.
  void SetButton(int type, const std::string& txt);

  std::vector<std::shared_ptr<Sprite>> backGroundSprites;
  Ref<Text> textMesh;
  // Optional: the small grey caption under the label ("即将开放" for a mode that has no scene yet).
  Ref<Text> noteText;
};

class FightMenuButtonGroup final : public Component {
 public:
  static void Register(Type<FightMenuButtonGroup>& type);

  // Space between two buttons of a list.
  static constexpr float kButtonStep = 80;

  Object* CreatSelectButton(int type, const std::string& txt, std::function<void()> call);
  void DestroyAllButton();

  bool isOpening = false;
  std::shared_ptr<Template> FightSelectButton;
  std::vector<Ref<FightMenuButton>> buttons;
  glm::vec2 InitButtonPos{0, 0};
  // Optional: shown beside the group's own button while the list is open.
  Ref<Object> openMark;
  // How long a new button takes to slide in, and how much later each next one starts.
  float slideTime = 0.18f;
  float slideStagger = 0.04f;
};

}  // namespace rift
