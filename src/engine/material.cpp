/*
 * Holds a material's shader parameters as a short list of named values, and reads a material from
 * content. The key decides the type that is stored, and `Get` must ask for that same type or it
 * returns its fallback.
 */
#include "engine/material.h"

namespace tt {

void Material::Set(Name key, Parameter value) {
  for (auto& [name, held] : _parameters) {
    if (name != key) continue;
    // Replacing in place keeps one entry for a key, and keeps its position, which `==` compares
    // too.
    held = std::move(value);
    return;
  }
  _parameters.emplace_back(key, std::move(value));
}

// A missing tint counts as white, the default `Color`. Two alphas of 0.5 multiply to 0.25.
Color Material::Tint() const { return Get<Color>(MaterialKey::Tint) * Get<Color>(MaterialKey::TileTint); }

void Read(const Value& value, Material& material) {
  using namespace MaterialKey;
  const auto among = [](const std::string& key, std::initializer_list<Name> names) {
    return std::ranges::find(names, Name(key)) != names.end();
  };
  for (const auto& [key, written] : value.Entries()) {
    if (key == "shading") {
      material.shading = written.OneOf<Shading>({{"lit", Shading::Lit},
                                                 {"unlit", Shading::Unlit},
                                                 {"ghost", Shading::Ghost},
                                                 {"fog", Shading::Fog},
                                                 {"shadow", Shading::Shadow}});
    } else if (key == "texture") {
      material.texture = written.Text();
    } else if (among(key, {Tint, TileTint, FogColor})) {
      material.Set(Name(key), written.As<Color>());
    } else if (among(key, {Brightness, Highlight, TreadSpeed, FogTop, FogBottom, FogDrift})) {
      material.Set(Name(key), written.As<float>());
    } else {
      // `_FrustumDir` and `_ShadowTex` end here too: they can be set by code but not from content.
      written.Fail("a material has no '" + key + "'");
    }
  }
}

}  // namespace tt
