/*
 * Turns a clip's movement number into velocity or damping on a body; the percent forms first scale
 * it by the body's speed.
 */
#include "fighter/body/clip_motion.h"

#include "fighter/body/base_fighter.h"

namespace rift::ClipMotion {

void MoveX(BaseFighter* body, float num) {
  if (!body) return;
  // Damping left by an earlier command would brake the new velocity. With facing -1, num 5 becomes
  // x velocity -5, so positive means forward.
  body->SetDampX(0);
  body->SetVelX(num * static_cast<float>(body->direct()));
}

void MoveY(BaseFighter* body, float num) {
  if (!body) return;
  body->SetDampY(0);
  body->SetVelY(num);
}

void MovePercentX(BaseFighter* body, float num) {
  if (body) MoveX(body, body->speed() * num);
}

void MovePercentY(BaseFighter* body, float num) {
  if (body) MoveY(body, body->speed() * num);
}

void DampX(BaseFighter* body, float num) {
  if (body) body->SetDampX(num);
}

void DampY(BaseFighter* body, float num) {
  if (body) body->SetDampY(num);
}

void DampPercentX(BaseFighter* body, float num) {
  if (body) body->SetDampX(body->speed() * num);
}

void DampPercentY(BaseFighter* body, float num) {
  if (body) body->SetDampY(body->speed() * num);
}

}  // namespace rift::ClipMotion
