#version 300 es
// A screen flash of lines: thin strokes between `_Color1` (inner end) and `_Color2` (outer end), the strokes whose
// pattern value falls inside `_Range` (from, to; empty: nothing shows). Polar (`_IsPolar` 1): focus lines that
// run in from the edges toward the middle; otherwise streaks across the view. `_Tiling` x sets how many strokes,
// y how far in they reach; `_Speed` new strokes a second; with `_IsNoise` 1 a scrolling noise (`_NoiseScale`,
// `_NoiseSpeed` in tiles a second) breaks them up. `_ViewSize` is the view in pixels.
precision highp float;
uniform vec4 _Color1;
uniform vec4 _Color2;
uniform vec4 _Range;
uniform float _Speed;
uniform float _IsPolar;
uniform float _IsNoise;
uniform vec4 _Tiling;
uniform float _NoiseScale;
uniform vec4 _NoiseSpeed;
uniform vec4 _ViewSize;
uniform vec4 _Time;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

const float kStrokes = 120.0;

float Hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}

float ValueNoise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}

void main() {
  float aspect = _ViewSize.x / max(_ViewSize.y, 1.0);
  vec2 p = (vUv - 0.5) * vec2(aspect, 1.0);
  vec2 tiling = max(_Tiling.xy, vec2(0.01));
  // across: where along the strokes' row a pixel is; depth: 0 at the outer end, growing inward.
  float across, depth;
  if (_IsPolar > 0.5) {
    across = atan(p.y, p.x) / 6.2831853 + 0.5;
    float edge = length(vec2(aspect, 1.0)) * 0.5;
    depth = (edge - length(p)) / edge;
  } else {
    across = vUv.y;
    depth = vUv.x;
  }
  float t = _Time.x * _Speed;
  float lane = across * kStrokes * tiling.x;
  float cell = floor(lane);
  float beat = floor(t);
  float value = Hash(vec2(cell, beat));
  if (_IsNoise > 0.5) value += (ValueNoise(vec2(lane, depth * 4.0) * _NoiseScale + _NoiseSpeed.xy * _Time.x) - 0.5) * 0.3;
  float inRange = step(_Range.x, value) * step(value, _Range.y);
  // Each stroke reaches in its own way and narrows to a point at its inner end.
  float reach = mix(0.25, 0.7, Hash(vec2(cell, beat + 7.0))) / tiling.y;
  float left = 1.0 - clamp(depth / max(reach, 1e-3), 0.0, 1.0);
  float width = abs(fract(lane) - 0.5) * 2.0;
  float stroke = inRange * smoothstep(0.0, 0.15, left) * (1.0 - smoothstep(left * 0.8, left, width));
  vec4 color = mix(_Color2, _Color1, clamp(depth / max(reach, 1e-3), 0.0, 1.0)) * vColor;
  fragColor = vec4(color.rgb * color.a, color.a) * stroke;
}
