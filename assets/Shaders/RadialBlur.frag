#version 300 es
// A zoom blur of what lies behind an effect, toward `_center` (the effect's centre in the camera's viewport,
// 0..1 each way): each pixel averages the picture on the way from it to the centre, `_Strength` of that way.
// The effect's own picture (its alpha, times the particle's colour) says where and how much.
precision mediump float;
uniform sampler2D _MainTex;
uniform sampler2D _GrabTexture;
uniform vec4 _GrabTexture_TexelSize;
uniform vec4 _center;
uniform float _Strength;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

const int kTaps = 10;

void main() {
  float mask = texture(_MainTex, vUv).a * vColor.a;
  if (mask <= 0.0) discard;
  vec2 uv = gl_FragCoord.xy * _GrabTexture_TexelSize.xy;
  vec2 toCentre = (_center.xy - uv) * (_Strength > 0.0 ? _Strength : 0.15);
  vec3 sum = vec3(0.0);
  for (int i = 0; i < kTaps; ++i) sum += texture(_GrabTexture, uv + toCentre * (float(i) / float(kTaps - 1))).rgb;
  fragColor = vec4(sum / float(kTaps) * mask, mask);
}
