// Reading a template file into its plan.

#include <map>

#include "engine/resources.h"
#include "engine/template.h"
#include "engine/tree_search.h"

namespace tt {
namespace {

// Builds a node plan by laying template texts over each other: the base named by "extends" goes in
// first, then the text's own keys, behaviours and children write over what it left. PlanReader
// walks the text recursively and wraps each piece in its own Try, so a failed key does not stop
// its neighbours from being read. Names that ReadKey does not handle itself are looked up in this
// map, which TemplateKey constructors fill. Because the map is made on first use, a static
// TemplateKey can register whatever the order in which static objects are constructed.
std::map<std::string, TemplateKey::Apply, std::less<>>& ExtraKeys() {
  static std::map<std::string, TemplateKey::Apply, std::less<>> keys;
  return keys;
}

/// Applies template text to plans, and goes on past an error so as to find the next.
class PlanReader {
 public:
  PlanReader(Resources& resources, ErrorList& errors) : _resources(resources), _errors(errors) {}

  void ReadFile(const std::string& path, NodePlan& plan) {
    // The path stays on the stack while its text is read, nested bases included, so that Extend
    // can notice a loop. The pop below counts on Try to keep a failure from passing through.
    _files.push_back(path);
    _errors.Try([&] { ReadNode(_resources.Document(path), plan); });
    _files.pop_back();
  }

 private:
  void ReadNode(const Value& text, NodePlan& plan) {
    // The base must come before everything else, or it would overwrite this text's own values.
    // Children pass through here too, so a child can extend a template of its own.
    if (const Value base = text["extends"]) _errors.Try([&] { Extend(base, plan); });
    for (const Value::Entry& entry : text.Entries()) _errors.Try([&] { ReadKey(entry.key, entry.value, plan); });
    for (const Value::Entry& entry : text["behaviours"].Entries()) {
      _errors.Try([&] { ReadBehaviour(entry.key, entry.value, plan); });
    }
    for (const Value::Entry& entry : text["children"].Entries()) {
      _errors.Try([&] { ReadNode(entry.value, ChildAt(entry.key, plan)); });
    }
  }

  void Extend(const Value& base, NodePlan& plan) {
    const std::string& path = base.Text();
    // Only files still being read count as a loop: if A extends B and B extends A, the stack holds
    // A and B when A turns up again. Two children may extend the same template, since the first
    // has been popped by then.
    if (std::ranges::find(_files, path) != _files.end()) base.Fail("extending '" + path + "' makes a loop");
    if (!_resources.Has(path)) base.Fail("there is no template '" + path + "'");
    ReadFile(path, plan);
  }

  static void ReadKey(const std::string& key, const Value& value, NodePlan& plan) {
    // ReadNode deals with these three itself; without this return they would be reported as
    // unknown keys.
    if (key == "extends" || key == "behaviours" || key == "children") return;
    if (key == "tag") return Read(value, plan.tag);
    if (key == "layer") return Read(value, plan.layer);
    if (key == "active") return Read(value, plan.active);
    if (key == "position") return Read(value, plan.pose.position);
    if (key == "rotation") return Read(value, plan.pose.rotation);
    if (key == "scale") return Read(value, plan.pose.scale);
    const auto extra = ExtraKeys().find(key);
    if (extra == ExtraKeys().end()) value.Fail("unknown key '" + key + "'");
    extra->second(value, plan);
  }

  static void ReadBehaviour(const std::string& key, const Value& fields, NodePlan& plan) {
    // The scalar "remove" drops a behaviour that a base or earlier text put in the plan. The whole
    // key must match, including anything after a '#'.
    if (fields.IsScalar() && fields.Text() == "remove") {
      const auto removed = std::erase_if(plan.behaviours, [&](const BehaviourPlan& b) { return b.key == key; });
      if (removed == 0) fields.Fail("there is no " + key + " to remove");
      return;
    }
    // An inherited behaviour is reused, so only the fields written here change and its others keep
    // their values.
    BehaviourPlan& behaviour = plan.Use(key, fields);
    for (const auto& [field, value] : fields.Entries()) {
      if (field == "enabled") {
        Read(value, behaviour.enabled);
      } else {
        behaviour.Set(field, value);
      }
    }
  }

  /// A plain name is a direct child. In a path, each step but the last may lie at any depth.
  static NodePlan& ChildAt(std::string_view path, NodePlan& plan) {
    const std::vector<std::string_view> steps = PathSteps(path);
    NodePlan* found = &plan;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const Name name(steps[i]);
      const auto named = [name](const NodePlan& node) { return node.name == name; };
      // In "Head/Muzzle", Head is the nearest match at any depth, while Muzzle is sought only
      // among Head's direct children. A step that is not found is created as a direct child of the
      // node reached so far.
      NodePlan* deep = i + 1 < steps.size() ? NearestBelow(*found, named, &NodePlan::children) : nullptr;
      found = deep != nullptr ? deep : &found->Child(name);
    }
    return *found;
  }

  Resources& _resources;
  ErrorList& _errors;
  std::vector<std::string> _files;  // Being read, outermost first.
};

}  // namespace

void BehaviourPlan::Set(std::string_view field, const Value& value) {
  const auto written = std::ranges::find(fields, field, &Value::Entry::key);
  // Overwriting in place keeps one entry for each field, at the position where it was first
  // written.
  if (written != fields.end()) {
    written->value = value;
  } else {
    fields.push_back({std::string(field), value});
  }
}

Value BehaviourPlan::Written(std::string_view field) const {
  const auto written = std::ranges::find(fields, field, &Value::Entry::key);
  // An empty Value stands for a field that no text has set.
  return written != fields.end() ? written->value : Value();
}

NodePlan NodePlan::FromFile(Resources& resources, const std::string& path, ErrorList& errors) {
  // The root is named after the last step of its path: "units/Tank" gives "Tank".
  NodePlan plan{Name(PathSteps(path).back())};
  PlanReader(resources, errors).ReadFile(path, plan);
  return plan;
}

Value NodePlan::Written(std::string_view key, std::string_view field) const {
  const auto found = std::ranges::find(behaviours, key, &BehaviourPlan::key);
  return found != behaviours.end() ? found->Written(field) : Value();
}

NodePlan& NodePlan::Child(Name childName) {
  const auto found = std::ranges::find(children, childName, &NodePlan::name);
  return found != children.end() ? *found : children.emplace_back(NodePlan{childName});
}

BehaviourPlan& NodePlan::Use(std::string_view key, const Value& where) {
  if (const auto found = std::ranges::find(behaviours, key, &BehaviourPlan::key); found != behaviours.end()) {
    // The latest text to mention the behaviour becomes its `where`, even if an earlier one created
    // it.
    found->where = where;
    return *found;
  }
  // A '#' suffix lets one node hold several behaviours of a class: "Gun#2" is a key of its own,
  // but its class is "Gun". Without a '#', the whole key is the class name.
  const std::string className(key.substr(0, key.find('#')));
  const BehaviourClass* kind = BehaviourClass::Find(className);
  // Both checks rely on Fail not returning, since the lines after them use `kind` and its `make`.
  if (kind == nullptr) where.Fail("unknown class '" + className + "'");
  if (kind->make == nullptr) where.Fail("'" + className + "' is only a base for other classes");
  return behaviours.emplace_back(BehaviourPlan{std::string(key), kind, where});
}

// The first registration of a key wins, as emplace leaves an existing entry alone. A key that
// ReadKey handles itself never gets as far as this map.
TemplateKey::TemplateKey(std::string_view key, Apply apply) { ExtraKeys().emplace(key, apply); }

}  // namespace tt
