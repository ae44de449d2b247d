/*
 * Carries a fighter made during a round from the serving device to the joined ones. The hook that
 * RegisterTemplate installs spawns a body and binds it to the existing fighter; on a joined device
 * OnStartClient builds a copy from the spawn values and binds that instead. The two then end
 * together: OnServerStepEnd withdraws the body once its fighter is gone, and OnDestroy removes the
 * copy.
 */
#include "control/net/summoned_fighter_body.h"

#include "control/input/fighter_control.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "fighter/fighter_main.h"
#include "match/game_ctrl.h"
#include "match/summoned_fighter.h"

namespace rift {

RIFT_REGISTER(SummonedFighterBody, FighterNetBody);

void SummonedFighterBody::RegisterNet(net::NetType<SummonedFighterBody>& t) {
  // Each field has its own bit, the number noted beside it in the header; two fields must not
  // share one.
  t.Sync("team", &SummonedFighterBody::team, 1)
      .Sync("templatePath", &SummonedFighterBody::templatePath, 2)
      .Sync("x", &SummonedFighterBody::x, 4)
      .Sync("y", &SummonedFighterBody::y, 8)
      .Sync("z", &SummonedFighterBody::z, 16)
      .Sync("isShowAppearAction", &SummonedFighterBody::isShowAppearAction, 32);
}

namespace {
// Null when no manager here serves, which turns the hook below into a no-op.
net::NetworkManager* ServingManager() {
  for (net::NetworkManager* m : Runtime::Get().FindObjectsOfType<net::NetworkManager>())
    if (m->isServerActive()) return m;
  return nullptr;
}
}  // namespace

void SummonedFighterBody::RegisterTemplate() {
  net::NetworkManager::RegisterSpawnable(kTemplate, [] {
    Object* o = Runtime::Get().CreateObject("SummonedFighterBody");
    o->AddComponent<SummonedFighterBody>();
    return o;
  });
  SummonedFighters() = [](FighterMain& fighter, const std::string& path, std::string_view side, glm::vec3 place,
                          bool appear) {
    net::NetworkManager* m = ServingManager();
    if (!m) return;
    Object* o = net::NetworkManager::MakeSpawnable(kTemplate);
    auto* body = o->GetComponent<SummonedFighterBody>();
    // Filled in before Spawn, because a joined device reads these once, in OnStartClient; a later
    // change would not rebuild its copy.
    body->team = std::string(side);
    body->templatePath = path;
    body->x = place.x, body->y = place.y, body->z = place.z;
    body->isShowAppearAction = appear;
    // After a failed spawn the object is destroyed here, and the fighter stays on this device
    // without a body.
    if (!m->Spawn(o, kTemplate)) {
      Runtime::Get().Destroy(o);
      return;
    }
    // The body goes with the round, as the fighter does.
    if (GameCtrl* game = GameCtrl::I(); game && game->GameState) o->SetParent(game->GameState.get());
    body->Bind(&fighter, nullptr);
  };
}

void SummonedFighterBody::OnStartClient() {
  if (isServer()) return;  // the host's fighter is the one it was spawned for
  GameCtrl* game = GameCtrl::I();
  auto templ = Resources::Load<Template>(templatePath);
  if (!game || !templ || !templ->root) {
    Log::Warning("无法生成召唤的人物：{}", templatePath);
    return;
  }
  if (game->GameState) object().SetParent(game->GameState.get());
  // Driven by nobody here: the host's keys act on the host, and what they do arrives as the host's calls.
  FighterMain* copy = game->AddFighter(team, false, templ->root.get(), true, {x, y, z}, isShowAppearAction);
  if (!copy) return;
  // Only the host's hits end it.
  copy->PushAllowBeHit(false);
  Bind(copy, nullptr);
}

void SummonedFighterBody::OnServerStepEnd() {
  FighterNetBody::OnServerStepEnd();
  // Only the serving side withdraws the body, and nothing touches it after Unspawn.
  if (isServer() && !fighter && manager()) manager()->Unspawn(&object());
}

void SummonedFighterBody::OnDestroy() {
  // Both are read before the base class's OnDestroy, so the cleanup does not depend on what that
  // leaves in place.
  FighterMain* copy = fighter.get();
  const bool joined = !isServer();
  FighterNetBody::OnDestroy();
  if (joined && copy && Runtime::Exists() && !copy->object().IsDestroyed()) {
    if (GameCtrl* game = GameCtrl::I()) game->RemoveFromFighterList(copy);
    Runtime::Get().Destroy(&copy->object());
  }
}

}  // namespace rift
