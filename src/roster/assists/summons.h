// The assists that put creatures and things on the field which act by themselves for a while: the spinning cat,
// the ninja dog pack and its dogs, the falling slug, the mushroom field and its mushrooms, the blades that circle
// their caller and the lightning that seeks its target.
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "fighter/display/fighter_attacker_display.h"

namespace rift {

class AudioSource;
class BaseGameSprite;
class SpriteRenderer;

// A white cat that spins on the spot, faster and wider in four steps, drawing in whoever stands near and knocking
// them about. With a mushroom field of anyone's on the stage it spins longer to the mushrooms' song, and its last
// blow leaves its victims dizzy.
class Assister_OiiaiCat : public FighterAttackerDisplay {
 public:
  static void Register(Type<Assister_OiiaiCat>& type);

  bool isLingGan = false;     // spinning to the mushrooms' song
  Ref<Object> LingGanEffect;  // the spores shown while it does
  Ref<Object> xiTrans;        // the swirl of its pull, as wide as its power

  void Start() override;

  // ---- Clip events ----
  void Rotate();
  void SetRotateSpeed(float speed);
  // The spin's power: how wide and hard it pulls and how often its spin hits.
  void SetPower(float num);

 private:
  Sequence Spin();
  Sequence MushroomSpin();
};

// The summoning of a ninja dog pack: five dogs run out one after another, and the clip may call a second pack.
class Attacker_NinjaDogs : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_NinjaDogs>& type);
  static constexpr float kDogInterval = 0.175f;
  static constexpr float kStayAfterLastDog = 8;

  void Start() override;
  // ---- Clip event ----
  void DoReleaseDog();

 private:
  Sequence Release();
};

// One ninja dog: it dashes ahead biting whoever it meets and goes in a puff when its time is up. The big dog
// "大沙皮犬" bites harder, reaches wider and runs longer.
class Attacker_NinjaDog : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_NinjaDog>& type);
  static constexpr const char* kBigDog = "大沙皮犬";
  static constexpr float kDashSpeed = 12.5f;

  float dashTime = 0;  // seconds of life left

  void Start() override;
  void Update() override;
  // ---- Clip event ----
  void Rush();

 private:
  bool gone_ = false;
};

// A giant slug dropped from above: it lands with a shake on whoever stands beneath and tends its caller's wounds.
class Attacker_Slug : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_Slug>& type);

  void Start() override;
  // ---- Clip events ----
  // What the landing does, at the next step the slug stands on the floor.
  void Touch();
  void Heal(int num);
};

// A ring of spores from which five glowing mushrooms spring up around the field, one every half second, while the
// music gives way to the mushrooms' own song.
class Assister_LingGanMushroom : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_LingGanMushroom>& type);

  int spawnNum = 4;  // the last index of the spawn loop: five mushrooms
  float spawnInterval = 0.5f;
  Ref<AudioSource> source;  // the song

  void Start() override;
  void OnDestroy() override;

 private:
  Sequence Spawn();
  // The music is down while this holds; a body removed early gives it back.
  bool muted_ = false;
};

// One mushroom of a random size and hue: it pops up under whoever stands on it, flinging them up and leaving them
// dizzy, the longer the bigger it is.
class Attacker_LingGanMushroom : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_LingGanMushroom>& type);
  static constexpr float kMinScale = 0.5f, kMaxScale = 3;

  Ref<SpriteRenderer> mushRoomRenderer;

  void Start() override;
  // The tint that stands for a hue turned by `degrees` from the drawing's own.
  static glm::vec4 HueTint(int degrees);
};

// Three blades that circle their caller a third of an orbit apart.
class Assister_BodyguardBladeCtrler : public FighterAssisterDisplay {
 public:
  static void Register(Type<Assister_BodyguardBladeCtrler>& type);
  void Start() override;
};

// One blade on its orbit around its caller: it cuts whoever it passes and, its time up, flies out ahead.
class Attacker_BodyguardBlade : public FighterAttackerDisplay {
 public:
  static void Register(Type<Attacker_BodyguardBlade>& type);

  float loopTime = 0;  // seconds of orbit left
  std::string anLabel;
  float progress = 0;  // driven by the clip: where on the orbit the blade is, front (-1) to back (1)
  Ref<BaseGameSprite> followObj;

  void Start() override;
  void LateUpdate() override;
  // ---- Clip event, at the end of each orbit ----
  void Loop(float time);
  void End();
};

// A spark that darts onto the first fighter it touches, where the bolt then falls.
class Assister_LightningStrike : public FighterAttackerDisplay {
 public:
  static void Register(Type<Assister_LightningStrike>& type);
  void Start() override;
};

}  // namespace rift
