#pragma once

#include <optional>

#include "core/reusable_object.h"
#include "engine/camera.h"

namespace tt {

/// On a camera: mist that lies between two heights, worked into the finished picture.
class VerticalFogCtrl : public ImageEffect {
  TT_BEHAVIOUR(VerticalFogCtrl, ImageEffect);

 public:
  VerticalFogCtrl() = default;
  explicit VerticalFogCtrl(std::optional<Material> material) : mat(std::move(material)) {}

  [[nodiscard]] const Material* EffectMaterial() const override { return mat ? &*mat : nullptr; }

 private:
  /// Tells the material where the camera looks, so that it can find the height of every pixel.
  void Animate() override;

  std::optional<Material> mat;
};

/// The fog that a map has lent to the camera, which is told from the camera's own by its class.
class CamerFogCtrl_Env13 final : public VerticalFogCtrl {
  TT_BEHAVIOUR(CamerFogCtrl_Env13, VerticalFogCtrl);

 public:
  using VerticalFogCtrl::VerticalFogCtrl;
};

/// On an environment: puts its fog on the main camera for as long as it is out of the pool.
class Env13_Fog final : public ReusableObject {
  TT_BEHAVIOUR(Env13_Fog, ReusableObject);

 public:
  void OnSpawn() override;
  void OnUnspawn() override;

 private:
  std::optional<Material> mat;
};

}  // namespace tt
