#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/texture.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/frames/portrait_ui_ctrler.h"
#include "foundation/ui/frames/role_frame_ui.h"

namespace rift {
namespace {

Text* Label(Runtime& rt, Object* parent, const char* name) {
  Object* o = rt.CreateObject(name, parent);
  o->AddComponent<RectTransform>();
  return o->AddComponent<Text>();
}

TEST(Frames, RoleSlotShowsTheSuperBadgeOnlyForSuperFighters) {
  Runtime rt;
  Object* slot = rt.CreateObject("Slot");
  slot->SetActive(false);
  slot->AddComponent<RectTransform>();
  auto* frame = slot->AddComponent<RoleFrameUI>();
  Object* badgeObject = rt.CreateObject("Super", slot);
  badgeObject->AddComponent<RectTransform>();
  frame->superImage = badgeObject->AddComponent<Image>();
  frame->nameText = Label(rt, slot, "Name");
  slot->SetActive(true);

  auto* hero = rt.CreateObject("Hero")->AddComponent<FighterData>();
  hero->Name = {"岚刃"};
  hero->isSuper = true;
  auto* helper = rt.CreateObject("Helper")->AddComponent<AssisterData>();
  helper->Name = {"铁鬃"};

  frame->SetData(hero);
  EXPECT_TRUE(badgeObject->activeSelf());
  EXPECT_EQ(frame->nameText->text, "岚刃");
  frame->SetData(helper);
  EXPECT_FALSE(badgeObject->activeSelf());
  frame->SetData(nullptr);
  EXPECT_EQ(frame->nameText->text, "");
  EXPECT_FALSE(badgeObject->activeSelf());
}

TEST(Frames, SecondSidePortraitFlipsOncePerInitialAndBracketsItsAffix) {
  Runtime rt;
  Object* panel = rt.CreateObject("Portrait");
  panel->AddComponent<RectTransform>();
  auto* portrait = panel->AddComponent<PortraitUICtrler>();
  Object* block = rt.CreateObject("NameBlock", panel);
  portrait->nameTrans = block->AddComponent<RectTransform>();
  portrait->nameTrans->anchoredPosition = {300, -200};
  portrait->nameText = Label(rt, block, "Name");
  portrait->nameText1 = Label(rt, block, "Affix");
  portrait->nameText1->rectTransform()->anchoredPosition = {120, 0};
  portrait->id = "P2";

  portrait->Initial();
  EXPECT_EQ(portrait->nameTrans->anchoredPosition, glm::vec2(-300, -200));
  EXPECT_EQ(portrait->nameText1->rectTransform()->anchoredPosition.x, -120);
  portrait->Initial();
  EXPECT_EQ(portrait->nameTrans->anchoredPosition, glm::vec2(300, -200));

  portrait->RenderPort(nullptr, false, "岚刃", "");
  EXPECT_EQ(portrait->nameText1->text, "");
  portrait->RenderPort(nullptr, false, "岚刃", "流樱剑客");
  EXPECT_EQ(portrait->nameText1->text, "﹃流樱剑客﹄");
}

}  // namespace
}  // namespace rift
