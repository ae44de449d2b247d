// The fight's effect service: camera shakes and zoom punches, slow motion, the performing fighter of a cinematic,
// the ultimate's cut-in, small spawned effects (landing dust, dash, guard, assist release), buffs by index, the
// counter move's show by franchise, and the entry points of hit effects, damage numbers and after-images.
// Everything runs alike on every device of a network match; nothing is sent.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class BaseFighter;
class FighterAttacker;
class FighterMain;
class GhostShadowCtrler;
class GhostShadowObject;
class HitEffectDisplay;
class Material;
class SpriteRenderer;
class Template;
struct AoyiPictureData;

class EffectCtrl : public Component {
 public:
  static void Register(Type<EffectCtrl>& type);
  static EffectCtrl* I();

  // The counter move's show for each franchise.
  std::shared_ptr<Template> SpecialSkill_N, SpecialSkill_B, SpecialSkill_O, SpecialSkill_Other;
  std::shared_ptr<Template> releaseAssSkillPrefab, releaseAssCharPrefab;
  std::shared_ptr<Template> AoyiPicture;
  // The final-blow picture: its animator's first layer plays one clip, and the picture goes when it ends.
  std::shared_ptr<Template> AoyiFinality;
  std::shared_ptr<Template> DefeatBackGround;
  // 0 landing dust, 1 dash, 2 guard.
  std::vector<std::shared_ptr<Template>> effectObj;
  std::vector<std::shared_ptr<Template>> buffPrefabs;

  bool isScreenShaking = false;
  float slowTime = 0, slowScale = 1;

  // ---- The performing fighter ----
  bool isPerform() const { return static_cast<bool>(currentPerformFighter_); }
  BaseFighter* currentPerformFighter() const { return currentPerformFighter_.get(); }
  void SetCurrentPerformFighter(BaseFighter* fighter) { currentPerformFighter_ = fighter; }
  // Every other combat object paused (still hittable), the arena darkened, the camera on the performer.
  void Perform(BaseFighter* fighter);
  void EndPerform();
  // The camera on `fighter` as the performing fighter, nobody paused.
  void SetFocusFighter(BaseFighter* fighter, bool isDirect);
  // Every combat object but `fighter` paused (`fighter` resumed); ResumeAll undoes it and ends a performance.
  void PauseAllBut(BaseFighter* fighter, bool isForcePause, bool isAllowBeHit);
  void ResumeAll();

  // ---- Camera ----
  void StartScreenShake(float duration, float magnitudeX, float magnitudeY);
  // The same, weaker the farther the source stands from the camera's focus.
  void StartScreenShakeRange(const Object* shakeTransform, float duration, float magnitudeX, float magnitudeY,
                             float rangeFade);
  void EndScreenShake() { isScreenShaking = false; }
  // A zoom to `zoomAmount` held at most `displayTimeMax` seconds, then the default view.
  void SetCameraZoom(float zoomAmount, float zoomDuration, float displayTimeMax);
  void ScreenZoom(float zoomDuration, float zoomAmount);
  void ScreenZoomLoop(float zoomDuration, float zoomAmount, int time);
  // The arena swells by `shakeScale` over half of `shakeTime` and shrinks back to its own size; a new map shake
  // stops the running one.
  void StartMapShake(float shakeTime, float shakeScale);

  // ---- Time ----
  // Slow motion measured in real seconds; every slow motion ends by setting the time scale back to 1.
  void SlowTime(float Scale, float STime);

