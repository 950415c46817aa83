#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/content.h"

namespace tt {

/// A picture that a camera draws into every frame, for a raw image or a projector to show.
struct RenderTexture {
  int width = 256;
  int height = 256;
};

enum class Shading {
  Lit,     ///< Sun, sky and shadows.
  Unlit,   ///< Its own colours, whatever the light.
  Ghost,   ///< See-through, in `_Color` (blue unless set): a card that is not yet placed.
  Fog,     ///< An image effect: mist that lies between two heights.
  Shadow,  ///< For a projector: darkens the ground wherever `_ShadowTex` is covered, as much as `_Color`'s alpha.
};

/// The parameters that the shaders read.
namespace MaterialKey {
/// Colours that multiply the surface's own; an alpha under 1 makes it see-through.
inline const Name Tint{"_Color"};
inline const Name TileTint{"_color"};
/// Floats: the strength of a mesh's glowing parts, and of a projector's picture. 1 unless set.
inline const Name Brightness{"_Bightness"};
inline const Name Highlight{"_HighlightFactor"};
/// Float: how fast the cleats of a model's treads run.
inline const Name TreadSpeed{"_AniSpeedX"};
/// The fog's colour (its alpha is the most that it hides), the heights at which it is thinnest and thickest, and the
/// speed of its drifting banks (0: an even layer).
inline const Name FogColor{"_FogColor"};
inline const Name FogTop{"_FogTop"};
inline const Name FogBottom{"_FogBottom"};
inline const Name FogDrift{"_FogDrift"};
/// Matrix: rows 0 to 3 lead from the camera through the picture's bottom left, bottom right, top left and top right
/// corners, one unit ahead.
inline const Name FrustumDir{"_FrustumDir"};
/// Render texture.
inline const Name ShadowTex{"_ShadowTex"};
}  // namespace MaterialKey

/// How a surface is drawn. A plain value: each view has its own, and swapping one is a copy.
///
///   _material: {shading: unlit, texture: Textures/Card_BG, _Color: "#ffffff80"}
class Material {
 public:
  using Parameter = std::variant<float, Color, Mat4, std::shared_ptr<RenderTexture>>;

  void Set(Name key, Parameter value);
  template <class T>
  [[nodiscard]] T Get(Name key, T unset = {}) const {
    for (const auto& [name, value] : _parameters) {
      if (const T* found = name == key ? std::get_if<T>(&value) : nullptr) return *found;
    }
    return unset;
  }
  /// Both tints together.
  [[nodiscard]] Color Tint() const;

  bool operator==(const Material&) const = default;

  Shading shading = Shading::Lit;
  /// The resource path of the picture on a sprite or in a projector.
  std::string texture;

 private:
  std::vector<std::pair<Name, Parameter>> _parameters;
};
void Read(const Value& value, Material& material);

constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace tt
