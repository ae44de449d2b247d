// A small fight for the fighter tests: a match controller in "Fighting" with the round clock on, and fighters
// built from a hand-made character template with a few states, one damaging box and one hurt box.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "control/ai/fighter_ai_rect.h"
#include "control/input/fighter_control.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "fighter/fighter_main_ctrler.h"
#include "fighter/hits/hit_model.h"
#include "fighter/hits/hit_vo.h"
#include "foundation/roles/base_role_data.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/team_vo.h"

namespace rift::test {

inline constexpr const char* kFighterClips = R"(
站立:
  frames: [idle 0.5]
  loop: loop
移动:
  frames: [walk 0.5]
  loop: loop
砍1:
  frames: [slash 0.3]
  loop: hold
招1:
  frames: [skill 0.5]
  loop: hold
奥义:
  frames: [ultimate 1]
  loop: hold
受击1:
  frames: [hurt 0.3]
  loop: hold
受击2:
  frames: [hurt 0.3]
  loop: hold
受击3:
  frames: [hurt 0.3]
  loop: hold
浮空:
  frames: [fly 0.3]
  loop: hold
倒地:
  frames: [down 0.3]
  loop: hold
起立:
  frames: [up 0.3]
  loop: hold
)";

struct Arena {
  Runtime rt;
  GameCtrl* game = nullptr;
  std::vector<std::unique_ptr<Object>> templates;

  Arena() {
    game = rt.CreateObject("GameCtrl")->AddComponent<GameCtrl>();
    // The fight is built by hand here, not by the controller's own set-up.
    game->isManualStart = true;
    game->GameState = rt.CreateObject("GameState");
    TeamVO* p1 = game->CreatTeam("P1");
    TeamVO* p2 = game->CreatTeam("P2");
    p1->TargetTeam = p2;
    p2->TargetTeam = p1;
    game->runData->SetRunState(FightRunData::kFighting, "测试");
    game->runData->isRenderTime = true;
  }

  FightRunData& run() { return *game->runData; }

  // A fighter of `side` standing at x on the floor, facing right.
  FighterMain* AddFighter(const std::string& side, float x, float z = 0) {
    auto templ = rt.CreateTemplate("TestRole");
    auto* data = templ->AddComponent<FighterData>();
    data->Skill1CD = 3;
    data->Skill2CD = 3;
    data->Skill3CD = 3;
    auto* ctrler = templ->AddComponent<FighterCtrler>();
    ctrler->_fighterData = data;
    Object* sprite = rt.CreateObject("Sprite", templ.get());
    sprite->AddComponent<Animator>();
    ctrler->fighterTransform = sprite;
    Object* hits = rt.CreateObject("HitVO", sprite);
    hits->AddComponent<HitModel>();
    Object* k1 = rt.CreateObject("k1", hits);
    k1->AddComponent<BoxCollider>()->size = {2, 2};
    k1->AddComponent<HitVO>();
    Object* hurt = rt.CreateObject("BeHitVO", sprite);
    hurt->AddComponent<BeHitModel>();
    for (const char* name : {"body", "head"}) {
      Object* box = rt.CreateObject(name, hurt);
      box->AddComponent<BoxCollider>()->size = {1, 2};
      box->AddComponent<BeHitVO>();
    }
    // The computer player's own reach: one box for the first skill.
    Object* ai = rt.CreateObject("AIRect", sprite);
    Object* reach = rt.CreateObject("skill1", ai);
    reach->AddComponent<BoxCollider>()->size = {4, 2};
    reach->AddComponent<FighterAIRect>();
    FighterMain* fighter = Place(*templ, side);
    // A copied animator keeps its clip path, not the library; content loads clips by path, a test hands them over.
    fighter->animator()->SetClips(ClipLibrary::Parse(kFighterClips, "Roles/test/clips.yaml"));
    fighter->Main_Ctrler()->Idle();
    fighter->SetPos(x, 0, z);
    templates.push_back(std::move(templ));
    return fighter;
  }

  // A fighter of `side` made from a character template, set up but not yet placed.
  FighterMain* Place(const Object& templ, const std::string& side) {
    Object* shell = rt.CreateObject(side, game->GameState.get());
    shell->AddComponent<Rigidbody2D>();
    // The input source is there to be asked, but drives nothing: tests move their fighters themselves, and a
    // test of players or of the computer switches it on.
    shell->AddComponent<FighterControl>()->SetEnabled(false);
    auto* fighter = shell->AddComponent<FighterMain>();
    TeamVO* team = game->GetTeamData(side);
    team->AddMember(fighter);
    game->AddToFighterList(fighter);
    fighter->Initialize(templ, team);
    return fighter;
  }

  void Frames(int n, double frame = TimeState::kStep) {
    for (int i = 0; i < n; ++i) rt.Frame(frame);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / TimeState::kStep))); }
};

}  // namespace rift::test
