#version 300 es
// The vertex stage every 2D material shares: positions through the camera, colour and uv passed on.
// The colour is declared first, so that the linker gives it a slot of its own and the uv the next one: the processor
// rasteriser's 8-bit path reads each slot whole, and mixes them up when the colour is split over the uv's slot.
uniform mat4 uViewProjection;
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec4 vColor;
out vec2 vUv;

void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 0.0, 1.0);
}
