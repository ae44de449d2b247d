#version 300 es
// The shared 2D vertex stage: positions through the camera, colour and uv passed on.
uniform mat4 uViewProjection;
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;

void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 0.0, 1.0);
}
