#version 300 es
// The small passes behind the glow and the screen blur, one program for each (shader.h: "PostBloom:NAME"):
//   PREFILTER keeps what is brighter than `_Threshold` (x threshold, y knee, z 0.25 / knee), with a soft knee;
//             with FROM_VIEW it reads the view itself, where it lies in its texture (`_ViewRect`: uv offset, size),
//             as four taps `_TexelSize` (uv) out diagonally: the average of 4x4 pixels of the view;
//   DOWN      halves the picture with a five-tap filter;
//   UP        doubles it back with a four-tap tent, weighted by `_Weight` (added to, or laid over, the level above);
//   BLUR_RING blurs with two rings of taps `_BlurRadius` (uv) around each pixel;
//   COMPOSITE adds the finished glow over the view, tinted by `_BloomTint`.
// `_TexelSize` is 1/width, 1/height, width, height of the picture read.
// The glow's passes are at full precision, the sampler's too: at medium precision a coordinate across a 1920-pixel
// view is rounded to about a pixel, which moves the taps and makes glow edges step; and a processor rasteriser then
// converts to half floats and back around every tap. The blur's taps lie far apart, and it keeps medium precision.
#if defined(BLUR_RING)
precision mediump float;
#else
precision highp float;
precision highp sampler2D;
#endif
uniform sampler2D _MainTex;
uniform vec4 _TexelSize;
uniform vec4 _Threshold;
uniform float _Weight;
uniform vec4 _BlurRadius;
uniform vec4 _BloomTint;
uniform vec4 _ViewRect;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

vec3 Tap(vec2 uv) { return texture(_MainTex, uv).rgb; }

#if defined(BLUR_RING)
const vec2 kRing[8] = vec2[8](vec2(1.0, 0.0), vec2(0.7071, 0.7071), vec2(0.0, 1.0), vec2(-0.7071, 0.7071),
                              vec2(-1.0, 0.0), vec2(-0.7071, -0.7071), vec2(0.0, -1.0), vec2(0.7071, -0.7071));
#endif

void main() {
  vec2 t = _TexelSize.xy;
#if defined(PREFILTER) && defined(FROM_VIEW)
  vec2 uv = _ViewRect.xy + vUv * _ViewRect.zw;
  vec3 c = (Tap(uv + t * vec2(-1.0, -1.0)) + Tap(uv + t * vec2(1.0, -1.0)) + Tap(uv + t * vec2(-1.0, 1.0)) +
            Tap(uv + t * vec2(1.0, 1.0))) * 0.25;
#elif defined(PREFILTER)
  vec3 c = Tap(vUv);
#endif
#if defined(PREFILTER)
  float bright = max(c.r, max(c.g, c.b));
  float soft = clamp(bright - _Threshold.x + _Threshold.y, 0.0, 2.0 * _Threshold.y);
  soft = soft * soft * _Threshold.z;
  fragColor = vec4(c * (max(soft, bright - _Threshold.x) / max(bright, 1e-4)), 1.0);
#elif defined(DOWN)
  vec3 c = Tap(vUv) * 4.0 + Tap(vUv + t * vec2(-1.0, -1.0)) + Tap(vUv + t * vec2(1.0, -1.0)) +
           Tap(vUv + t * vec2(-1.0, 1.0)) + Tap(vUv + t * vec2(1.0, 1.0));
  fragColor = vec4(c * 0.125, 1.0);
#elif defined(UP)
  vec3 c = Tap(vUv + t * vec2(-0.5, -0.5)) + Tap(vUv + t * vec2(0.5, -0.5)) + Tap(vUv + t * vec2(-0.5, 0.5)) +
           Tap(vUv + t * vec2(0.5, 0.5));
  fragColor = vec4(c * 0.25 * _Weight, _Weight);
#elif defined(BLUR_RING)
  vec3 c = Tap(vUv);
  for (int i = 0; i < 8; ++i) {
    vec2 d = kRing[i] * _BlurRadius.xy;
    // The inner ring sits between the outer ring's taps.
    vec2 e = kRing[(i + 1) % 8] + kRing[i];
    c += Tap(vUv + d) + Tap(vUv + normalize(e) * _BlurRadius.xy * 0.5);
  }
  fragColor = vec4(c / 17.0, 1.0);
#else
  fragColor = vec4(Tap(vUv) * _BloomTint.rgb, 0.0);
#endif
}
