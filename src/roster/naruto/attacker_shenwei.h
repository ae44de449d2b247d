// The Kamui grab shared by the masked man's forms: an attack object whose box "swHit" swallows whoever it hits
// effectively into a floating grab, hidden and unhittable, loops its state "神威命中" while the grab lasts, and lets
// its victims out at "end", thrown at `EndVel` and turned toward the opposing leader.
//
// What a template gives it: the boxes "swHit" (damaging) and "attract" (pull), the states "神威命中" and "end", the
// clip events `JustHit` (after the "swHit" window), `Loop` (at the end of each "神威命中" pass), `SetFollow` and
// `OnShenWeiEnd` (in "end"), and the values `time`, `offsetY`, `EndVel` and `isFollow`.
//
// What a subclass may change: StartRecords (call the base's first, then add its own records and listeners),
// ShenWeiHit (the swallow of one fighter), JustHit and OnShenWeiEnd (call the base's, then add to it). A move that
// keeps its grab going longer calls AddLoopTime, never `time` directly: every victim's grab is lengthened with it,
// so none is let out while the object still loops.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class FighterMain;
class HitModel;

class Attacker_Shenwei : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Shenwei>& type);

  static constexpr float kLoopStep = 0.5f;  // counted off `time` by each pass of "神威命中"
  static constexpr float limitY = 10;       // the highest the object goes while it follows its owner

  float time = 0;  // seconds of grab still to run; 0 after End
  bool isEnd = false;
  float offsetY = 0;
  glm::vec2 EndVel{0};

  bool isFollow() const { return _isFollow; }
  void setFollow(bool value) { _isFollow = value; }

  void Start() final;
  void FixedUpdate() override;

  // ---- Clip events ----
  virtual void JustHit();
  void Loop();
  void SetFollow(int num);
  virtual void OnShenWeiEnd();

  // ---- Called by the owner's script ----
  // Ends the grab early; a non-zero offsetY moves the last follow step to that height offset.
  void End(float offsetY);
  // Lets every victim out.
  void EndGrab();
  // Swallows one fighter.
  virtual void ShenWeiHit(FighterMain* fighter);
  // Adds `seconds` to the grab: to `time`, and to the grab of every victim still held.
  void AddLoopTime(float seconds);

  // The fighters swallowed and not yet let out, in the order they were taken.
  std::vector<FighterMain*> Held() const;

 protected:
  // The records and their listeners; run once when the object starts.
  virtual void StartRecords(HitModel& model);
  // The follow step: onto the owner, no higher than limitY, carrying the victims.
  void Follow();
  FighterMain* Owner() const;

  bool _isFollow = false;

 private:
  struct Victim {
    Ref<FighterMain> fighter;
    float rotation = 0;
    bool held = true;
  };
  std::vector<std::shared_ptr<Victim>> victims_;
};

}  // namespace rift
