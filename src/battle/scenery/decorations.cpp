/*
 * Animates scenery and prepares it for drawing. The turning and blinking behaviours advance by
 * frame time, so their pace does not depend on the frame rate. The shadow and mesh behaviours do
 * their work once, in Start, and Combine_Test wraps the merge of its base class to carry a
 * material across it.
 */
#include "battle/scenery/decorations.h"

#include "engine/camera.h"
#include "engine/describe.h"
#include "engine/mesh.h"
#include "engine/mesh_view.h"
#include "engine/world.h"

namespace tt {

TT_DESCRIBE(Rotateing1) { TT_FIELD(_rotateSpeed); }

void Rotateing1::Update() { node().Turn(kUp, _rotateSpeed * DeltaTime()); }

TT_DESCRIBE(Rotateing2) {
  TT_FIELD(_rotate);
  TT_FIELD(_speed);
}

void Rotateing2::Update() { node().Turn(_rotate, _speed * DeltaTime()); }

TT_DESCRIBE(PingPangLoop) {}

void PingPangLoop::OnCreate() {
  if (auto* view = node().Get<View>()) _mat = &view->GetMaterial();
}

void PingPangLoop::Update() {
  constexpr float kPhasePerSecond = 10;
  constexpr float kBrightest = 4;
  // The phase wraps at 8, one full rise and fall between 0 and 4, so the wrap causes no jump. At
  // 10 a second a blink takes 0.8 seconds.
  _speed = std::fmod(_speed + kPhasePerSecond * DeltaTime(), 2 * kBrightest);
  if (_mat != nullptr) _mat->Set(MaterialKey::Brightness, PingPong(_speed, kBrightest));
}

TT_DESCRIBE(ProjectorEffect) {
  TT_REQUIRED(_projector);
  TT_FIELD(Speed);
  TT_FIELD(FactorLerp);
  TT_HANDLER(TwinkleLerp);
}

void ProjectorEffect::Update() { _projector->node().Turn(kBack, Speed * DeltaTime()); }

void ProjectorEffect::TwinkleLerp() {
  constexpr float kFaintest = 0.7f;
  constexpr float kStrongest = 1.5f;
  _projector->GetMaterial().Set(MaterialKey::Highlight, SmoothStep(kFaintest, kStrongest, FactorLerp));
}

TT_DESCRIBE(ShadowProjector) { TT_FIELD(_lightCamera); }

void ShadowProjector::Start() {
  auto* projector = node().Get<Projector>();
  // A camera that is already set is left as it is.
  if (_lightCamera != nullptr || projector == nullptr) return;

  const auto shadowTex = std::make_shared<RenderTexture>(RenderTexture{256, 256});
  _lightCamera = &node().Add<Camera>();
  _lightCamera->SetTarget(shadowTex);
  _lightCamera->_orthographicSize = 17;
  _lightCamera->_farClip = 7;
  _lightCamera->_viewport = {0, 0, 1, 0.91f};
  // Cleared to full transparency, so only the bodies on the layers below leave anything in the
  // texture.
  _lightCamera->_clearColor = Color{0, 0, 0, 0};
  _lightCamera->_layers = {Layer::CardObj, Layer::EnemyBody, Layer::FriendlyBody};
  projector->GetMaterial().Set(MaterialKey::ShadowTex, shadowTex);
}

TT_DESCRIBE(CombineMeshes) {}

void CombineMeshes::Start() {
  MeshBuilder whole;
  std::vector<MeshView*> parts = node().GetAllInTree<MeshView>();
  // The list is settled before any part is switched off, so a part that sits under another one is
  // still merged.
  std::erase_if(parts, [](const MeshView* part) { return !part->node().Active() || part->GetMesh() == nullptr; });
  for (MeshView* part : parts) {
    whole.Add(*part->GetMesh(), part->node().WorldPose().Matrix());
    // The node itself stays active, since it draws the merged mesh.
    if (&part->node() != &node()) part->node().SetActive(false);
  }
  auto* own = node().Get<MeshView>();
  (own != nullptr ? *own : node().Add<MeshView>()).SetMesh(std::make_shared<const Mesh>(whole.Take()));
}

TT_DESCRIBE(Combine_Test) {}

void Combine_Test::Start() {
  const auto* first = node().GetInTree<MeshView>();
  // Copied before the merge, which switches the parts off and may give this node a view of its
  // own.
  const Material material = first != nullptr ? first->GetMaterial() : Material{};
  CombineMeshes::Start();
  // The merge has made sure by now that the node has a view.
  node().Get<MeshView>()->SetMaterial(material);
}

}  // namespace tt
