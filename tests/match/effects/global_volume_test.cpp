// The fight's post-processing volume: pulse timing, what the settings switch, and the profile it is given.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/post_volume.h"
#include "engine/render/texture.h"
#include "fighter/fighter_ctrler.h"
#include "foundation/global_data.h"
#include "match/effects/global_volume.h"
#include "match/hud/aoyi_picture_ctrler.h"

namespace rift {
namespace {

// Engages each optional effect with its default values. A test that needs a profile lacking one
// resets that member before passing the profile to Make.
PostProfile FullProfile() {
  PostProfile p;
  p.chromaticAberration.emplace();
  p.filmGrain.emplace();
  p.liftGammaGain.emplace();
  p.bloom.emplace();
  p.motionBlur.emplace();
  return p;
}

class Volume : public ::testing::Test {
 protected:
  void SetUp() override { hub = rt.CreateObject("GlobalData")->AddComponent<GlobalData>(); }

  // The profile goes onto the PostVolume before GlobalVolume is added, because the tests read
  // pointers such as v->bloom straight after this call, without running a frame. Each call makes a
  // new object, and post then points at the latest one only.
  GlobalVolume* Make(PostProfile profile = FullProfile()) {
    Object* o = rt.CreateObject("Global Volume");
    post = o->AddComponent<PostVolume>();
    post->profile = std::move(profile);
    return o->AddComponent<GlobalVolume>();
  }
  // Runs frames of 0.02 s until `seconds` have passed since the last call.
  void RunTo(double seconds) {
    // elapsed_ is never reset, so targets are totals for the whole test: RunTo(0.1) and then
    // RunTo(0.22) run five and then six frames. The small margin keeps rounding in the summed
    // steps from adding an extra frame.
    while (elapsed_ + 1e-6 < seconds) {
      rt.Frame(0.02);
      elapsed_ += 0.02;
    }
  }
  GameConfig& config() { return *hub->config; }

