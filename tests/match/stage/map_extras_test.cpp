/*
 * Drives two stage components on a bare Runtime, one that moves scene objects and one that
 * animates a material value. Each test fills its arena while it is inactive, so that activating it
 * wakes the component with its data in place.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "match/stage/map_extras.h"

namespace rift {
namespace {

TEST(StageExtras, InnerWorldObjectsScrollEachFrameAndWrapRound) {
  Runtime rt;
  Object* arena = rt.CreateObject("Arena");
  arena->SetActive(false);
  auto* world = arena->AddComponent<Map_InnerWorld>();
  // The speed counts per frame, not per second: 0 becomes 0.5 after a frame of half a second,
  // where scaling by time would give 0.25. Past the top, 25.8 + 0.5 = 26.3 lands on -15; past the
  // bottom, -15.8 - 0.5 = -16.3 lands on 25.
  struct Case {
    float y, speed, after;
  } cases[] = {{0, 0.5f, 0.5f}, {25.8f, 0.5f, -15}, {-15.8f, -0.5f, 25}, {3, 0, 3}};
  for (auto c : cases) {
    Object* o = rt.CreateObject("Rock", arena);
    o->localPosition = {2, c.y, 1};
    world->moveObjects.emplace_back(o);
    world->speeds.push_back(c.speed);
  }
  world->moveObjects.emplace_back(rt.CreateObject("WithoutSpeed", arena));  // more objects than speeds
  arena->SetActive(true);
  rt.Frame(0.5);  // one frame, however long
  for (size_t i = 0; i < std::size(cases); ++i) {
    glm::vec3 p = world->moveObjects[i]->WorldPosition();
    EXPECT_FLOAT_EQ(p.y, cases[i].after) << i;
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.z, 1);
  }
}

TEST(StageExtras, StomachWallDissolvesInWheneverItIsShown) {
  Runtime rt;
  auto material = Material::Create(std::shared_ptr<Shader>{});
  material->SetFloat("_DissolveAmount", 0.7f);
  Object* arena = rt.CreateObject("Arena");
  arena->SetActive(false);
  arena->AddComponent<Map_ToadStomachWall>()->material = material;
  arena->SetActive(true);  // made: the wall's value becomes 0, then it dissolves in from 1
  rt.Frame(1.0 / 60);
  EXPECT_GT(material->GetFloat("_DissolveAmount"), 0.9f);
  // After 31 frames, about 0.52 s, the value must still be above 0.2; after 71, about 1.18 s, it
  // must have reached 0.
  for (int i = 0; i < 30; ++i) rt.Frame(1.0 / 60);
  EXPECT_GT(material->GetFloat("_DissolveAmount"), 0.2f);
  for (int i = 0; i < 40; ++i) rt.Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(material->GetFloat("_DissolveAmount"), 0);
  arena->SetActive(false);
  arena->SetActive(true);
  rt.Frame(1.0 / 60);
  EXPECT_GT(material->GetFloat("_DissolveAmount"), 0.9f);

  Object* bare = rt.CreateObject("Bare");
  bare->AddComponent<Map_ToadStomachWall>();  // without a material nothing happens
  rt.Frame(1.0 / 60);
}

}  // namespace
}  // namespace rift
