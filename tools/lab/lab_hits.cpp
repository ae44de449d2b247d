/*
 * Boots the game with drawing on, starts a duel and photographs effects on the leader of the
 * second side. RunHits plays each effect by its id, reads the rendered frame back, and has Crop
 * cut a square round the fighter and Paste lay it into one sheet held in memory. The sheet is
 * saved only after the last number has been shown, so a run that fails earlier leaves no picture.
 * The JSON line printed at the end is the key to the cells, which carry no labels of their own.
 */
#include "lab_hits.h"

#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

#include "control/input/fighter_control.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "fighter/fighter_main.h"
#include "lab_duel.h"
#include "lab_game.h"
#include "lab_moves.h"
#include "match/effects/effect_ctrl.h"
#include "match/effects/hit_effects.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/team_vo.h"

namespace rift::lab {
namespace {

constexpr double kFirstFightTimeout = 60;  // game seconds until the first round is fought
constexpr int kMoments[] = {2, 5, 10};     // frames after the hit at which each effect is shown
constexpr float kCellWorld = 7;            // world units a cell shows round the fighter
constexpr int kIdsPerRow = 4;

// A square of the last frame round a world point, `size` pixels wide.
FrameImage Crop(const FrameImage& frame, const Camera& camera, glm::vec3 centre, int size) {
  // The cell is measured by projecting two world points, so its size in pixels follows the
  // camera's zoom. With the centre at x 400 and the edge at 505, half is 105 and a 210-pixel
  // square is scaled to the cell by picking single pixels. The floor of 1 keeps the square from
  // collapsing or turning inside out.
  const glm::vec2 c = camera.WorldToScreenPoint(centre);
  const glm::vec2 edge = camera.WorldToScreenPoint(centre + glm::vec3(kCellWorld / 2, 0, 0));
  const float half = std::max(edge.x - c.x, 1.0f);
  FrameImage out;
  out.width = out.height = size;
  out.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Screen points count up from the bottom; picture rows from the top.
      const float sx = c.x + (x / float(size) * 2 - 1) * half;
      const float sy = c.y + (1 - y / float(size) * 2) * half;
      const glm::u8vec4 p = frame.At(int(sx), frame.height - 1 - int(sy));
      std::copy(&p[0], &p[0] + 4, out.rgba.begin() + (static_cast<size_t>(y) * size + x) * 4);
    }
  return out;
}

// Copies whole rows without clipping, so the cell must lie entirely inside the sheet.
void Paste(FrameImage& sheet, const FrameImage& cell, int left, int top) {
  for (int y = 0; y < cell.height; ++y)
    std::copy(cell.rgba.begin() + static_cast<size_t>(y) * cell.width * 4,
              cell.rgba.begin() + static_cast<size_t>(y + 1) * cell.width * 4,
              sheet.rgba.begin() + (static_cast<size_t>(top + y) * sheet.width + left) * 4);
}

}  // namespace

int RunHits(const LabOptions& options) {
  // Wrong usage ends with 2 before the game is booted; later failures end with 1.
  if (options.args.size() != 1) {
    std::fprintf(stderr, "rift-lab hits: needs OUT.png\n");
    return 2;
  }
  LabGame game(options, true);
  if (std::string error = OpenToMainMenu(game); !error.empty()) {
    std::fprintf(stderr, "rift-lab: %s\n", error.c_str());
    return 1;
  }
  DuelSetup setup;
  setup.p1 = {"Ichigo"};
  setup.p2 = {"Naruto"};
  DuelDriver duel(setup);
  if (!game.RunUntil([&] { return duel.runState() == FightRunData::kFighting; }, kFirstFightTimeout)) {
    std::fprintf(stderr, "rift-lab hits: the fight did not start\n");
    return 1;
  }
  // Both stand still: nobody drives them.
  for (const char* side : {"P1", "P2"})
    if (FighterMain* f = Leader(side))
      if (FighterControl* control = f->GetFighterControl()) control->SetEnabled(false);
  game.RunFor(0.5);
  FighterMain* target = Leader("P2");
  HitEffectCtrler* ctrler = HitEffectCtrler::OfRound();
  Renderer* renderer = game.host().renderer();
  Camera* camera = Camera::Main();
  if (!target || !ctrler || !renderer || !camera || !EffectCtrl::I()) {
    std::fprintf(stderr, "rift-lab hits: no fight to show the effects in\n");
    return 1;
  }
  // A 720-pixel frame gives cells of 180, and twelve columns then make the sheet 2160 wide.
  const int cell = std::max(64, renderer->ReadPixels().height / 4);
  const int columns = kIdsPerRow * int(std::size(kMoments));
  const int count = int(ctrler->hitEffectLoadVOs.size());
  FrameImage sheet;
  sheet.width = columns * cell;
  // Rounds up: 9 ids take (9 + 3) / 4 = 3 rows.
  const int rows = (count + kIdsPerRow - 1) / kIdsPerRow;
  sheet.height = (rows + 1) * cell;  // and a row of numbers: damage, a critical hit, a heal
  // Filling every channel with 255 leaves unused cells opaque white.
  sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 255);
  nlohmann::json ids = nlohmann::json::array();
  int index = 0;
  for (const auto& [id, entry] : ctrler->hitEffectLoadVOs) {
    ids.push_back(id);
    EffectCtrl::I()->AddHitEffect(id, target);
    int frame = 0;
    for (size_t m = 0; m < std::size(kMoments); ++m) {
      // The frame count carries over between moments, so the waits are 2, 3 and 5 frames, not 2, 5
      // and 10.
      for (; frame < kMoments[m]; ++frame) game.RunFor(LabGame::kFrameSeconds);
      const glm::vec3 centre = FighterDrawnPosition(*target);
      // The sixth id (index 5) at its last moment lands in column 1 * 3 + 2 = 5 of row 1.
      const int left = (index % kIdsPerRow * int(std::size(kMoments)) + int(m)) * cell;
      Paste(sheet, Crop(renderer->ReadPixels(), *camera, centre, cell), left, index / kIdsPerRow * cell);
    }
    game.RunFor(1.2);  // the effect, and the chips some kinds throw, are back in the pool before the next
    ++index;
  }
  EffectCtrl& effects = *EffectCtrl::I();
  const std::function<void()> numbers[] = {[&] { effects.AddNumberObjectHit(target, 342); },
                                           [&] { effects.AddNumberObjectCrit(target, 1286); },
                                           [&] { effects.AddNumberObjectHeal(target, 500); }};
  for (size_t n = 0; n < std::size(numbers); ++n) {
    numbers[n]();
    game.RunFor(0.25);
    Paste(sheet, Crop(renderer->ReadPixels(), *camera, FighterDrawnPosition(*target), cell), int(n) * cell,
          rows * cell);
    game.RunFor(1);
  }
  // Saving comes before printing, so the JSON line appears only for a picture that was written.
  if (!sheet.SavePng(options.args[0])) return 1;
  std::printf("%s\n", nlohmann::json{{"ids", ids}, {"moments", kMoments}, {"perRow", kIdsPerRow}}.dump().c_str());
  std::fflush(stdout);
  game.host().Quit();
  return 0;
}

}  // namespace rift::lab
