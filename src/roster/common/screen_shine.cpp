/*
 * Runs the rings as a coroutine: it sets up the effect controller's shine material, sleeps, then
 * sets `_Range` to zero; without a material it ends at once.
 */
#include "roster/common/screen_shine.h"

#include "engine/render/material.h"
#include "match/effects/effect_ctrl.h"

namespace rift::roster {

Sequence ScreenShine(glm::vec2 range, float seconds) {
  EffectCtrl* effects = EffectCtrl::I();
  Material* shine = effects ? effects->GetScreenShine() : nullptr;
  if (!shine) co_return;
  shine->SetColor("_Color1", {0, 0, 0, 1});
  shine->SetColor("_Color2", {0, 0, 0, 1});
  shine->SetVector("_Range", {range.x, range.y, 0, 0});
  shine->SetFloat("_Speed", 5);
  shine->SetFloat("_IsPolar", 1);
  shine->SetFloat("_IsNoise", 0);
  shine->SetVector("_Tiling", {1, 2, 0, 0});
  shine->SetFloat("_NoiseScale", 2);
  shine->SetVector("_NoiseSpeed", {-1, 0, 0, 0});
  co_await WaitSeconds{seconds};
  // Controller and material are looked up again, since either may have gone during the wait and
  // the old pointers would dangle.
  if ((effects = EffectCtrl::I()))
    if (Material* again = effects->GetScreenShine()) again->SetVector("_Range", {0, 0, 0, 0});
}

}  // namespace rift::roster
