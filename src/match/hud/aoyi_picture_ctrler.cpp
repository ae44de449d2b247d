/*
 * Plays the cut-in and lends it the top of the screen for as long as its object lives. Initial
 * with the data raises the HUD canvas and the overlay camera, switches the volumes off and passes
 * the sprites on to the second Initial, which fills the images and starts Show. Show animates
 * frame by frame and ends in RemoveSelf. The restoring sits in OnDestroy, so it also happens when
 * the object is destroyed before Show is done.
 */
#include "match/hud/aoyi_picture_ctrler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/media/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "fighter/fighter_ctrler.h"
#include "fighter/fighter_main.h"
#include "match/camera/camera_ctrl.h"
#include "match/effects/global_volume.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/sound/sound_ctrl.h"

namespace rift {

RIFT_REGISTER(AoyiPictureCtrler, Component);

void AoyiPictureCtrler::Register(Type<AoyiPictureCtrler>& type) {
  type.Field("pictureRenderer", &AoyiPictureCtrler::pictureRenderer)
      .Field("pictureBlurRenderer", &AoyiPictureCtrler::pictureBlurRenderer)
      .Field("textRenderer", &AoyiPictureCtrler::textRenderer)
      .Field("band", &AoyiPictureCtrler::band)
      .Field("length", &AoyiPictureCtrler::length)
      .Event("RemoveSelf", &AoyiPictureCtrler::RemoveSelf);
}

void AoyiPictureCtrler::Initial(const AoyiPictureData& data) {
  // Tested before anything is raised: the other overload would return on a missing picture without
  // starting Show, and nothing here would then remove the piece.
  if (!data.picture || !data.blurPicture) return;
  RaiseOverFight();
  if (GlobalVolume* volume = GlobalVolume::I()) volume->DisableAllVolume();
  Initial(data.picture, data.blurPicture, data.textSprite, data.audio);
}

void AoyiPictureCtrler::RaiseOverFight() {
  // A second pass would save the raised values, 99 and 999, as the originals, and OnDestroy would
  // put those back.
  if (raised_) return;
  FighterUICtrler* hud = FighterUICtrler::I();
  if (!hud) return;
  raised_ = true;
  if (Canvas* canvas = hud->canvas()) {
    canvas_ = canvas;
    originalRenderMode = canvas->sortingOrder;
    canvas->sortingOrder = kCutInSortingOrder;
  }
  if (CameraCtrl* fight = CameraCtrl::I(); fight && fight->overlayCamera) {
    overlay_ = fight->overlayCamera;
    originalDepth = overlay_->depth;
    overlay_->depth = kCutInDepth;
  }
}

void AoyiPictureCtrler::OnDestroy() {
  // Bloom and motion blur come back as the settings say.
  if (GlobalVolume* volume = GlobalVolume::I()) volume->ApplySettings();
  // The settings above are applied in any case, because Initial disables the volumes even when no
  // HUD was found to raise.
  if (!raised_) return;
  if (Canvas* canvas = canvas_.get()) canvas->sortingOrder = originalRenderMode;
  if (Camera* camera = overlay_.get()) camera->depth = originalDepth;
}

void AoyiPictureCtrler::Initial(std::shared_ptr<Sprite> picture, std::shared_ptr<Sprite> blurPicture,
                                std::shared_ptr<Sprite> textSprite, const std::shared_ptr<AudioClip>& audio) {
  if (!picture || !blurPicture) return;
  if (Image* p = pictureRenderer.get()) p->sprite = std::move(picture);
  if (Image* b = pictureBlurRenderer.get()) b->sprite = std::move(blurPicture);
  if (Image* t = textRenderer.get()) {
    t->sprite = std::move(textSprite);
    t->SetEnabled(static_cast<bool>(t->sprite));
  }
  if (audio)
    if (SoundCtrl* sound = SoundCtrl::I()) sound->PlayOnce(audio, true);
  StartSequence(Show());
}

void AoyiPictureCtrler::RemoveSelf() { Runtime::Get().Destroy(gameObject()); }

namespace {

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

void SetAlpha(Image* image, float a) {
  if (image) image->color.a = a;
}

void SetX(Image* image, float x) {
  if (auto* rect = image ? image->GetComponent<RectTransform>() : nullptr) rect->anchoredPosition.x = x;
}

}  // namespace

// The band opens, the picture sweeps in from the right and drifts, the title stamps in, then all of it fades.
Sequence AoyiPictureCtrler::Show() {
  Runtime& rt = Runtime::Get();
  for (float t = 0; t < length; t += rt.time.deltaTime) {
    // With a length of 3.5, in rises over the first 0.25 s, while out stays at 1 until 3.2 s and
    // reaches 0 at 3.5 s.
    float in = Smooth(t / 0.25f), out = 1 - Smooth((t - (length - 0.3f)) / 0.3f);
    if (band) band->object().localScale.y = in;
    SetAlpha(band.get(), out);
    // Starts at x 900, is at -15 after 0.25 s, then drifts left by 60 a second.
    SetX(pictureRenderer.get(), 900 * (1 - in) - 60 * t);
    SetAlpha(pictureRenderer.get(), out);
    // The blurred copy drifts the other way, from 30 at 0.25 s towards 420 at 3.5 s.
    SetX(pictureBlurRenderer.get(), 300 * (1 - in) + 120 * t);
    SetAlpha(pictureBlurRenderer.get(), 0.6f * out);
    // The title shrinks from 1.6 to its full-size 1 between 0.3 s and 0.45 s, turning opaque as it
    // lands.
    float stamp = Smooth((t - 0.3f) / 0.15f);
    if (Image* title = textRenderer.get()) {
      title->object().localScale = glm::vec3(1.6f - 0.6f * stamp, 1.6f - 0.6f * stamp, 1);
      title->color.a = stamp * out;
    }
    co_await WaitFrame{};
  }
  RemoveSelf();
}

}  // namespace rift
