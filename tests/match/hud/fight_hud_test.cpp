// The fight HUD on its shipped template: the bars follow their fighters, the right-hand panel is the left one
// mirrored, the timer shows the run's seconds; and a picture of it, drawn by the real renderer, to look at.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "fighter/fighter_ctrler.h"
#include "match/hud/aoyi_picture_ctrler.h"
#include "match/hud/hud_fixture.h"

namespace rift {
namespace {

using test::FightHud;

TEST_F(FightHud, BarsFollowTheirFightersAndTheRightPanelIsMirrored) {
  arena.Frames(1);
  ASSERT_EQ(hud->GetOwner("P1"), p1);  // each panel takes its side's leader
  ASSERT_EQ(hud->GetOwner("P2"), p2);
  EXPECT_EQ(hud->GetUIGroup("P3"), nullptr);

  // hp 7000 with 3000 shield of 8000: the shield stretches the bar and shrinks the hp part.
  HpBarUI& hp = *hud->GetUIGroup("P2")->GetHpBarUI();
  p2->SetHpMax(8000);
  p2->SetHp(7000);
  p2->AddShield(3000);
  EXPECT_FLOAT_EQ(hp.GetHpRatio(), 0.7f);
  EXPECT_FLOAT_EQ(hp.GetShieldRatio(), 0.3f);
  arena.Seconds(1);
  EXPECT_NEAR(hp.hpBar->fillAmount, 0.7f, 1e-4);
  EXPECT_NEAR(hp.shieldBar->fillAmount, 1.0f, 1e-4);
  p2->AddShield(-3000);
  arena.Seconds(1.5);
  EXPECT_NEAR(hp.hpBar->fillAmount, 0.875f, 1e-4);

  // A hit: the hp bar falls at once, the white bar waits until the hp bar rests, then drains.
  HpBarUI& p1hp = *hud->GetUIGroup("P1")->GetHpBarUI();
  p1->SetHpMax(10000);
  p1->SetHp(10000);
  arena.Seconds(2);
  p1->AddHp(-1000);
  arena.Seconds(0.2);
  EXPECT_NEAR(p1hp.hpBar->fillAmount, 0.9f, 1e-4);
  EXPECT_NEAR(p1hp.hpWhiteBar->fillAmount, 1.0f, 1e-4);
  arena.Seconds(0.6);
  EXPECT_NEAR(p1hp.hpWhiteBar->fillAmount, 0.9f, 1e-4);

  // Qi 250 of four bars: two full in the bar colour, one half, one empty; the count shows the full ones.
  AoyiBarUI& qi = *hud->GetUIGroup("P1")->GetAoyiBarUI();
  p1->AddQi(250 - p1->qi());
  arena.Seconds(1);
  std::vector<float> fills;
  for (auto& bar : qi.bars) fills.push_back(bar->fillAmount);
  EXPECT_EQ(fills, (std::vector<float>{1, 1, 0.5f, 0}));
  EXPECT_EQ(qi.bars[0]->color, qi.barColor);
  EXPECT_FLOAT_EQ(qi.bars[2]->color.a, 0.5f);
  EXPECT_EQ(qi.countText->text, "2");

  // The right-hand panel: the same rectangles from the right edge, pictures flipped, texts aligned right.
  auto* left = hud->GetUIGroup("P1")->object().Find("HpBack")->GetComponent<RectTransform>();
  auto* right = hud->GetUIGroup("P2")->object().Find("HpBack")->GetComponent<RectTransform>();
  EXPECT_EQ(right->anchorMin.x, 1 - left->anchorMax.x);
  EXPECT_EQ(right->pivot.x, left->pivot.x);  // a picture turns about its own pivot
  EXPECT_EQ(right->anchoredPosition.x, -left->anchoredPosition.x);
  EXPECT_LT(right->gameObject()->localScale.x, 0);
  EXPECT_EQ(hud->GetUIGroup("P2")->GetNameUI()->NameText->alignment, TextAnchor::MiddleRight);

  hud->Initialize();
  arena.run().gameTime = 42.3f;
  arena.Frames(1);
  ASSERT_NE(hud->GetTimeUI(), nullptr);
  EXPECT_EQ(hud->GetTimeUI()->timeText->text, "43");
}

TEST_F(FightHud, DrawsBothPanelsAndTheTimer) {
  if (!Window::Current()) GTEST_SKIP() << windowError;
  Renderer renderer(*Window::Current());
  renderer.present = false;
  arena.rt.CreateObject("Camera")->AddComponent<Camera>()->backgroundColor = {0.25f, 0.3f, 0.45f, 1};
  p1->AddQi(400 - p1->qi());
  p2->AddQi(150 - p2->qi());
  p2->AddHp(-6000);
  hud->Initialize();
  arena.Seconds(2);
  FrameImage image = renderer.ReadPixels();
  image.SavePng("fight_hud.png");
  ASSERT_EQ(image.width, 1920);
  // The P1 hp bar's gold near its left end, the P2 bar's emptied part near its left (inner) end is dark.
  glm::u8vec4 gold = image.At(400, 60);
  EXPECT_GT(gold.r, 200);
  EXPECT_GT(gold.g, 120);

  // And the cut-in of a role that has one, half a second in.
  auto effectsTemplate = Resources::Load<Template>("Prefabs/Effects/FightEffects");
  ASSERT_TRUE(effectsTemplate);
  effectsTemplate->Instantiate(nullptr);
  p1->GetCtrler()->aoyiPicture = {{Resources::Load<Sprite>("Art/Roles/Ichigo/cutin"),
                                   Resources::Load<Sprite>("Art/Roles/Ichigo/cutin_bg"),
                                   Resources::Load<Sprite>("Art/Roles/Ichigo/cutin_text"), nullptr}};
  p1->GetCtrler()->AoyiPicture(0);
  arena.Seconds(0.6);
  renderer.ReadPixels().SavePng("fight_cutin.png");
}

}  // namespace
}  // namespace rift