  // ---- Screen overlays (effect_ctrl_overlays.cpp) ----
  // Full-screen overlays laid over the fight by its post-processing: the blur's material has "_BlurAmount", the
  // other's "_Gray_Amount" (colour kept, 1 at rest) and "_Invert_Amount"; the flash is a layer of lines whose
  // material scripts animate themselves.
  Ref<SpriteRenderer> _blurScreenRenderer;
  Ref<SpriteRenderer> _screenEffectRenderer;
  Ref<SpriteRenderer> _screenShineImage;
  SpriteRenderer* blurScreenRenderer() const;
  SpriteRenderer* screenEffectRenderer() const;
  Material* GetScreenShine();
  // A blur that rises to `scale` x 0.1 and falls back, about `time` seconds in all.
  void SetScreenBlur(float time, float scale);
  void SetScreenGray(float displayDuration, float fadeDuration);
  void SetScreenInvert(float displayDuration, float fadeDuration);
  // A material float eased to `displayValue`, held, and eased back to `startValue` (not waited for); the
  // renderer's form also lifts the renderer one sorting order for as long.
  Sequence RenderRendererMaterialDisplay(SpriteRenderer* renderer, std::string property, float startValue,
                                         float displayValue, float displayDuration, float fadeDuration);
  Sequence RenderMaterialDisplay(std::shared_ptr<Material> material, std::string property, float startValue,
                                 float displayValue, float displayDuration, float fadeDuration);
  // A sprite faded in, held and faded out, then given back its colour.
  Sequence RenderSpriteRendererFade(SpriteRenderer* renderer, float displayDuration, float fadeDuration);
  // `color` held on a sprite for `time` seconds, then white; the all-zero colour counts as white.
  void SetSpriteColor(SpriteRenderer* spriteRenderer, float time, glm::vec4 color);

  // ---- Pictures ----
  // The ultimate's cut-in: every fighter paused (hittable) for 3.5 s with the music turned down.
  Sequence CreatAoyiPicture(const AoyiPictureData* data);
  // The final blow of an ultimate: a picture over everything while every fighter is paused, until its clip ends.
  Sequence CreatAoyiFinality();
  // The final-blow picture is on the screen now.
  bool isShowingFinality() const { return static_cast<bool>(finalityPicture_); }
  // The loser's backdrop at the camera, and half-speed time for 1.5 s.
  void CreatDefeatBackGround();

  // ---- Spawned effects ----
  FighterAttacker* TouchFloor(FighterMain* main);
  FighterAttacker* AddDashEffect(FighterMain* main);
  FighterAttacker* AddDefenseEffect(FighterMain* main);
  FighterAttacker* AddReleaseAssSkill(FighterMain* main);
  FighterAttacker* AddReleaseAssChar(FighterMain* main);

  // ---- Buffs ----
  FighterAttacker* ApplyBuff(int index, FighterMain* fighter, float power, float duration, float param1 = 0,
                             float param2 = 0, float param3 = 0, float param4 = 0);
  void ApplyBuff(FighterAttacker* attacker, float power, float duration, float param1 = 0, float param2 = 0,
                 float param3 = 0, float param4 = 0);

  // ---- The counter move ----
  // The franchise's show and 2 s of invincibility (3 s when desperate, half a second more for a high Bleach fall).
  void RenderSpecialSkill(FighterMain* main, bool isGain);

  // ---- Hit effects, numbers, after-images ----
  HitEffectDisplay* AddHitEffect(int HitID, BaseFighter* target);
  void AddNumberObjectHit(BaseFighter* fighter, int Num);
  void AddNumberObjectCrit(BaseFighter* fighter, int Num);
  void AddNumberObjectHeal(BaseFighter* fighter, int Num);
  GhostShadowCtrler* StartGhostShadow(BaseFighter* target, float activeTime, float appearTime, float DecayTime);
  void EndGhostShadow(BaseFighter* target);
  GhostShadowObject* GhostShadow(BaseFighter* target, float DecayTime);

  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  Sequence RenderScreenShake(float duration, float amplitudeX, float amplitudeY);
  Sequence RenderSlowTime(float scale, float time);
  Sequence RenderMapShake(float shakeTime, float shakeScale);
  static void RegisterOverlays(Type<EffectCtrl>& type);
  Sequence RenderScreenBlur(float time, float scale);
  Sequence RenderColor(Ref<SpriteRenderer> spriteRenderer, float time, glm::vec4 color);
  FighterAttacker* SpawnFor(const std::shared_ptr<Template>& templ, FighterMain* owner);
  Object* CameraObject() const;

  Ref<BaseFighter> currentPerformFighter_;
  Ref<Object> finalityPicture_;
  SequenceHandle mapShake_;
  static inline Ref<EffectCtrl> instance_;
};

}  // namespace rift
