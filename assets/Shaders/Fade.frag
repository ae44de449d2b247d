#version 300 es
// A diagonal wipe: `_FadeAmount` 0 shows the whole picture, 1 none of it; in between a soft front crosses it from
// the lower left, with a faint bright seam along the front.
precision mediump float;
uniform sampler2D _MainTex;
uniform float _FadeAmount;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

const float kSoftness = 0.12;

void main() {
  vec4 color = texture(_MainTex, vUv) * vColor;
  float along = (vUv.x + vUv.y) * 0.5;
  float front = mix(-kSoftness, 1.0 + kSoftness, clamp(_FadeAmount, 0.0, 1.0));
  float shown = smoothstep(front - kSoftness, front + kSoftness, along);
  float seam = (1.0 - abs(shown * 2.0 - 1.0)) * 0.35;
  color.rgb += vec3(seam) * color.a;
  fragColor = color * shown;
}
