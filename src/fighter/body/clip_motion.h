// The movement commands that clips give a body (a fighter or an attack object): set a velocity along the facing or
// upwards, or a damping, in units or as a share of the body's speed. A missing body does nothing.
#pragma once

namespace rift {

class BaseFighter;

namespace ClipMotion {
void MoveX(BaseFighter* body, float num);
void MoveY(BaseFighter* body, float num);
void MovePercentX(BaseFighter* body, float num);
void MovePercentY(BaseFighter* body, float num);
void DampX(BaseFighter* body, float num);
void DampY(BaseFighter* body, float num);
void DampPercentX(BaseFighter* body, float num);
void DampPercentY(BaseFighter* body, float num);
}  // namespace ClipMotion

}  // namespace rift
