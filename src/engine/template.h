#pragma once

// A template is a YAML file that describes a tree of nodes. A scene is a template under scenes/ whose children
// become the top of the world. Every key is optional:
//
//   extends: bases/Turret          # starts as a copy of that template; the other keys change it
//   tag: FriendlyForces
//   layer: CardObj
//   active: false
//   position: [0, 1, 0]
//   rotation: [0, 90, 0]
//   scale: 2
//   behaviours:                    # in order; an inherited one keeps its place, and the fields not named here
//     CardWeapon_7: {_muzzle: Head/Muzzle}
//     Body: {enabled: false}       # every behaviour has `enabled`
//     Body#foot: {...}             # a second one of the same class
//     HP: remove                   # drops an inherited one
//   children:                      # by name, with these same keys; one that exists already is changed
//     Head/Muzzle: {position: [0, 0, 1]}
//
// Other parts of the engine add keys of their own, such as `model`, through `TemplateKey`.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour_class.h"
#include "engine/content.h"
#include "engine/layers.h"

namespace tt {

class Resources;

/// A behaviour as a template has described it so far.
struct BehaviourPlan {
  /// The class's name, with its "#suffix" if it has one.
  std::string key;
  const BehaviourClass* kind = nullptr;
  Value where;
  bool enabled = true;
  std::vector<Value::Entry> fields;
  /// Run on each copy after its fields are set and before it is created.
  std::vector<std::function<void(Behaviour&)>> setUps;

  void Set(std::string_view field, const Value& value);
  [[nodiscard]] Value Written(std::string_view field) const;
};

/// A node as a template has described it so far. Adding a child or a behaviour may move its siblings.
struct NodePlan {
  Name name;
  Name tag;
  Layer layer = Layer::Default;
  bool active = true;
  Pose pose;
  std::vector<BehaviourPlan> behaviours;
  std::vector<NodePlan> children;

  /// What the template at `path` describes, its references not yet checked.
  static NodePlan FromFile(Resources& resources, const std::string& path, ErrorList& errors);

  /// The child of that name, added if there is none.
  NodePlan& Child(Name childName);
  /// The behaviour with that key, added if there is none. Errors point at `where`.
  BehaviourPlan& Use(std::string_view key, const Value& where);
  /// What is written for a field of the behaviour with that key; absent when either is missing.
  [[nodiscard]] Value Written(std::string_view key, std::string_view field) const;
};

/// Adds a key to the template language. Define one as a constant in the source file that implements it. Such keys
/// are applied in file order, after `extends` and before `behaviours` and `children`.
class TemplateKey {
 public:
  using Apply = void (*)(const Value& value, NodePlan& plan);
  TemplateKey(std::string_view key, Apply apply);
};

/// A loaded and checked template, of which copies are cheap to make.
class Template {
 public:
  /// Use `Assets().Get<Template>(path)`, which keeps it. The `ContentError` lists every fault found.
  static Template Load(Resources& resources, const std::string& path);
  /// Null when there is no such file; a broken one still throws.
  static const Template* Find(std::string_view path);

  /// The last step of its path, which its copies carry as their name.
  [[nodiscard]] Name GetName() const;
  [[nodiscard]] const NodePlan& Plan() const;

  /// Makes a copy under `parent` (null: the top of the scene), with the template's pose as its local pose.
  Node& Instantiate(Node* parent = nullptr) const;

 private:
  friend class World;
  struct Compiled;

  explicit Template(std::shared_ptr<const Compiled> compiled) : _compiled(std::move(compiled)) {}
  /// A copy that is not yet in the scene, and so not yet created.
  [[nodiscard]] std::unique_ptr<Node> Build() const;

  std::shared_ptr<const Compiled> _compiled;
};

/// A field that names another template by its resource path. The file must exist; it is loaded on first use.
struct TemplateRef {
  std::string path;

  explicit operator bool() const { return !path.empty(); }
  [[nodiscard]] const Template& Get() const;
};
void Read(const Value& value, TemplateRef& out);

}  // namespace tt
