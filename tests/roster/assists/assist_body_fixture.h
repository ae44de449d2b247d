// A small fight with the shipped effect service in which the built assist templates are called in: their bodies
// come the way a press brings them, in front of their caller, with the caller's side and stats.
#pragma once
#include <memory>
#include <string>

#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fighter/attacker/fighter_attacker.h"
#include "fighter/attacker/fighter_attacker_ctrler.h"
#include "fighter/display/fighter_attacker_display.h"
#include "fighter/hits/fighter_box_vo.h"
#include "fighter/hits/hit_model.h"
#include "fighter/skills/fighter_action.h"
#include "fighter/skills/fighter_skill.h"
#include "match/effects/effects_fixture.h"
#include "match/team_vo.h"

namespace rift::test {

class AssistBodies : public EffectsFixture {
 protected:
  // The assist's own template, as the catalogue's entry names it.
  std::shared_ptr<Template> Assist(const std::string& id) {
    return Resources::Load<Template>("Roles/" + id + "/" + id);
  }
  template <typename Script>
  Script* TemplateScript(const std::string& id) {
    auto templ = Assist(id);
    auto* ctrler = templ ? templ->root->GetComponent<FighterAttackerCtrler>() : nullptr;
    return ctrler ? dynamic_cast<Script*>(ctrler->GetFighterAttackerDisplay()) : nullptr;
  }
  // A body of the assist called in by `owner`.
  FighterAttacker* Call(const std::string& id, FighterMain* owner) {
    auto templ = Assist(id);
    return templ ? arena.game->AddAssister(*templ->root, owner) : nullptr;
  }
  template <typename Script>
  static Script* ScriptOf(FighterAttacker* body) {
    auto* ctrl = body ? body->Main_Ctrler() : nullptr;
    return ctrl ? dynamic_cast<Script*>(ctrl->GetFighterAttackerDisplay()) : nullptr;
  }
  // The test role's hurt boxes are small and low; a real fighter stands about five units tall.
  static void Tall(FighterMain* f) {
    for (auto& box : f->behitModel->beHitVOs)
      if (BoxCollider* c = box ? box->Box() : nullptr) c->size = {1.2f, 10};
  }
  FighterSkill& Slot(FighterMain* f, const char* id) { return *f->Main_Ctrler()->Action.GetSkillByID(id); }
  float& Number(FighterMain* f, const char* key) { return f->team->customDictionary[key]; }
  // The combat objects of `side` whose script is of class `T`.
  template <typename T>
  int Count(const char* side) {
    int n = 0;
    for (auto& member : arena.game->GetTeamData(side)->TeamMemberList)
      if (auto* a = dynamic_cast<FighterAttacker*>(member.get()); a && ScriptOf<T>(a)) ++n;
    return n;
  }
};

}  // namespace rift::test
