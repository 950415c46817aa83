#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/content.h"

namespace tt {

/// One copy of a template in the making: its nodes and behaviours, by their place in the template.
struct TemplateCopy {
  std::vector<Node*> nodes;
  std::vector<Behaviour*> behaviours;
};

/// Looks up, while a template loads, the references that one of its behaviours holds.
///
/// A node is named by a path. "." is the behaviour's own node and ".." its parent; any other step is the nearest
/// descendant of that name, and a first step that is not found there is looked for from each parent in turn.
/// A behaviour is named by its node's path, by its class (on the own node, else the nearest), or by "path:Class".
class ReferenceScope {
 public:
  [[nodiscard]] virtual int NodeIndex(const Value& reference) const = 0;
  [[nodiscard]] virtual int BehaviourIndex(const Value& reference, const BehaviourClass& kind) const = 0;
  /// The same, for a behaviour that has the handler.
  [[nodiscard]] virtual int HandlerIndex(const Value& reference, Name handler) const = 0;

 protected:
  ~ReferenceScope() = default;
};

/// What the engine knows of one class of behaviour: how to make it, its template fields and its named handlers.
class BehaviourClass {
 public:
  using Setter = std::function<void(Behaviour&, const TemplateCopy&)>;
  struct Field {
    std::string name;
    /// Reads the written value once; the setter then gives it to each copy.
    std::function<Setter(const Value&, const ReferenceScope&)> read;
    bool required = false;
  };
  struct Handler {
    Name name;
    void (*call)(Behaviour&, MessageArg);
  };

  /// Registers a class, which inherits the fields and handlers of `base`.
  static BehaviourClass& Declare(std::string_view name, const BehaviourClass* base);
  static const BehaviourClass* Find(std::string_view name);
  /// Every class linked into the program, by name.
  static std::vector<const BehaviourClass*> All();

  [[nodiscard]] bool IsA(const BehaviourClass& other) const {
    const std::size_t depth = other.lineage.size() - 1;
    return depth < lineage.size() && lineage[depth] == &other;
  }
  [[nodiscard]] const Field* FindField(std::string_view fieldName) const;
  [[nodiscard]] const Handler* FindHandler(Name handlerName) const;

  std::string name;
  /// From `Behaviour` down to this class.
  std::vector<const BehaviourClass*> lineage;
  /// Null for an abstract class.
  std::unique_ptr<Behaviour> (*make)() = nullptr;
  std::vector<Field> fields;
  std::vector<Handler> handlers;
  std::array<bool, kPhaseCount> walks{};
};

}  // namespace tt
