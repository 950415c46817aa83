/*
 * Compiles a template's tree of nodes into flat lists with a setter for each written field, then
 * stamps out copies from them. `Load` flattens the plan, resolves references through `Scope` into
 * indices, and gathers the faults before it throws. `Build` makes nodes and behaviours in that
 * same flat order, so that an index found at load time picks the matching object in a
 * `TemplateCopy`. Changing the order in one place breaks the other.
 */
#include "engine/template.h"

#include <fmt/core.h>

#include "engine/resources.h"
#include "engine/tree_search.h"
#include "engine/world.h"

namespace tt {
namespace {

/// A plan's nodes and behaviours in file order, which is the order of a `TemplateCopy`.
struct FlatPlan {
  struct NodeEntry {
    const NodePlan* plan;
    int parent;
    int firstBehaviour;
  };
  struct BehaviourEntry {
    const BehaviourPlan* plan;
    int node;
    std::vector<BehaviourClass::Setter> setters;
  };

  // Puts a parent before its children, which `Build` needs in order to find the parent already
  // made. A node's behaviours go in before those of its children and so lie together: if the root
  // has two and its child one, their `firstBehaviour` values are 0 and 2.
  void Add(const NodePlan& plan, int parent) {
    const int index = static_cast<int>(nodes.size());
    nodes.push_back({&plan, parent, static_cast<int>(behaviours.size())});
    for (const BehaviourPlan& behaviour : plan.behaviours) behaviours.push_back({&behaviour, index});
    for (const NodePlan& child : plan.children) Add(child, index);
  }

  std::vector<NodeEntry> nodes;
  std::vector<BehaviourEntry> behaviours;
};

/// Resolves references as seen from one node.
class Scope final : public ReferenceScope {
 public:
  Scope(const FlatPlan& flat, int own) : _flat(flat), _own(own) {}

  [[nodiscard]] int NodeIndex(const Value& reference) const override { return NodeAt(reference.Text(), reference); }

  [[nodiscard]] int BehaviourIndex(const Value& reference, const BehaviourClass& kind) const override {
    return Resolve(reference, kind.name, [&](const BehaviourClass& found) { return found.IsA(kind); });
  }

  [[nodiscard]] int HandlerIndex(const Value& reference, Name handler) const override {
    return Resolve(reference, "behaviour with the handler " + handler.Text(),
                   [&](const BehaviourClass& found) { return found.FindHandler(handler) != nullptr; });
  }

 private:
  using NodeTest = std::function<bool(const NodePlan&)>;
  using ClassTest = std::function<bool(const BehaviourClass&)>;
  static constexpr int kNone = -1;

  // Takes "path:key", a bare path or a bare key. "Head:Body#foot" splits into the path "Head" and
  // the key "Body#foot", whose class is "Body". The result counts from the start of the flat list:
  // the node's `firstBehaviour` plus the place within the node.
  [[nodiscard]] int Resolve(const Value& reference, const std::string& wanted, const ClassTest& fits) const {
    const std::string_view text = reference.Text();
    const std::size_t colon = text.find(':');
    const std::string_view key = colon == std::string_view::npos ? text : text.substr(colon + 1);
    const BehaviourClass* named = BehaviourClass::Find(key.substr(0, key.find('#')));
    const auto position = [&](const NodePlan& node, bool byClass) {
      const auto found = std::ranges::find_if(node.behaviours, [&](const BehaviourPlan& behaviour) {
        // A plain class name also accepts derived classes and suffixed keys; a key with a suffix
        // must match exactly.
        const bool isNamed =
            named != nullptr && (key == named->name ? behaviour.kind->IsA(*named) : behaviour.key == key);
        return fits(*behaviour.kind) && (!byClass || isNamed);
      });
      return found == node.behaviours.end() ? kNone : static_cast<int>(found - node.behaviours.begin());
    };

    // A node may bear the name of a class. Then the node is meant, provided that it has what is wanted.
    const bool byPath = colon != std::string_view::npos;
    int node = FindPath(text.substr(0, colon));
    int place = node == kNone ? kNone : position(*_flat.nodes[node].plan, byPath);
    // The class search takes over when no node of that name has a fitting behaviour, or when the
    // referring node itself has one of that class. In the second case `Outward` stops at once at
    // that node.
    if (!byPath && named != nullptr && (place == kNone || position(*_flat.nodes[_own].plan, true) != kNone)) {
      node = Outward([&](const NodePlan& plan) { return position(plan, true) != kNone; }, true);
      place = node == kNone ? kNone : position(*_flat.nodes[node].plan, true);
    }
    if (place == kNone) reference.Fail(fmt::format("'{}' names no {}", text, wanted));
    return _flat.nodes[node].firstBehaviour + place;
  }

  [[nodiscard]] int NodeAt(std::string_view path, const Value& where) const {
    const int node = FindPath(path);
    if (node == kNone) where.Fail(fmt::format("'{}' names no node", path));
    return node;
  }

  // Only the first step is searched for outward; later names are looked for below the node reached
  // so far. A leading "." or ".." counts as the first step, so "../Muzzle" searches only below the
  // parent. Going above the root gives `kNone`.
  [[nodiscard]] int FindPath(std::string_view path) const {
    int node = _own;
    bool first = true;
    for (const std::string_view step : PathSteps(path)) {
      const NodeTest named = [name = Name(step)](const NodePlan& plan) { return plan.name == name; };
      if (step == "..") {
        node = _flat.nodes[node].parent;
      } else if (step != ".") {
        node = first ? Outward(named, false) : Below(node, named);
      }
      if (node == kNone) break;
      first = false;
    }
    return node;
  }

