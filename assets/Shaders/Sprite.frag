#version 300 es
// Texture times vertex colour, both premultiplied. The mask program (ALPHA_CLIP, for drawing a mask into the
// stencil) drops clear pixels, so that the mask takes the picture's shape rather than its rectangle; the plain one
// never discards, so that a CPU rasteriser may treat its opaque pictures as covering what lies behind them.
// Full precision, the sampler's too: a processor rasteriser shades texture times colour in its fast 8-bit path only
// when the shader is that product alone, and lower precision adds conversions to half floats around it.
precision highp float;
uniform highp sampler2D _MainTex;
in vec4 vColor;  // before the uv, as in Sprite.vert
in vec2 vUv;
out vec4 fragColor;

void main() {
  fragColor = texture(_MainTex, vUv) * vColor;
#if defined(ALPHA_CLIP)
  if (fragColor.a <= 0.01) discard;
#endif
}