  Runtime rt;
  GlobalData* hub = nullptr;
  PostVolume* post = nullptr;
  double elapsed_ = 0;
};

TEST_F(Volume, CreatedWithEveryEffectOffButBloomAsTheSettingSays) {
  for (bool setting : {true, false}) {
    // The setting is written before Make, since the new volume's bloom is checked with no
    // ApplySettings call in between.
    config().isEnableBloom = setting;
    GlobalVolume* v = Make();
    EXPECT_EQ(v->volumeComponents.size(), 4u);  // motion blur is not among them
    ASSERT_NE(v->bloom, nullptr);
    EXPECT_EQ(v->bloom->active, setting);
    EXPECT_EQ(v->bloom->downscale, BloomDownscale::Quarter);
    EXPECT_EQ(v->bloom->maxIterations, 4);
    EXPECT_FALSE(v->chromatic->active);
    EXPECT_FALSE(v->film->active);
    EXPECT_FALSE(v->liftGammaGain->active);
  }
}

TEST_F(Volume, APulseRisesOverItsFadeHoldsAndIsOffAfterFadeHoldFade) {
  GlobalVolume* v = Make();
  // Hold comes first, then fade: 0.2 s up, 0.3 s held and 0.2 s down make 0.7 s. Up to one 0.02 s
  // frame of overrun on each of three waits gives 0.76 s, hence the last check at 0.78.
  v->SetChromaticAberration(0.3f, 0.2f);
  EXPECT_TRUE(v->chromatic->active);
  EXPECT_FLOAT_EQ(v->chromatic->intensity, 0);
  RunTo(0.1);
  EXPECT_GT(v->chromatic->intensity, 0.2f);
  EXPECT_LT(v->chromatic->intensity, 1);
  RunTo(0.22);
  EXPECT_FLOAT_EQ(v->chromatic->intensity, 1);
  RunTo(0.48);
  EXPECT_FLOAT_EQ(v->chromatic->intensity, 1);
  RunTo(0.56);
  EXPECT_GT(v->chromatic->intensity, 0);
  EXPECT_LT(v->chromatic->intensity, 1);
  EXPECT_TRUE(v->chromatic->active);
  RunTo(0.66);
  EXPECT_TRUE(v->chromatic->active);
  RunTo(0.78);  // each of its three waits ends on the first frame at or after its time
  EXPECT_FALSE(v->chromatic->active);
  EXPECT_FLOAT_EQ(v->chromatic->intensity, 0);
}

TEST_F(Volume, LiftAndGammaShareTheirEffectSoTheShorterPulseEndsBoth) {
  GlobalVolume* v = Make();
  const glm::vec4 dark(0, 0, 0, -0.4f), warm(0.2f, 0.1f, 0, 0);
  // The lift pulse lasts 0.1 + 0.1 + 0.1 = 0.3 s and the gamma pulse 0.1 + 1 + 0.1 = 1.2 s. At
  // 0.15 both are holding; at 0.4 only the gamma pulse is still running.
  v->SetLift(dark, 0.1f, 0.1f);
  v->SetGamma(warm, 1, 0.1f);
  RunTo(0.15);
  EXPECT_EQ(v->liftGammaGain->lift, dark);
  EXPECT_EQ(v->liftGammaGain->gamma, warm);
  RunTo(0.4);
  EXPECT_FALSE(v->liftGammaGain->active);
  EXPECT_EQ(v->liftGammaGain->gamma, warm);  // the gamma pulse still holds its value, switched off
}

TEST_F(Volume, NoPulseAtEffectLevelZeroOrInCompatibilityMode) {
  for (int which : {0, 1}) {
    // Round 0 has level 0 without compatibility mode. Round 1 has level 2 with it, so there the
    // mode alone must block the pulses.
    config().effectVisibleLevel = which == 0 ? 0 : 2;
    config().isCompatibilityMode = which == 1;
    config().isEnableBloom = false;
    GlobalVolume* v = Make();
    v->SetChromaticAberration(1, 0.2f);
    v->SetFilm(1, 0.2f);
    v->SetLift({0, 0, 0, -1}, 1, 0.2f);
    v->SetGamma({1, 0, 0, 0}, 1, 0.2f);
    v->SetBloom(1);
    // The target is relative because elapsed_ carries over from the first round. After 0.3 s a
    // pulse with a 0.2 s fade would be holding at full strength, so one that had started would
    // show.
    RunTo(elapsed_ + 0.3);
    for (PostEffect* e : v->volumeComponents) EXPECT_FALSE(e->active);
    EXPECT_FLOAT_EQ(v->chromatic->intensity, 0);
    EXPECT_EQ(v->liftGammaGain->lift, glm::vec4(0));
  }
}

TEST_F(Volume, AProfileWithoutAnEffectIgnoresItsPulse) {
  PostProfile p = FullProfile();
  p.filmGrain.reset();
  GlobalVolume* v = Make(p);
  EXPECT_EQ(v->film, nullptr);
  EXPECT_EQ(v->volumeComponents.size(), 3u);
  v->SetFilm(0.3f, 0.2f);  // nothing to pulse, nothing breaks
  RunTo(0.8);
  v->DisableAllVolume();
  EXPECT_FALSE(v->bloom->active);
}

TEST_F(Volume, ABloomPulseEndsWithBloomOffEvenWhenTheSettingHadItOn) {
  config().isEnableBloom = true;
  GlobalVolume* v = Make();
  ASSERT_TRUE(v->bloom->active);
  v->SetBloom(0.5f);
  RunTo(0.4);
  EXPECT_TRUE(v->bloom->active);
  RunTo(0.56);
  EXPECT_FALSE(v->bloom->active);
  // The end of the pulse does not restore the setting; bloom stays off until the settings are
  // applied again.
  v->ApplySettings();
  EXPECT_TRUE(v->bloom->active);
}

TEST_F(Volume, ACutInSwitchesEverythingOffAndTheSettingsComeBackWhenItGoes) {
  config().isEnableBloom = true;
  config().isEnableMotionBlur = true;
  GlobalVolume* v = Make();
  v->ApplySettings();
  // This pulse would run until about 1.2 s. The final check at 1 s therefore falls within its
  // time, and finding it off shows that the cut-in stopped it.
  v->SetChromaticAberration(1, 0.1f);
  RunTo(0.2);
  auto picture = Sprite::Whole(Texture::Create(4, 4));
  auto* cutIn = rt.CreateObject("AoyiPicture")->AddComponent<AoyiPictureCtrler>();
  cutIn->length = 0.5f;
  cutIn->Initial(AoyiPictureData{picture, picture, nullptr, nullptr});
  EXPECT_FALSE(v->bloom->active);
  EXPECT_FALSE(v->chromatic->active);
  RunTo(0.4);
  EXPECT_FALSE(v->chromatic->active);  // the stopped pulse does not come back on its own
  RunTo(1);                            // the cut-in has removed itself
  EXPECT_TRUE(v->bloom->active);
  EXPECT_TRUE(post->profile.motionBlur->active);
  EXPECT_FALSE(v->chromatic->active);

  // Both effect settings are still true here, so compatibility mode overrides them, and it also
  // overrides the direct request below.
  config().isCompatibilityMode = true;
  v->ApplySettings();
  EXPECT_FALSE(v->bloom->active);
  EXPECT_FALSE(post->profile.motionBlur->active);
  v->EnableMotionBlue(true);
  EXPECT_FALSE(post->profile.motionBlur->active);
}

TEST(VolumeProfile, ContentNamesOnlyTheEffectsItHasAndReportsUnknownOnes) {
  auto load = [](const char* text, PostProfile& out) {
    // Each call gets a fresh context, so the returned count covers that text alone.
    LoadContext ctx("profile.yaml", nullptr);
    FieldTraits<PostProfile>::Load(out, YAML::Load(text), ctx);
    return ctx.errorCount();
  };
  PostProfile p;
  // Naming an effect makes it present even when it is inactive, which differs from leaving it out:
  // filmGrain exists but is off, while motionBlur stays empty.
  EXPECT_EQ(load("{bloom: {threshold: 0.5, downscale: Quarter}, filmGrain: {active: false}}", p), 0);
  ASSERT_TRUE(p.bloom);
  EXPECT_FLOAT_EQ(p.bloom->threshold, 0.5f);
  EXPECT_EQ(p.bloom->downscale, BloomDownscale::Quarter);
  ASSERT_TRUE(p.filmGrain);
  EXPECT_FALSE(p.filmGrain->active);
  EXPECT_FALSE(p.chromaticAberration);
  EXPECT_FALSE(p.motionBlur);
  EXPECT_EQ(load("{glow: {}}", p), 1);
  // An unknown field inside a known effect counts as an error, just as an unknown effect name
  // does.
  EXPECT_EQ(load("{bloom: {treshold: 1}}", p), 1);
}

}  // namespace
}  // namespace rift
