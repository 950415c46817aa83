/*
 * Holds the registry of behaviour classes, and compiles written bindings into functions that fill
 * in each template copy. `Declare` copies the base's lineage, fields and handlers, so a lookup
 * needs only the class itself, but a base must have its entries before a class is derived from it.
 */
#include "engine/behaviour_class.h"

#include <map>

#include "engine/describe.h"

namespace tt {
namespace {

// Made on first use, so classes can register during static initialization. Map entries never move,
// which keeps the pointers in `lineage` valid as more are added.
std::map<std::string, BehaviourClass, std::less<>>& Classes() {
  static std::map<std::string, BehaviourClass, std::less<>> classes;
  return classes;
}

}  // namespace

BehaviourClass& BehaviourClass::Declare(std::string_view name, const BehaviourClass* base) {
  const auto [entry, added] = Classes().try_emplace(std::string(name));
  if (!added) throw std::logic_error("two behaviours are named " + entry->first);
  BehaviourClass& declared = entry->second;
  declared.name = name;
  if (base != nullptr) {
    declared.lineage = base->lineage;
    declared.fields = base->fields;
    declared.handlers = base->handlers;
  }
  // Each class stands last in its own lineage, so its depth is its index there: `Behaviour` at 0,
  // a direct child at 1. `IsA` relies on this to compare a single place.
  declared.lineage.push_back(&declared);
  return declared;
}

const BehaviourClass* BehaviourClass::Find(std::string_view name) {
  const auto found = Classes().find(name);
  return found == Classes().end() ? nullptr : &found->second;
}

std::vector<const BehaviourClass*> BehaviourClass::All() {
  std::vector<const BehaviourClass*> all;
  for (const auto& [name, declared] : Classes()) all.push_back(&declared);
  return all;
}

// Both lookups run backwards, so that a class's own entry hides an inherited one.

const BehaviourClass::Field* BehaviourClass::FindField(std::string_view fieldName) const {
  const auto found = std::find_if(fields.rbegin(), fields.rend(), [&](const Field& f) { return f.name == fieldName; });
  return found == fields.rend() ? nullptr : &*found;
}

const BehaviourClass::Handler* BehaviourClass::FindHandler(Name handlerName) const {
  const auto found =
      std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& h) { return h.name == handlerName; });
  return found == handlers.rend() ? nullptr : &*found;
}

std::function<Binding(const TemplateCopy&)> FieldReader<Binding>::Compile(const Value& value,
                                                                          const ReferenceScope& scope) {
  if (!value) return [](const TemplateCopy&) { return Binding(); };
  Binding binding;
  std::string_view call = value.Text();
  // "Door.Open(1.5)" gives the argument "1.5", the target "Door" and the handler "Open". The
  // argument is cut off first, so that its dot is not taken for the one before the handler.
  if (const std::size_t open = call.find('('); open != std::string_view::npos && call.ends_with(')')) {
    binding.arg = value.WithText(call.substr(open + 1, call.size() - open - 2)).As<MessageArg>();
    call = call.substr(0, open);
  }
  const std::size_t dot = call.rfind('.');
  if (dot == std::string_view::npos) value.Fail("expected Target.Handler");
  binding.handler = Name(call.substr(dot + 1));
  // The target is resolved once, to a place in the template; each copy then supplies its own
  // behaviour from that place.
  const int index = scope.HandlerIndex(value.WithText(call.substr(0, dot)), binding.handler);
  return [binding, index](const TemplateCopy& copy) {
    return Binding{copy.behaviours[index], binding.handler, binding.arg};
  };
}

}  // namespace tt
