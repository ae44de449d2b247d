/*
 * Builds the picker from one list of the run's config and writes the choice back into that same
 * list. Intial clones a slot for each usable id; a slot's click goes through Select, which stores
 * the considered role in _currentRoleData, and Confirm acts on that field, not on the large slot.
 * gainHint has to be set before Intial, which reads it once. Confirm and Destroy both end in
 * RenderDestroy, and closing_ keeps a second request from closing twice.
 */
#include "frontend/challenge/adv_select_role_ui.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/config/select_fighter_config.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/ui/frames/role_frame_ui.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/escape_layer.h"
#include "foundation/utils.h"

namespace rift {

namespace {
constexpr float kOpenSeconds = 0.5f;
// Longer than the 0.5 s shrink, so the box has reached zero scale before the object is destroyed.
constexpr float kRemoveAfter = 1.0f;

// "Fighter" has no case of its own: it and any unknown kind take the last title. NoneOf falls
// through the same way.
const char* TitleOf(const std::string& type) {
  if (type == "AssSkill") return "秘术库";
  if (type == "AssChar") return "支援库";
  return "人物库";
}

const char* NoneOf(const std::string& type) {
  if (type == "AssSkill") return "还没有可用的秘术";
  if (type == "AssChar") return "还没有可用的支援";
  return "还没有可用的斗士";
}
}  // namespace

RIFT_REGISTER(AdvSelectRoleUI, Component);

void AdvSelectRoleUI::Register(Type<AdvSelectRoleUI>& type) {
  type.Field("rectBox", &AdvSelectRoleUI::rectBox)
      .Field("roleFrameObj", &AdvSelectRoleUI::roleFrameObj)
      .Field("framesTransform", &AdvSelectRoleUI::framesTransform)
      .Field("roleFrameUI", &AdvSelectRoleUI::roleFrameUI)
      .Field("titleText", &AdvSelectRoleUI::titleText)
      .Field("nameText", &AdvSelectRoleUI::nameText)
      .Field("confirmButton", &AdvSelectRoleUI::confirmButton)
      .Field("destroyButton", &AdvSelectRoleUI::destroyButton)
      .Field("emptyText", &AdvSelectRoleUI::emptyText)
      .Event("Confirm", &AdvSelectRoleUI::Confirm)
      .Event("Destroy", &AdvSelectRoleUI::Destroy)
      .Event("SetClickDestroy", &AdvSelectRoleUI::SetClickDestroy);
}

void AdvSelectRoleUI::Awake() {
  if (RectTransform* box = rectBox.get()) {
    // The authored scale is read before it is zeroed, as it is the tween's target; the other way
    // round the box would stay at zero.
    const glm::vec3 full = box->object().localScale;
    box->object().localScale = glm::vec3(0);
    Tween::Scale(&box->object(), full, kOpenSeconds).SetEase(Ease::OutBack);
  }
  // The click that opened the picker must not close it.
  Invoke("SetClickDestroy", kOpenSeconds);
}

void AdvSelectRoleUI::SetClickDestroy() {
  if (Button* close = destroyButton.get()) close->onClick.AddListener([this] { Destroy(); }, this);
}

// Meant to run once per picker: slots are appended to roleFrames and nothing clears them.
void AdvSelectRoleUI::Intial(const std::string& type, SelectFighterConfig* config) {
  if (!config) {
    Log::Warning("人物配置为空");
    return;
  }
  _type = type;
  selectFighterConfig = config;
  if (Text* title = titleText.get()) title->text = TitleOf(type);
  if (ButtonCtrler* confirm = confirmButton.get()) confirm->Initial("确定", -1, [this] { Confirm(); });
  const std::vector<std::string>* list = config->GetListByType(type);
  FighterPackage* package = FighterPackage::I();
  if (list && roleFrameObj && roleFrameObj->root)
    for (const std::string& id : *list) {
      if (id.empty()) continue;
      // n counts the slots made, not the place in the list, so a skipped id leaves no gap in the
      // grid. With 9 slots made, the next has column 9 % 7 = 2 and row 9 / 7 = 1, at (240, -120).
      const int n = static_cast<int>(roleFrames.size());
      Object* made =
          Runtime::Get().Instantiate(*roleFrameObj->root, framesTransform ? &framesTransform->object() : &object());
      RoleFrameUI* frame = made ? made->GetComponent<RoleFrameUI>() : nullptr;
      if (!frame) continue;
      made->SetName(roleFrameObj->root->name() + std::to_string(n));
      if (RectTransform* rect = frame->rectTransform())
        rect->anchoredPosition = {kSlotStep * static_cast<float>(n % everyRowObjNum),
                                  -kSlotStep * static_cast<float>(n / everyRowObjNum)};
      // A null role still takes a slot, so it also keeps the empty text hidden.
      BaseRoleData* role = package ? package->GetRoleData(type, id) : nullptr;
      frame->SetData(role);
      if (Button* button = frame->button.get())
        button->onClick.AddListener(
            [this, slot = Ref<RoleFrameUI>(frame)] {
              if (RoleFrameUI* picked = slot.get()) Select(picked->data());
            },
            this);
      roleFrames.emplace_back(frame);
    }
  if (Text* empty = emptyText.get()) {
    empty->object().SetActive(roleFrames.empty());
    // The missing kind stands out as a heading; how to gain one follows in the body's size.
    empty->text = fmt::format("<size=48><color=#F6C352>{}</color></size>", NoneOf(type));
    if (!gainHint.empty()) empty->text += "\n" + gainHint;
  }
  // The front of the list is the role in use, so it starts as the considered one. If no slot holds
  // it, null is passed, _currentRoleData stays unset and Confirm does nothing.
  Select(list && !list->empty() ? GetRoleDataByID(list->front()) : nullptr);
}

void AdvSelectRoleUI::Select(BaseRoleData* roleData) {
  if (RoleFrameUI* large = roleFrameUI.get()) large->SetData(roleData);
  if (Text* name = nameText.get()) name->text = roleData ? roleData->GetName(".") : "";
  if (roleData) _currentRoleData = roleData;
}

BaseRoleData* AdvSelectRoleUI::GetRoleDataByID(const std::string& id) const {
  for (const Ref<RoleFrameUI>& slot : roleFrames)
    if (RoleFrameUI* frame = slot.get())
      if (BaseRoleData* role = frame->data(); role && role->id == id) return role;
  return nullptr;
}

void AdvSelectRoleUI::Confirm() {
  BaseRoleData* role = _currentRoleData.get();
  if (!role || closing_ || !selectFighterConfig) return;
  // The list is reordered in place before onConfirm runs, so a callback that reads its front gets
  // the new role: confirming C in A, B, C puts C first.
  if (std::vector<std::string>* list = selectFighterConfig->GetListByType(_type))
    Utils::SetListElementToFrist(*list, role->id);
  if (onConfirm) onConfirm();
  StartSequence(RenderDestroy());
}

void AdvSelectRoleUI::Destroy() {
  if (closing_) return;
  StartSequence(RenderDestroy());
}

Sequence AdvSelectRoleUI::RenderDestroy() {
  // Set before the wait, so a Confirm or Destroy during the 1 s of closing returns early.
  closing_ = true;
  EscapeLayer::Release(object());
  if (Button* close = destroyButton.get()) close->object().SetActive(false);
  if (RectTransform* box = rectBox.get()) Tween::Scale(&box->object(), glm::vec3(0), kOpenSeconds);
  co_await WaitSeconds{kRemoveAfter};
  Runtime::Get().Destroy(&object());
}

}  // namespace rift
