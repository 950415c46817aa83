#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/behaviour.h"
#include "engine/node.h"

namespace tt {

class Template;

/// Names a template in Prefabs/Pool: as a field (`_spark: MuzzleFlash`), which is checked when its template loads, or
/// as a constant (`const Pooled kSmoke{"WeaponSmoke"};`), which `trowel-dev lint` checks.
///
/// Spawning one that is not set gives null, so an optional effect needs no test.
class Pooled {
 public:
  Pooled() = default;
  explicit Pooled(std::string_view name);
  /// The names of all such constants in the program.
  static const std::vector<Name>& NamedInCode();

  explicit operator bool() const { return !_name.Empty(); }
  [[nodiscard]] std::string Path() const;

  /// With the parent and the pose that it had when it was returned.
  Node* Spawn() const;
  /// Placed before it hears `OnSpawn`. It keeps its parent if `parent` is null, and its rotation if none is given.
  Node* Spawn(Node* parent, Vec3 position, std::optional<Quat> rotation = {}) const;
  /// The same, but gives the instance's `T`.
  template <class T>
  T* Spawn(Node* parent, Vec3 position, std::optional<Quat> rotation = {}) const {
    Node* instance = Spawn(parent, position, rotation);
    return instance != nullptr ? instance->Get<T>() : nullptr;
  }

 private:
  friend void Read(const Value& value, Pooled& out);

  Name _name;
};
void Read(const Value& value, Pooled& out);

/// Every instance of one template, in the order in which they were made.
class SubPool {
 public:
  enum class Loan { Out, Returning };

  explicit SubPool(const Template& source) : _source(source) {}
  SubPool(const SubPool&) = delete;
  SubPool& operator=(const SubPool&) = delete;

  /// The first instance that is switched off, or else a new one. Either is out on loan.
  Node& Take();
  [[nodiscard]] const std::vector<Node*>& Instances() const { return m_Object; }
  /// Null for a node that no pool made.
  static Loan* LoanOf(const Node& node);

 private:
  /// Follows one instance's switch, however it is thrown.
  class Member final : public SwitchWatcher {
   public:
    Member(SubPool& pool, std::size_t index) : _pool(pool), _index(index) {}
    void Switched(Node& node) override { _pool.MarkIdle(_index, !node.ActiveSelf()); }

    Loan loan = Loan::Out;

   private:
    SubPool& _pool;
    std::size_t _index;
  };

  void MarkIdle(std::size_t index, bool idle);

  static constexpr std::size_t kBits = 64;  // In a word of `_idle`.

  const Template& _source;
  std::vector<Node*> m_Object;
  std::deque<Member> _members;       // One for each instance, which watches it.
  std::vector<std::uint64_t> _idle;  // A bit for each instance, set while it is switched off.
};

/// Lends out everything that appears in a battle, and takes it back for another use. An instance is in use while its
/// own active flag is on. The operations act on the pool of the current scene.
class ObjectPool final : public Behaviour, public SceneSingleton<ObjectPool> {
  TT_BEHAVIOUR(ObjectPool, Behaviour);

 public:
  /// An instance of the template `name` in the folder `Path`, which ends with "/". Null when there is no such
  /// template. For the templates of Prefabs/Pool, use `Pooled`.
  static Node* Spawn(std::string_view name, std::string_view Path);

  /// Does nothing for null, and for an object that is already back.
  static void Unspawn(Node* go);
  static void Unspawn(Node& go) { Unspawn(&go); }
  static void UnspawnAll();
  /// After `time` seconds of game time, unless it has gone back to the pool meanwhile.
  static void DelayUnspawn(Node* obj, float time);

 private:
  friend class Pooled;
  using Loan = SubPool::Loan;

  void OnCreate() override;
  /// An instance that is yet to be handed out; null when there is no such template.
  Node* Take(Name name, std::string_view folder);
  static Node* HandOut(Node* instance);
  static Routine UnspawnLater(NodeRef obj, float time);

  std::deque<SubPool> _subPools;  // In the order of first use, which is the order in which they are emptied.
  std::unordered_map<Name, SubPool*> m_pool;
};

}  // namespace tt
