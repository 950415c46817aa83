/*
 * Keeps a table of functions, looked up by name, that make a picture's subject from a model's
 * path. Both kinds defined here draw the whole still mesh; a bust only adds a focus box, which
 * stays empty when there is no `Head` bone or nothing visible on it.
 */
#include "engine/subject.h"

#include <map>

#include "engine/model.h"
#include "engine/resources.h"

namespace tt {
namespace {

// A local static is built on first use, so constants in other source files can register during
// start-up in any order.
std::map<std::string, SubjectKind::Make, std::less<>>& Kinds() {
  static std::map<std::string, SubjectKind::Make, std::less<>> kinds;
  return kinds;
}

std::optional<Subject> WholeModel(const std::string& path) {
  if (!Assets().Has(path)) return std::nullopt;
  return Subject{{std::make_shared<const Mesh>(Assets().Get<Model>(path).Still())}};
}

/// The box round the head and what it wears, drawn down over the shoulders.
std::optional<Bounds> Bust(const Model& model) {
  constexpr float kShoulders = 0.1f;  // of the head's height
  const int head = model.FindBone(Name("Head"));
  if (head < 0) return std::nullopt;
  const std::vector<Mat4> stance = model.StanceMatrices();
  Mesh part;
  for (const Vertex& vertex : model.mesh.vertices) {
    if (!model.IsWithin(vertex.bone, head) || model.bones[vertex.bone].hidden) continue;
    part.vertices.push_back({Vec3(stance[vertex.bone] * Vec4(vertex.position, 1))});
  }
  if (part.vertices.empty()) return std::nullopt;
  Bounds box = part.Extent();
  // A head from y = 1 to y = 2 gets a box that starts at 0.9.
  box.min.y -= kShoulders * (box.max.y - box.min.y);
  return box;
}

const SubjectKind kModel("model", WholeModel);
const SubjectKind kBust("bust", [](const std::string& path) {
  std::optional<Subject> subject = WholeModel(path);
  if (subject) subject->focus = Bust(Assets().Get<Model>(path));
  return subject;
});

}  // namespace

SubjectKind::SubjectKind(std::string_view name, Make make) { Kinds().emplace(name, make); }

SubjectKind::Make SubjectKind::Find(std::string_view name) {
  const auto found = Kinds().find(name);
  return found == Kinds().end() ? nullptr : found->second;
}

}  // namespace tt
