#version 300 es
// Texture times vertex colour, both premultiplied. When drawing a mask into the stencil, clear pixels are dropped
// so that the mask takes the picture's shape rather than its rectangle.
precision mediump float;
uniform sampler2D _MainTex;
uniform float uAlphaClip;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() {
  fragColor = texture(_MainTex, vUv) * vColor;
  if (fragColor.a <= uAlphaClip) discard;
}
