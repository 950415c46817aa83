#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/behaviour.h"
#include "engine/layers.h"
#include "engine/material.h"

namespace tt {

/// The shape of what a camera sees.
struct Lens {
  /// Degrees from the picture's top to its foot.
  float fieldOfView = 30;
  /// Above 0 there is no perspective, and this is half the picture's height in units.
  float orthographicSize = 0;
  float nearClip = 1;
  float farClip = 200;
  /// Width over height.
  float aspect = 1;

  [[nodiscard]] Mat4 Projection() const;
};

/// Looks along its node's forward axis, and draws the screen or a render texture.
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left.
class Camera final : public Behaviour {
  TT_BEHAVIOUR(Camera, Behaviour);

 public:
  /// The camera that draws the screen: the latest to become live of those that are not `_offscreen`. May be null.
  static Camera* Main();

  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;

  /// As it stands at the present size of the screen or the target.
  [[nodiscard]] Lens GetLens() const;
  /// From the world to the picture, through `_viewport`.
  [[nodiscard]] Mat4 ViewProjection() const;

  /// Starts on the near clipping plane.
  [[nodiscard]] Ray ScreenPointToRay(Vec2 point) const;
  [[nodiscard]] Ray ViewportPointToRay(Vec2 point) const;
  /// z is how far ahead of the camera the point lies.
  [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 point) const;
  [[nodiscard]] Vec3 WorldToViewportPoint(Vec3 point) const;

  /// From now on it draws into `target`, and never the screen.
  void SetTarget(std::shared_ptr<RenderTexture> target);
  [[nodiscard]] const std::shared_ptr<RenderTexture>& Target() const { return _target; }

  float _fieldOfView = 30;
  float _orthographicSize = 0;
  float _nearClip = 1;
  float _farClip = 200;
  /// In a picture narrower than this, the view grows taller so that it loses none of its width.
  float _minAspect = 0;
  /// The part of the picture that the lens fills: left, bottom, width, height. The scene goes on beyond it.
  Vec4 _viewport{0, 0, 1, 1};
  LayerSet _layers = LayerSet::All();
  /// Shows behind everything in place of the lighting's backdrop. A render texture may be cleared to nothing.
  std::optional<Color> _clearColor;
  /// Waits for a target.
  bool _offscreen = false;

 private:
  [[nodiscard]] Vec2 PictureSize() const;

  std::shared_ptr<RenderTexture> _target;
};

/// On the main camera's node, reworks the whole picture once the camera has drawn it.
class ImageEffect : public Behaviour {
  TT_BEHAVIOUR(ImageEffect, Behaviour);

 public:
  /// Null leaves the picture as it is.
  [[nodiscard]] virtual const Material* EffectMaterial() const = 0;
};

/// A filled rectangle between two opposite corners, in screen pixels.
struct ScreenQuad {
  Vec2 from{0};
  Vec2 to{0};
  Color color;
};

/// On the main camera's node, draws over its picture and under the widgets.
class ScreenOverlay : public Behaviour {
  TT_BEHAVIOUR(ScreenOverlay, Behaviour);

 public:
  [[nodiscard]] virtual std::vector<ScreenQuad> Quads() const = 0;
};

/// From the world into the space of an eye at `pose`, whose scale is ignored.
Mat4 ViewMatrix(const Pose& pose);

}  // namespace tt
