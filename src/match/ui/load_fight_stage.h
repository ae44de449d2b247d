// The fight's loading screen, shown before each round while the stage and the fighters are made: both sides'
// portraits with their skill and character assists over a bar that eases toward the progress it is given.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class BaseRoleData;
class FighterData;
class Image;
class PortraitUICtrler;
class RectTransform;
class RoleFrameUI;
class Template;

class LoadFightStage : public Component {
 public:
  static void Register(Type<LoadFightStage>& type);

  // The bar moves at most this much toward its goal each physics step.
  static constexpr float kBarStep = 0.025f;

  std::shared_ptr<Template> show_LH;   // the portrait (PortraitUICtrler)
  std::shared_ptr<Template> roleSlot;  // an assist's slot (RoleFrameUI)
  Ref<RectTransform> backGournd;
  Ref<Image> bar;
  float barGoal = 0;

  void Awake() override;
  void FixedUpdate() override;

  void Initial(std::string_view p1fighter, std::string_view p2fighter, std::string_view p1assSkill,
               std::string_view p2assSkill, std::string_view p1assChar, std::string_view p2assChar);
  PortraitUICtrler* CreatPortrait(std::string_view team, FighterData* fighterData);
  RoleFrameUI* CreatAssist(std::string_view team, BaseRoleData* roleData, int offsetX, FighterData* fighterData);
  void SetProgess(float num) { barGoal = num; }
  // Waits, wipes the black bar across and removes the screen behind it; the caller waits for it.
  Sequence EndStage();

 private:
  Object* Place(const std::shared_ptr<Template>& what, glm::vec2 at);
};

}  // namespace rift
