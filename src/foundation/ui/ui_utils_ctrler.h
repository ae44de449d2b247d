// The user-interface service of the whole run, on the persistent UI root: toasts, tip boxes, the centre-screen
// caption, one-shot UI sounds, description boxes and the loading screen that covers every scene switch.
// Everything it creates lives under its own object, so it survives scene loads.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class Template;
class Text;
class AudioClip;
class AudioSource;
class RectTransform;
class SceneLoadOperation;
class TipBoxCtrler;
class LoadingState;
class FpsShow;
class AchieveNoticeUI;
class DescriptionBox;
class FighterData;
class GetItemTipsUI;
class GetNewRoleUI;
struct Achievement;
class DescriptionItemBox;
class DescriptionSkillBox;
class Item;
class Sprite;
struct SkillTextData;

class UIUtilsCtrler final : public Component {
 public:
  static void Register(Type<UIUtilsCtrler>& type);
  // The cached hub, or the first one among the loaded objects when none is cached or it was destroyed.
  static UIUtilsCtrler* I();

  void Awake() override;
  void OnDestroy() override;

  RectTransform* rectTransform() const;

  // A toast that removes itself; its first label shows `txt`.
  void CreatTip(const std::string& txt);
  // A tip box with `txt`; the caller adds its buttons with TipBoxCtrler::InitialTipBoxButton.
  TipBoxCtrler* CreatTipBox(const std::string& txt = "");
  // The centre-screen caption; dropped while one is showing.
  void ScreenText(const std::string& txt, float duration = 1, float startTime = 0.25f, float endTime = 0.25f);
  void PlayAudioOnce(const std::shared_ptr<AudioClip>& clip);
  // A back button under `parent` (not under the hub); `call` is added to its clicks.
  Object* CreatBack(Object* parent, std::function<void()> call = {});
  DescriptionBox* CreatDescriptionBox(const std::string& title, const std::string& content);
  // Null, and nothing created, for no item.
  DescriptionItemBox* CreatDescriptionItemBox(std::shared_ptr<Item> item);
  // The adventure's item box, with its actions; null, and nothing created, for no item.
  DescriptionItemBox* CreatDescriptionAdvItemBox(std::shared_ptr<Item> data);
  // Queues `achievement` into the notice pop-up, creating the pop-up when none is up.
  AchieveNoticeUI* CreatAchieveUI(const Achievement& achievement);
  GetNewRoleUI* CreatGetNewRoleUI(FighterData* fighterData);
  // The got-item toast; it removes itself after a moment.
  GetItemTipsUI* CreatGetNewItemUI(const std::shared_ptr<Item>& item);
  DescriptionSkillBox* CreatDescriptionSkillBox(std::shared_ptr<Sprite> sprite, const SkillTextData& data);

  // Scene switches. Each is refused (returns null) while a loading screen exists.
  LoadingState* CreatLoadState(const std::string& loadScene);
  LoadingState* CreatLoadState(std::shared_ptr<SceneLoadOperation> operation);
  LoadingState* InstantiateLoadState();
  // Ends the live loading screen once its scene is up; does nothing without one.
  void FinishLoad();

  FpsShow* GetFpsShow() const;

  // Set in content.
  Ref<Text> screenTxt;
  std::shared_ptr<Template> tip;
  std::shared_ptr<Template> tipBox;
  std::shared_ptr<Template> descriptionBox;
  std::shared_ptr<Template> descriptionItemBox;
  std::shared_ptr<Template> descriptionAdvItemBox;
  std::shared_ptr<Template> descriptionSkillBox;
  std::shared_ptr<Template> achieveNotice;
  std::shared_ptr<Template> newRolePanel;
  std::shared_ptr<Template> getItemTips;
  std::shared_ptr<Template> back;
  std::shared_ptr<Template> loadState;
  // Run-time state.
  Ref<AchieveNoticeUI> achieveNoticeUI;
  Ref<LoadingState> loading;
  Ref<AudioSource> source;
  Ref<FpsShow> fpsShow;

 private:
  Sequence RenderScreenText(float duration, float startTime, float endTime);
  Sequence WaitForConfig();
  Object* Create(const std::shared_ptr<Template>& what, const char* label);
};

// A toast on the run's hub, when there is one.
void ShowTip(const std::string& txt);

}  // namespace rift
