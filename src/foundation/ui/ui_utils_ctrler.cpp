/*
 * A hub that outlives scene changes and makes the shared interface pieces from templates: tips,
 * dialogs, description boxes, notices and the loading screen. Apart from CreatBack, the Creat
 * functions go through Create, which logs a missing template and returns null, so callers must be
 * ready for a null result. The hub also owns the source for interface sounds, whose volume follows
 * the configuration once WaitForConfig has seen it load. GlobalData's IsLoadState keeps a second
 * loading screen from being made while one is up.
 */
#include "foundation/ui/ui_utils_ctrler.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/media/audio_source.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "engine/core/type.h"
#include "foundation/global_data.h"
#include "foundation/ui/achieve_notice_ui.h"
#include "foundation/ui/description_adv_item_box.h"
#include "foundation/ui/description_box.h"
#include "foundation/ui/description_item_box.h"
#include "foundation/ui/frames/portrait_ui_ctrler.h"
#include "foundation/ui/get_item_tips_ui.h"
#include "foundation/ui/get_new_role_ui.h"
#include "foundation/ui/widgets/fps_show.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/ui_tween.h"
#include "frontend/loading_state.h"

namespace rift {

namespace {
Ref<UIUtilsCtrler> g_instance;
}

void UIUtilsCtrler::Register(Type<UIUtilsCtrler>& type) {
  type.Field("screenTxt", &UIUtilsCtrler::screenTxt)
      .Field("tip", &UIUtilsCtrler::tip)
      .Field("tipBox", &UIUtilsCtrler::tipBox)
      .Field("descriptionBox", &UIUtilsCtrler::descriptionBox)
      .Field("descriptionItemBox", &UIUtilsCtrler::descriptionItemBox)
      .Field("descriptionAdvItemBox", &UIUtilsCtrler::descriptionAdvItemBox)
      .Field("descriptionSkillBox", &UIUtilsCtrler::descriptionSkillBox)
      .Field("achieveNotice", &UIUtilsCtrler::achieveNotice)
      .Field("newRolePanel", &UIUtilsCtrler::newRolePanel)
      .Field("getItemTips", &UIUtilsCtrler::getItemTips)
      .Field("back", &UIUtilsCtrler::back)
      .Field("loadState", &UIUtilsCtrler::loadState)
      .Event("FinishLoad", &UIUtilsCtrler::FinishLoad);
}
RIFT_REGISTER(UIUtilsCtrler, Component);

UIUtilsCtrler* UIUtilsCtrler::I() {
  // The search runs only while no instance is known, and is repeated on later calls until it finds
  // one. Without a runtime it is skipped and the result is null.
  if (!g_instance && Runtime::Exists()) g_instance = Runtime::Get().FindObjectOfType<UIUtilsCtrler>();
  return g_instance.get();
}

void UIUtilsCtrler::Awake() {
  Runtime::Get().DontDestroyOnLoad(&object());
  source = object().GetComponent<AudioSource>();
  if (!source) source = object().AddComponent<AudioSource>();
  fpsShow = object().GetComponentInChildren<FpsShow>();
  // The caption must start inactive, because ScreenText takes an active caption to mean that one
  // is still showing.
  if (Text* caption = screenTxt.get()) caption->object().SetActive(false);
  StartSequence(WaitForConfig());
}

void UIUtilsCtrler::OnDestroy() {
  // Only the registered hub clears the reference, so destroying another copy does not unregister
  // it.
  if (g_instance.get() == this) g_instance = nullptr;
}

FpsShow* UIUtilsCtrler::GetFpsShow() const { return fpsShow.get(); }

RectTransform* UIUtilsCtrler::rectTransform() const { return object().GetComponent<RectTransform>(); }

Sequence UIUtilsCtrler::WaitForConfig() {
  // Until the saved configuration is read (after the first press of the start button) UI sounds play at full volume.
  co_await WaitUntil{[] {
    // The hub is looked up on each check, since it may not exist yet when the wait begins.
    GlobalData* data = GlobalData::I();
    return data && data->isLoaded();
  }};
  GlobalData* data = GlobalData::I();
  if (!data) co_return;
  // The handler can be called after this object has gone, so it captures a Ref and also looks up
  // the data hub again on each call.
  Ref<UIUtilsCtrler> self(this);
  // The event's value is ignored: the volume is read from the configuration the hub holds now.
  data->config->OnChangeSoundValue.Add(
      [self](float) {
        GlobalData* current = GlobalData::I();
        if (UIUtilsCtrler* ui = self.get(); ui && ui->source && current)
          ui->source->volume = current->config->SoundValue();
      },
      this);
  // The event reports only later changes, so the volume already loaded is applied once here.
  if (source) source->volume = data->config->SoundValue();
}

// The new object becomes a child of this hub. `label` serves only to name the missing template in
// the log.
Object* UIUtilsCtrler::Create(const std::shared_ptr<Template>& what, const char* label) {
  if (!what || !what->root) {
    Log::Error("界面工具缺少模板：{}", label);
    return nullptr;
  }
  return Runtime::Get().Instantiate(*what->root, &object());
}

void UIUtilsCtrler::CreatTip(const std::string& txt) {
  if (Object* made = Create(tip, "tip")) {
    if (Text* label = made->GetComponentInChildren<Text>(true)) label->text = txt;
  }
  // Logged even when the template is missing, so the message still leaves a trace.
  Log::Info("提示：{}", txt);
}

// Lets callers show a tip without holding the hub; when there is no hub, the tip is dropped.
void ShowTip(const std::string& txt) {
  if (UIUtilsCtrler* ui = UIUtilsCtrler::I()) ui->CreatTip(txt);
}

TipBoxCtrler* UIUtilsCtrler::CreatTipBox(const std::string& txt) {
  Object* made = Create(tipBox, "tipBox");
  if (!made) return nullptr;
  auto* box = made->GetComponent<TipBoxCtrler>();
  if (!box) {
    Log::Error("提示框模板缺少 TipBoxCtrler");
    return nullptr;
  }
  // A box without a linked label is still returned, with an error in the log, so the caller can
  // add its buttons.
  if (Text* label = box->textMesh.get())
    label->text = txt;
  else
    Log::Error("未连接文本");
  return box;
}

void UIUtilsCtrler::ScreenText(const std::string& txt, float duration, float startTime, float endTime) {
  Text* caption = screenTxt.get();
  // While a caption is showing, a new text is dropped, neither queued nor swapped in.
  if (!caption || caption->object().activeSelf()) return;
  caption->text = txt;
  Log::Info("屏幕文本：{}", txt);
  StartSequence(RenderScreenText(duration, startTime, endTime));
}

// With duration 2, startTime 1 and endTime 0.5, the caption fades in over the first second while
// its scale goes from 0.85 to 1.15 and, from 0.5 s on, back to 1. It then holds for 2 s, starts to
// fade at 3 s and is hidden at 3.5 s. The caption may be destroyed during a wait, so the Ref is
// tested after each one.
Sequence UIUtilsCtrler::RenderScreenText(float duration, float startTime, float endTime) {
  Ref<Text> caption = screenTxt;
  if (!caption) co_return;
  Object& o = caption->object();
  o.SetActive(true);
  caption->color = {1, 1, 1, 0};
  FadeGraphic(caption.get(), 1.0f, startTime);
  o.localScale = glm::vec3(0.85f);
  Tween::Scale(&o, glm::vec3(1.15f), startTime / 2);
  co_await WaitSeconds{startTime / 2};
  if (!caption) co_return;
  Tween::Scale(&caption->object(), glm::vec3(1.0f), startTime / 2);
  co_await WaitSeconds{startTime / 2 + duration};
  if (!caption) co_return;
  FadeGraphic(caption.get(), 0.0f, endTime);
  // The caption hides half a second after its fade starts, whatever the fade's length.
  co_await WaitSeconds{0.5f};
  if (caption) caption->object().SetActive(false);
}

void UIUtilsCtrler::PlayAudioOnce(const std::shared_ptr<AudioClip>& clip) {
  if (clip && source) source->PlayOneShot(clip);
}

Object* UIUtilsCtrler::CreatBack(Object* parent, std::function<void()> call) {
  if (!back || !back->root) {
    Log::Error("界面工具缺少模板：back");
    return nullptr;
  }
  // Create is not used here, because the backdrop belongs under the caller's parent and not under
  // this hub.
  Object* made = Runtime::Get().Instantiate(*back->root, parent);
  if (call) {
    if (Button* button = made->GetComponentInChildren<Button>(true)) button->onClick.AddListener(std::move(call), this);
  }
  return made;
}

DescriptionBox* UIUtilsCtrler::CreatDescriptionBox(const std::string& title, const std::string& content) {
  Object* made = Create(descriptionBox, "descriptionBox");
  auto* box = made ? made->GetComponent<DescriptionBox>() : nullptr;
  if (box) box->SetDescription(title, content);
  return box;
}

DescriptionItemBox* UIUtilsCtrler::CreatDescriptionItemBox(std::shared_ptr<Item> item) {
  // Checked before anything is made, so a null item leaves no empty box on the screen.
  if (!item) return nullptr;
  Object* made = Create(descriptionItemBox, "descriptionItemBox");
  auto* box = made ? made->GetComponent<DescriptionItemBox>() : nullptr;
  if (box) box->SetItem(std::move(item));
  return box;
}

DescriptionItemBox* UIUtilsCtrler::CreatDescriptionAdvItemBox(std::shared_ptr<Item> data) {
  if (!data) return nullptr;
  Object* made = Create(descriptionAdvItemBox, "descriptionAdvItemBox");
  // The lookup asks for the derived type, while the caller receives it as a DescriptionItemBox.
  auto* box = made ? made->GetComponent<DescriptionAdvItemBox>() : nullptr;
  if (box) box->SetItem(std::move(data));
  return box;
}

AchieveNoticeUI* UIUtilsCtrler::CreatAchieveUI(const Achievement& achievement) {
  // One notice takes several achievements: while it exists, further ones are added to it, and a
  // new notice is made only after the old one is gone.
  if (!achieveNoticeUI) {
    Object* made = Create(achieveNotice, "achieveNotice");
    achieveNoticeUI = made ? made->GetComponent<AchieveNoticeUI>() : nullptr;
  }
  AchieveNoticeUI* notice = achieveNoticeUI.get();
  if (notice) notice->AddData(achievement);
  return notice;
}

GetNewRoleUI* UIUtilsCtrler::CreatGetNewRoleUI(FighterData* fighterData) {
  Object* made = Create(newRolePanel, "newRolePanel");
  auto* panel = made ? made->GetComponent<GetNewRoleUI>() : nullptr;
  // A panel without a portrait is still returned, just without the fighter drawn.
  if (panel && panel->portrait) panel->portrait->RenderPort(fighterData);
  return panel;
}

GetItemTipsUI* UIUtilsCtrler::CreatGetNewItemUI(const std::shared_ptr<Item>& item) {
  Object* made = Create(getItemTips, "getItemTips");
  auto* toast = made ? made->GetComponent<GetItemTipsUI>() : nullptr;
  if (toast) toast->SetData(item);
  return toast;
}

DescriptionSkillBox* UIUtilsCtrler::CreatDescriptionSkillBox(std::shared_ptr<Sprite> sprite,
                                                             const SkillTextData& data) {
  Object* made = Create(descriptionSkillBox, "descriptionSkillBox");
  auto* box = made ? made->GetComponent<DescriptionSkillBox>() : nullptr;
  if (box) box->SetSkillData(std::move(sprite), data);
  return box;
}

LoadingState* UIUtilsCtrler::InstantiateLoadState() {
  GlobalData* data = GlobalData::I();
  // While a load is marked as running, the caller gets null, and both CreatLoadState overloads
  // then start nothing.
  if (data && data->IsLoadState) return nullptr;
  Object* made = Create(loadState, "loadState");
  auto* screen = made ? made->GetComponent<LoadingState>() : nullptr;
  if (!screen) return nullptr;
  // Set only once the screen exists; otherwise a missing template would block later loading
  // screens.
  if (data) data->IsLoadState = true;
  loading = screen;
  return screen;
}

LoadingState* UIUtilsCtrler::CreatLoadState(const std::string& loadScene) {
  LoadingState* screen = InstantiateLoadState();
  if (screen) screen->SetAndLoadAsyncScene(loadScene);
  return screen;
}

// Takes a load operation in place of a scene name and hands it to the screen; if no screen was
// made, the operation is not used.
LoadingState* UIUtilsCtrler::CreatLoadState(std::shared_ptr<SceneLoadOperation> operation) {
  LoadingState* screen = InstantiateLoadState();
  if (screen) screen->SetAsyncScene(std::move(operation));
  return screen;
}

void UIUtilsCtrler::FinishLoad() {
  LoadingState* screen = loading.get();
  if (!screen || screen->isFinishing) return;
  // Marked before the sequence starts, so a repeated FinishLoad cannot start a second one for the
  // same screen.
  screen->isFinishing = true;
  // The sequence is started on this hub and not on the screen it finishes, and it receives Refs,
  // which can be tested if either object goes away meanwhile.
  StartSequence(LoadingState::RenderFinishLoad(loading, Ref<UIUtilsCtrler>(this)));
}

}  // namespace rift
