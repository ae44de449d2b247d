#version 300 es
// A spin blur about the picture's centre: each pixel averages the picture along an arc through it, the arc growing
// with `_BlurStrength` (radians each way) and with the distance from the centre, so the middle stays sharp.
precision mediump float;
uniform sampler2D _MainTex;
uniform float _BlurStrength;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

const int kTaps = 15;

void main() {
  vec2 size = vec2(textureSize(_MainTex, 0));
  // Rotate in pixels, not in uv, so a wide picture turns round rather than shearing.
  vec2 aspect = vec2(size.x / size.y, 1.0);
  vec2 offset = (vUv - 0.5) * aspect;
  vec4 sum = vec4(0.0);
  for (int i = 0; i < kTaps; ++i) {
    float angle = _BlurStrength * (float(i) / float(kTaps - 1) * 2.0 - 1.0);
    float c = cos(angle);
    float s = sin(angle);
    vec2 turned = vec2(offset.x * c - offset.y * s, offset.x * s + offset.y * c);
    sum += texture(_MainTex, turned / aspect + 0.5);
  }
  fragColor = sum / float(kTaps) * vColor;
}
