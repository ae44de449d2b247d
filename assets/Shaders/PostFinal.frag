#version 300 es
// The last pass over a camera's view: every effect of the post-processing volume and the screen overlays that
// shows, in one pass. Each effect but gray and invert is compiled in only by its define (shader.h), so a program
// holds just the effects that show: MOTION, CHROMATIC, BLUR, BLOOM, GRADE (lift/gamma/gain) and GRAIN.
//   motion blur:   `_MotionTaps` taps (0: off) along the camera's movement; `_MotionRow0`/`_MotionRow1` map this
//                  frame's clip space to last frame's (x, y, 1 each), `_MotionRow0.w` the share smeared;
//   chromatic:     `_Chromatic` 1 splits red and blue outward, growing toward the edges;
//   screen blur:   `_BlurAmount` the radius as a share of the view height, read from `_BlurTex`;
//   bloom:         `_BloomTex` added, times `_BloomIntensity` and `_BloomTint`;
//   lift/gamma/gain: (r, g, b, w) each, at rest as the zero vector (see the volume);
//   gray:          `_Gray_Amount` the colour kept, 1 at rest; invert: `_Invert_Amount` 0 at rest;
//   grain:         `_Grain` x intensity, y how much the bright parts are spared.
// High precision for the grain's hash.
precision highp float;
uniform sampler2D _MainTex;
uniform sampler2D _BloomTex;
uniform sampler2D _BlurTex;
uniform float _BloomIntensity;
uniform vec4 _BloomTint;
uniform float _Chromatic;
uniform vec4 _Grain;
uniform vec4 _Lift;
uniform vec4 _Gamma;
uniform vec4 _Gain;
uniform float _MotionTaps;
uniform vec4 _MotionRow0;
uniform vec4 _MotionRow1;
uniform float _BlurAmount;
uniform float _Gray_Amount;
uniform float _Invert_Amount;
uniform vec4 _ViewSize;
uniform vec4 _Time;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

const vec3 kLuma = vec3(0.2126, 0.7152, 0.0722);
const int kMaxTaps = 8;
const float kGrainCell = 1.5;   // pixels of one grain
const float kGrainFps = 24.0;   // new grain this many times a second

float Hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}

vec3 Offset(vec4 v) { return v.rgb - dot(v.rgb, kLuma) + v.w; }

void main() {
  vec2 uv = vUv;
  vec3 c;
#if defined(MOTION)
  vec2 ndc = uv * 2.0 - 1.0;
  vec2 before = vec2(dot(_MotionRow0.xyz, vec3(ndc, 1.0)), dot(_MotionRow1.xyz, vec3(ndc, 1.0)));
  vec2 smear = (ndc - before) * 0.5 * _MotionRow0.w;
  int taps = int(_MotionTaps);
  c = vec3(0.0);
  for (int i = 0; i < kMaxTaps; ++i) {
    if (i >= taps) break;
    c += texture(_MainTex, uv - smear * (float(i) / float(taps - 1) - 0.5)).rgb;
  }
  c /= float(taps);
#else
  c = texture(_MainTex, uv).rgb;
#endif
#if defined(CHROMATIC)
  vec2 d = uv - 0.5;
  vec2 shift = d * dot(d, d) * _Chromatic * 0.12;
  c.r = texture(_MainTex, uv + shift).r;
  c.b = texture(_MainTex, uv - shift).b;
#endif
#if defined(BLUR)
  c = mix(c, texture(_BlurTex, uv).rgb, clamp(_BlurAmount * _ViewSize.y / 3.0, 0.0, 1.0));
#endif
#if defined(BLOOM)
  c += texture(_BloomTex, uv).rgb * _BloomTint.rgb * _BloomIntensity;
#endif
#if defined(GRADE)
  vec3 gain = Offset(_Gain), lift = Offset(_Lift), gamma = Offset(_Gamma);
  c = c * (1.0 + gain);
  c = c + lift * (1.0 - c);
  c = pow(max(c, 0.0), 1.0 / max(1.0 + gamma, vec3(0.05)));
#endif
  float luma = dot(c, kLuma);
  c = mix(vec3(luma), c, _Gray_Amount);
  c = mix(c, 1.0 - c, _Invert_Amount);
#if defined(GRAIN)
  vec2 cell = floor(gl_FragCoord.xy / kGrainCell) + floor(_Time.y * kGrainFps) * vec2(17.0, 59.0);
  float spare = mix(1.0, 1.0 - clamp(luma, 0.0, 1.0), _Grain.y);
  c += (Hash(cell) - 0.5) * 0.4 * _Grain.x * spare;
#endif
  fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