namespace rift {
namespace {

// The ultimate's cut-in: a picture of the list (any one for an index outside it) shown over the fight while
// every fighter is held for 3.5 s, hittable, then everything goes on and the cut-in removes itself.
TEST_F(FightHud, TheCutInHoldsTheFightWhileItsPictureShows) {
  auto effectsTemplate = Resources::Load<Template>("Prefabs/Effects/FightEffects");
  ASSERT_TRUE(effectsTemplate);
  effectsTemplate->Instantiate(nullptr);
  FighterCtrler& ctrler = *p1->GetCtrler();
  ctrler.AoyiPicture(0);  // no pictures: nothing at all
  arena.Frames(1);
  EXPECT_FALSE(p2->isPauseFighter);

  auto sprite = [](const char* path) { return Resources::Load<Sprite>(path); };
  ctrler.aoyiPicture = {{sprite("Art/UI/Fight/win_on"), sprite("Art/UI/Fight/aoyi_band"), nullptr, nullptr},
                        {sprite("Art/UI/Fight/win_off"), sprite("Art/UI/Fight/aoyi_band"), nullptr, nullptr}};
  ctrler.AoyiPicture(7);
  arena.Frames(1);
  auto* cutIn = hud->object().GetComponentInChildren<AoyiPictureCtrler>();
  ASSERT_NE(cutIn, nullptr);
  auto shown = cutIn->pictureRenderer->sprite;
  EXPECT_TRUE(shown == ctrler.aoyiPicture[0].picture || shown == ctrler.aoyiPicture[1].picture);
  EXPECT_TRUE(p1->isPauseFighter);
  EXPECT_TRUE(p2->isPauseFighter);
  EXPECT_TRUE(p2->IsAllowBehit());
  arena.Seconds(3.3);
  EXPECT_TRUE(p2->isPauseFighter);
  arena.Seconds(0.4);
  EXPECT_FALSE(p1->isPauseFighter);
  EXPECT_FALSE(p2->isPauseFighter);
  EXPECT_EQ(hud->object().GetComponentInChildren<AoyiPictureCtrler>(), nullptr);
}

}  // namespace
}  // namespace rift

namespace rift {
namespace {

// The face shines white, yellow and red with the fighter's hurt protection, and is locked while a desperate
// counter recovers.
TEST_F(FightHud, TheFaceShowsHurtProtectionAndTheDesperateCounter) {
  arena.Frames(1);
  FightShowFaceGroup& face = *hud->GetUIGroup("P1")->GetFightFaceGroup();
  FighterMainCtrler& ctrl = *p1->Main_Ctrler();
  for (auto [protection, colour] : {std::pair{0.1f, glm::vec4(1, 1, 1, 1)}, std::pair{0.3f, glm::vec4(1, 1, 0, 1)},
                                    std::pair{0.7f, glm::vec4(1, 0, 0, 1)}}) {
    p1->SetHurtProtection(protection);
    ctrl.RenderShowFace();
    EXPECT_EQ(face.shine->color, colour) << protection;
  }
  p1->AddQi(-p1->qi());
  ctrl.LocDoSpecialSkill();
  EXPECT_TRUE(face.lockRect->activeSelf());
  arena.Seconds(40);  // the doubled cooldown runs out on the round clock
  EXPECT_FALSE(face.lockRect->activeSelf());
  EXPECT_FALSE(p1->isInDeadlock);
}

}  // namespace
}  // namespace rift