  // Searches below the node, then below each ancestor in turn, so the closest surroundings win.
  // The root is tested last by itself, since it lies below nothing and would otherwise be missed.
  [[nodiscard]] int Outward(const NodeTest& test, bool includingItself) const {
    for (int from = _own; from != kNone; from = _flat.nodes[from].parent) {
      if (includingItself && test(*_flat.nodes[from].plan)) return from;
      if (const int found = Below(from, test); found != kNone) return found;
    }
    return test(*_flat.nodes[0].plan) ? 0 : kNone;
  }

  [[nodiscard]] int Below(int from, const NodeTest& test) const {
    const NodePlan* found = NearestBelow(*_flat.nodes[from].plan, test, &NodePlan::children);
    if (found == nullptr) return kNone;
    // Entries are matched by the plan's address, so equal names cannot be confused.
    return static_cast<int>(std::ranges::find(_flat.nodes, found, &FlatPlan::NodeEntry::plan) - _flat.nodes.begin());
  }

  const FlatPlan& _flat;
  int _own;
};

void CompileFields(const FlatPlan& flat, FlatPlan::BehaviourEntry& behaviour, ErrorList& errors) {
  const BehaviourPlan& plan = *behaviour.plan;
  const Scope scope(flat, behaviour.node);
  for (const Value::Entry& written : plan.fields) {
    // Each field has its own `Try`, so that one bad field does not hide the faults in the next.
    errors.Try([&] {
      const BehaviourClass::Field* field = plan.kind->FindField(written.key);
      if (field == nullptr) written.value.Fail(fmt::format("{} has no field '{}'", plan.kind->name, written.key));
      behaviour.setters.push_back(field->read(written.value, scope));
    });
  }
  for (const BehaviourClass::Field& field : plan.kind->fields) {
    // Tests what was written, not what compiled, so a required field with a bad value is not also
    // reported as missing.
    if (!field.required || plan.Written(field.name)) continue;
    errors.Add(fmt::format("{}: {} needs '{}'", plan.where.Where(), plan.kind->name, field.name));
  }
}

}  // namespace

struct Template::Compiled {
  NodePlan plan;
  FlatPlan flat;  // Points into `plan`.
};

Template Template::Load(Resources& resources, const std::string& path) {
  ErrorList errors;
  const auto compiled = std::make_shared<Compiled>(Compiled{NodePlan::FromFile(resources, path, errors)});
  // The entries hold addresses inside `plan`, so flattening waits until the plan is in its final
  // place on the heap. The parent -1 marks the root.
  compiled->flat.Add(compiled->plan, -1);
  for (FlatPlan::BehaviourEntry& behaviour : compiled->flat.behaviours)
    CompileFields(compiled->flat, behaviour, errors);
  errors.ThrowIfAny();
  return Template(compiled);
}

const Template* Template::Find(std::string_view path) {
  return Assets().Has(path) ? &Assets().Get<Template>(path) : nullptr;
}

Name Template::GetName() const { return _compiled->plan.name; }

const NodePlan& Template::Plan() const { return _compiled->plan; }

Node& Template::Instantiate(Node* parent) const {
  Node& root = (parent != nullptr ? *parent : TheWorld().Root()).Adopt(Build());
  root.RefreshActive();
  return root;
}

// Works in three passes: nodes, behaviours, then setters. A setter may refer to a node or
// behaviour later in the file, so all of them must exist before the first one runs.
std::unique_ptr<Node> Template::Build() const {
  const FlatPlan& flat = _compiled->flat;
  TemplateCopy copy;
  std::unique_ptr<Node> root;
  for (const FlatPlan::NodeEntry& entry : flat.nodes) {
    std::unique_ptr<Node> node(new Node(entry.plan->name));
    node->_tag = entry.plan->tag;
    node->_layer = entry.plan->layer;
    node->_activeSelf = entry.plan->active;
    node->_local = entry.plan->pose;
    // The raw pointer is taken before ownership moves to `root` or to the parent.
    copy.nodes.push_back(node.get());
    if (entry.parent < 0) {
      root = std::move(node);
    } else {
      copy.nodes[entry.parent]->Adopt(std::move(node));
    }
  }
  for (const FlatPlan::BehaviourEntry& entry : flat.behaviours) {
    copy.behaviours.push_back(&copy.nodes[entry.node]->Attach(entry.plan->kind->make()));
    copy.behaviours.back()->_enabled = entry.plan->enabled;
  }
  for (std::size_t i = 0; i < flat.behaviours.size(); ++i) {
    for (const auto& set : flat.behaviours[i].setters) set(*copy.behaviours[i], copy);
    // Set-ups see their own behaviour's fields filled in, but those of behaviours later in the
    // list are still unset.
    for (const auto& setUp : flat.behaviours[i].plan->setUps) setUp(*copy.behaviours[i]);
  }
  root->_isOwner = true;
  return root;
}

const Template& TemplateRef::Get() const { return Assets().Get<Template>(path); }

void Read(const Value& value, TemplateRef& out) {
  out.path = value ? value.Text() : "";
  // Checks only that the file exists. Loading waits for `Get`, so two templates may name each
  // other.
  if (out && !Assets().Has(out.path)) value.Fail("there is no template '" + out.path + "'");
}

}  // namespace tt
