#pragma once

// Tells the engine what templates and messages may reach in a behaviour. For source files only:
//
//   TT_DESCRIBE(CardWeapon_7) {
//     TT_REQUIRED(_muzzle);
//     TT_FIELD(_soundId);
//     TT_HANDLER(AnimEvent_Shot);
//   }
//
// A field is a `Node*`, a pointer to a behaviour, a `Binding`, a vector of these, or anything that has a `Read`
// function (engine/content.h). A handler takes nothing, or one int, float or bool. Both are inherited, and a virtual
// handler is named once, in the class that declares it.

#include <type_traits>

#include "engine/behaviour_class.h"
#include "engine/node.h"

namespace tt {

/// Turns a field's written value into a function that yields the value for one copy of the template.
/// Specialise it for a type that holds references.
template <class F>
struct FieldReader {
  static auto Compile(const Value& value, const ReferenceScope&) {
    return [read = value.As<F>()](const TemplateCopy&) { return read; };
  }
};

template <class Target>
struct FieldReader<Target*> {
  static auto Compile(const Value& value, const ReferenceScope& scope) {
    if constexpr (std::is_same_v<Target, Node>) {
      const int index = value ? scope.NodeIndex(value) : -1;
      return [index](const TemplateCopy& copy) { return index < 0 ? nullptr : copy.nodes[index]; };
    } else if constexpr (std::is_base_of_v<Behaviour, Target>) {
      const int index = value ? scope.BehaviourIndex(value, Target::StaticClass()) : -1;
      return [index](const TemplateCopy& copy) {
        return index < 0 ? nullptr : static_cast<Target*>(copy.behaviours[index]);
      };
    } else {  // A shared resource, such as a model.
      return [read = value.As<Target*>()](const TemplateCopy&) { return read; };
    }
  }
};

template <class Item>
struct FieldReader<std::vector<Item>> {
  static auto Compile(const Value& value, const ReferenceScope& scope) {
    std::vector<decltype(FieldReader<Item>::Compile(value, scope))> readers;
    for (const Value& item : value.Items()) readers.push_back(FieldReader<Item>::Compile(item, scope));
    return [readers](const TemplateCopy& copy) {
      std::vector<Item> items;
      items.reserve(readers.size());
      for (const auto& reader : readers) items.push_back(reader(copy));
      return items;
    };
  }
};

template <>
struct FieldReader<Binding> {
  static std::function<Binding(const TemplateCopy&)> Compile(const Value& value, const ReferenceScope& scope);
};

// Whether a class leaves a hook as `Behaviour` has it. One that is out of reach here is a private or protected
// override.
template <class T>
concept KeepsHandleInput = std::is_same_v<decltype(&T::HandleInput), void (Behaviour::*)()>;
template <class T>
concept KeepsUpdate = std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
template <class T>
concept KeepsAnimate = std::is_same_v<decltype(&T::Animate), void (Behaviour::*)()>;

/// Gathers what `TT_DESCRIBE` says about `T`.
template <class T>
class ClassBuilder {
 public:
  static const BehaviourClass& Build(std::string_view name, void (*describe)(ClassBuilder&)) {
    BehaviourClass& built = BehaviourClass::Declare(name, &T::Base::StaticClass());
    if constexpr (std::is_default_constructible_v<T>) {
      built.make = []() -> std::unique_ptr<Behaviour> { return std::make_unique<T>(); };
    }
    built.walks = {!KeepsHandleInput<T>, !KeepsUpdate<T>, !KeepsAnimate<T>};
    ClassBuilder builder(built);
    describe(builder);
    return built;
  }

  template <class F, class Owner>
  void Field(std::string_view name, F Owner::*member, bool required = false) {
    const auto read = [member](const Value& value, const ReferenceScope& scope) -> BehaviourClass::Setter {
      return [member, get = FieldReader<F>::Compile(value, scope)](Behaviour& target, const TemplateCopy& copy) {
        static_cast<T&>(target).*member = get(copy);
      };
    };
    _built.fields.push_back({std::string(name), read, required});
  }

  template <auto Method>
  void Handler(std::string_view name) {
    const auto call = [](Behaviour& target, MessageArg arg) { Call(static_cast<T&>(target), Method, arg); };
    _built.handlers.push_back({Name(name), call});
  }

 private:
  explicit ClassBuilder(BehaviourClass& built) : _built(built) {}

  template <class Owner, class... Param>
  static void Call(T& target, void (Owner::*method)(Param...), [[maybe_unused]] MessageArg arg) {
    (target.*method)(arg.As<Param>()...);
  }

  BehaviourClass& _built;
};

}  // namespace tt

#define TT_DESCRIBE(Type)                                                                             \
  const ::tt::BehaviourClass& Type::StaticClass() {                                                   \
    static const ::tt::BehaviourClass& described = ::tt::ClassBuilder<Type>::Build(#Type, &Describe); \
    return described;                                                                                 \
  }                                                                                                   \
  [[maybe_unused]] static const ::tt::BehaviourClass& kClassOf##Type = Type::StaticClass();           \
  void Type::Describe([[maybe_unused]] ::tt::ClassBuilder<Type>& describe)

/// A member that a template may set.
#define TT_FIELD(member) describe.Field(#member, &Self::member)
/// A member that a template must set.
#define TT_REQUIRED(member) describe.Field(#member, &Self::member, true)
/// A method that messages, animation events and bindings call by its name.
#define TT_HANDLER(method) describe.Handler<&Self::method>(#method)
