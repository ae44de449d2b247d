/*
 * Start settles the camera and the material once, and LateUpdate then writes the centre each
 * frame, doing nothing while either is absent.
 */
#include "match/effects/radial_blur_controller.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"

namespace rift {

RIFT_REGISTER(RadialBlurController, Component);

void RadialBlurController::Register(Type<RadialBlurController>& type) {
  type.Field("mainCamera", &RadialBlurController::mainCamera);
}

void RadialBlurController::Start() {
  if (!mainCamera) mainCamera = Camera::Main();
  // A particle system is preferred; another renderer on the object serves only when there is none.
  const RendererComponent* drawer = GetComponent<ParticleSystem>();
  if (!drawer) drawer = GetComponent<RendererComponent>();
  if (drawer) radialBlurMaterial = drawer->sharedMaterial();
}

void RadialBlurController::LateUpdate() {
  Camera* camera = mainCamera.get();
  if (!radialBlurMaterial || !camera) return;
  glm::vec3 at = object().WorldPosition();
  glm::vec2 viewport = camera->WorldToViewportPoint(at);
  // Depth is the distance along world z, not along the camera's view direction.
  float depth = at.z - camera->object().WorldPosition().z;
  radialBlurMaterial->SetVector("_center", {viewport, depth, 0});
}

}  // namespace rift
