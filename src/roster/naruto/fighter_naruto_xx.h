// 鸣人 (Naruto_xx): the grown ninja whose shadow clones are whole fighters. His clones fight beside him under the
// computer's hand, hit hard, vanish at a single blow and can make clones of their own; those he makes during his
// second skill give him back qi as they go. He grabs on his last basic blow, pins the foe under a great sphere for
// his ultimate, and his special move ends in a pink-tinted hold.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "fighter/display/fighter_display.h"

namespace rift {

class FighterMain;
class Template;

// The pink of the hold his special move and its heart put on the foe.
inline constexpr glm::vec4 kNarutoXxPink{1, 0.6f, 0.8f, 1};

// Spawns the clone template at `index` of `clones` for `maker` on its side, at `place`, facing as it does and
// driven by the computer at level 1. An index the list lacks spawns nothing and logs a warning. In a network match
// only the host spawns it (a joined device gets its copy from the host, and null here).
FighterMain* SpawnNarutoClone(FighterMain* maker, const std::vector<std::shared_ptr<Template>>& clones, int index,
                              glm::vec3 place);

class Fighter_Naruto_xx : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Naruto_xx>& type);

  // The clone templates, by the index the clips pass to AddFighter.
  std::vector<std::shared_ptr<Template>> _clones;

  void Start() override;
  void OnDestroy() override;
  // Cut-in against the two rivals who get their own picture; everyone else gets the ordinary one.
  const AoyiPictureData* OnAoyiPicture(FighterMain* target) override;

  // ---- Clip events ----
  void AddFighter(int index);
  void EndK5Grab();
  void EndAylxwGrab();
  void SetBgmVol(float value);

  // Where AddFighter(index) puts a clone of a maker at `pos` facing `facing`.
  static glm::vec3 ClonePlace(glm::vec3 pos, int facing, int index);
  bool isMusicChanged() const { return musicChanged_; }

 private:
  void DefineHits();
  void EndGrabOf(const std::string& id);
  void CloseAfterHits(const std::string& id);
  bool musicChanged_ = false;
};

class Fighter_Nrt_xx_Clone : public FighterDisplay {
 public:
  static void Register(Type<Fighter_Nrt_xx_Clone>& type);

  std::vector<std::shared_ptr<Template>> _clones;
  Ref<FighterMain> owner;
  bool canResumeQI = false;

  void Start() override;
  // Once the round is decided the clone stands down, so that the fighters can come to rest.
  void FighterUpdate() override;
  // Any damaging hit ends the clone without damage.
  bool OnBeHit(HitVO* hitVO) override;

  // ---- Events ----
  void IDestroy();
  void Yingfenshen();
  void AddFighter(int index);

  static glm::vec3 ClonePlace(glm::vec3 pos, int facing, int index);
  // The die Yingfenshen rolls, 1 to 9; replaceable for a test.
  std::function<int()> roll;

 private:
  bool destroyed_ = false;
  bool stoodDown_ = false;
};

// Turns a grabbed fighter's drawing by `degrees` and puts back the rotation it had when grabbed at its release,
// whichever way the grabber faces by then.
void TurnWhileGrabbed(FighterMain* victim, float degrees);

}  // namespace rift
