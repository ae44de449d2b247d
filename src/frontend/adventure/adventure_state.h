// The adventure hub, shown before a run's first fight and between fights: where the run stands (stage and round,
// difficulty, level and experience, silver fragments, coins, the carried attributes, the fighter and assists in
// use), the panels the run needs now (the road of a fresh run, the ability picks due, the celebration of a finished
// run), and the start of the next fight.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "foundation/singleton.h"

namespace rift {

class AdventureAttributeUI;
class AdventureData;
class Button;
class Image;
class InventoryUI;
class ShowFighterUI;
class Template;
class Text;

class AdventureState final : public Singleton<AdventureState> {
 public:
  static void Register(Type<AdventureState>& type);
  static constexpr const char* kHelpTitle = "冒险模式";
  static constexpr const char* kResetTip = "是否重置进度，重新开始？";

  Ref<ShowFighterUI> showFighterUI;
  Ref<Text> progressText, silverText, coinText, levelText;
  Ref<Image> levelImage;  // the experience bar, filled to the share of the level reached
  Ref<AdventureAttributeUI> attributeUI;
  Ref<Button> tipButton;
  Ref<Button> storeButton, inventoryButton, ablityListButton;
  Ref<Object> storeNewMark;  // shows while the shop holds wares the player has not seen
  std::shared_ptr<Template> SelectDifficultyPrefab, SelectAblityPrefab, CompletePrefab;
  std::shared_ptr<Template> StorePrefab, InventoryPrefab, AblityListPrefab;
  Ref<Object> SelectAblityObj;
  Ref<InventoryUI> inventoryUI;  // the bag while it is open

  static AdventureData* Data();
  // The game's help for the mode, one paragraph a line.
  static std::string HelpText();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  // Refreshes the hub and opens what is due: the completion panel of a finished run (and nothing else then), one
  // ability pick, the road of a fresh run.
  void UpdateUI();
  void StartGame();
  void ResetDataUI();
  void ResetData();
  void Back();
  Object* CreatComplete();
  Object* CreatSelectAblity();
  Object* CreatSelectDifficulty();
  // Each opens its panel over the hub, or closes it when it is open.
  void ToggleStore();
  void ToggleInventory();
  void OpenAblityList();

 private:
  Sequence RenderStart();
  Object* CreatUnder(const std::shared_ptr<Template>& templ);
  // The hub's refresh, for the panels to call when they change the run; safe after the hub has gone.
  std::function<void()> Refresh();
  bool isLeaving_ = false;
};

// The run's stage and round joined by "-".
class AdventureStageUI final : public Component {
 public:
  static void Register(Type<AdventureStageUI>& type);
  Ref<Text> stageText;
  void Awake() override;
};

}  // namespace rift
