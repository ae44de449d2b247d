// Short ways of writing the roster's hit records: the values most rows share, and the few that vary.
#pragma once
#include "fighter/hits/hit_model.h"

namespace rift::records {

inline HitVODef Hit(const char* id, int power, int level, int effect, float rehit, float x, float y,
                    bool sweep = false) {
  HitVODef d;
  d.id = id;
  d.power = power;
  d.attackLevel = level;
  d.beHitEffectID = effect;
  d.ignoreHitTime = rehit;
  d.hitX = x;
  d.hitY = y;
  d.isSweep = sweep;
  return d;
}

// A camera punch-in of `scale` for `time` seconds.
inline HitVODef Zoomed(HitVODef d, float scale, float time = 0.1f) {
  d.screenZoomScale = scale;
  d.screenZoomTime = time;
  return d;
}

// A screen shake of `magnitude` on both axes.
inline HitVODef Shaken(HitVODef d, float magnitude) {
  d.screenShakeX = magnitude;
  d.screenShakeY = magnitude;
  return d;
}

}  // namespace rift::records
