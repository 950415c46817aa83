/*
 * Turns a camera's settings and its node's pose into matrices, rays and picture points. GetLens is
 * the common step: it fits the lens to the present picture, and both ViewProjection and
 * ViewportPointToRay build on it, so that drawing and picking agree. Cameras enter a shared list
 * when enabled, and Main picks from it.
 */
#include "engine/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/describe.h"
#include "engine/world.h"

namespace tt {
namespace {

// In the order in which they were enabled, which is why Main searches from the back. Holds no
// ownership.
std::vector<Camera*> liveCameras;

/// Half the picture's width and height, one unit ahead or, without perspective, at any distance.
Vec2 HalfExtent(const Lens& lens) {
  const float height = lens.orthographicSize > 0 ? lens.orthographicSize : std::tan(Radians(lens.fieldOfView) / 2);
  return {height * lens.aspect, height};
}

}  // namespace

Mat4 Lens::Projection() const {
  if (orthographicSize <= 0) return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearClip, farClip);
  const Vec2 half = HalfExtent(*this);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Mat4 ViewMatrix(const Pose& pose) {
  const Quat back = Inverse(pose.rotation);
  // Undoes the move and then the turn: an unturned eye at z -10 sees the world's origin at z 10.
  return Pose{back * -pose.position, back}.Matrix();
}

TT_DESCRIBE(Camera) {
  TT_FIELD(_fieldOfView);
  TT_FIELD(_orthographicSize);
  TT_FIELD(_nearClip);
  TT_FIELD(_farClip);
  TT_FIELD(_minAspect);
  TT_FIELD(_viewport);
  TT_FIELD(_layers);
  TT_FIELD(_clearColor);
  TT_FIELD(_offscreen);
}

Camera* Camera::Main() {
  const auto found = std::find_if(liveCameras.rbegin(), liveCameras.rend(), [](Camera* c) { return !c->_offscreen; });
  return found == liveCameras.rend() ? nullptr : *found;
}

Camera::~Camera() { std::erase(liveCameras, this); }
void Camera::OnEnable() { liveCameras.push_back(this); }
void Camera::OnDisable() { std::erase(liveCameras, this); }

void Camera::SetTarget(std::shared_ptr<RenderTexture> target) {
  _target = std::move(target);
  _offscreen = true;
}

Vec2 Camera::PictureSize() const {
  const Vec2 size = _target ? Vec2(_target->width, _target->height) : TheWorld().ScreenSize();
  // At least one pixel each way, so that GetLens and ScreenPointToRay do not divide by a size of
  // 0.
  return {std::max(size.x, 1.f), std::max(size.y, 1.f)};
}

Lens Camera::GetLens() const {
  const Vec2 size = PictureSize() * Vec2(_viewport.z, _viewport.w);
  Lens lens{_fieldOfView, _orthographicSize, _nearClip, _farClip, size.x / size.y};
  if (lens.aspect < _minAspect) {
    // With a least aspect of 1.6 and a picture of 0.8 this is 2: an orthographic size of 5 becomes
    // 10, and the half width stays at 8. The field of view grows by its tangent, not its angle.
    const float taller = _minAspect / lens.aspect;
    lens.orthographicSize *= taller;
    lens.fieldOfView = 2 * Degrees(std::atan(std::tan(Radians(_fieldOfView) / 2) * taller));
  }
  return lens;
}

Mat4 Camera::ViewProjection() const {
  // The viewport's centre, where the picture runs from -1 to 1. A viewport of 0.5, 0, 0.5, 1 gives
  // x 0.5 and scale 0.5, so the lens fills 0 to 1, the right half.
  const Vec3 centre(2 * _viewport.x + _viewport.z - 1, 2 * _viewport.y + _viewport.w - 1, 0);
  const Pose intoViewport{centre, kUnturned, {_viewport.z, _viewport.w, 1}};
  return intoViewport.Matrix() * GetLens().Projection() * ViewMatrix(node().WorldPose());
}

Ray Camera::ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / PictureSize()); }

Ray Camera::ViewportPointToRay(Vec2 point) const {
  const Lens lens = GetLens();
  const Vec2 inLens = (point - Vec2(_viewport.x, _viewport.y)) / Vec2(_viewport.z, _viewport.w);
  const Vec3 aside = node().Rotation() * Vec3((inLens * 2.f - 1.f) * HalfExtent(lens), 0);
  const Vec3 forward = node().Forward();
  if (lens.orthographicSize > 0) return {node().Position() + aside + forward * _nearClip, forward};
  // `forward + aside` ends one unit ahead, so multiplying by the near distance lands on the near
  // plane even off centre.
  return {node().Position() + (forward + aside) * _nearClip, Normalized(forward + aside)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(PictureSize(), 1); }

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec4 clip = ViewProjection() * Vec4(point, 1);
  return {Fraction(clip.x, clip.w) / 2 + 0.5f, Fraction(clip.y, clip.w) / 2 + 0.5f,
          Dot(point - node().Position(), node().Forward())};
}

TT_DESCRIBE(ImageEffect) {}
TT_DESCRIBE(ScreenOverlay) {}

}  // namespace tt
