#version 300 es
// A sprite eaten away by noise, with a glowing rim where it burns. `_DissolveAmount` (0 whole, 1.1 gone) dissolves
// everywhere at once; `_VerticalDissolve` (same range) from the top down, with a ragged front. `_OutLineColor` is
// the rim's colour (straight alpha).
// High precision: the noise hash loses all its detail in half floats, which some drivers use for mediump.
precision highp float;
uniform sampler2D _MainTex;
uniform float _DissolveAmount;
uniform float _VerticalDissolve;
uniform vec4 _OutLineColor;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

const float kRim = 0.12;     // width of the glowing rim, in noise units
const float kGrain = 14.0;   // texels per noise cell, so the specks keep their size on any picture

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

// Three octaves, scaled back into 0..1.
float Noise(vec2 p) {
  float n = ValueNoise(p) * 0.57 + ValueNoise(p * 2.03 + 17.1) * 0.29 + ValueNoise(p * 4.01 + 41.7) * 0.14;
  return clamp((n - 0.5) * 1.6 + 0.5, 0.0, 1.0);
}

void main() {
  vec4 color = texture(_MainTex, vUv) * vColor;
  float n = Noise(vUv * vec2(textureSize(_MainTex, 0)) / kGrain);
  // How far each pixel still is from being eaten, for the two ways; the nearer one decides.
  float overall = n - _DissolveAmount;
  float fromTop = mix(1.0 - vUv.y, n, 0.3) - _VerticalDissolve;
  float left = min(_DissolveAmount > 0.0 ? overall : 1.0, _VerticalDissolve > 0.0 ? fromTop : 1.0);
  if (left < 0.0) discard;
  float rim = 1.0 - smoothstep(0.0, kRim, left);
  vec3 glow = _OutLineColor.rgb * _OutLineColor.a * color.a;
  fragColor = vec4(mix(color.rgb, glow * 1.6, rim), color.a);
}
