/*
 * Reuses node instances instead of creating new ones, with one `SubPool` for each template name. A
 * spawn takes an idle instance or makes one, places it if asked, then switches it on and sends it
 * a message; a return sends another message and switches it off. `Pooled` is a named handle that
 * goes through the single `ObjectPool` instance, which must exist before anything is spawned.
 */
#include "core/object_pool.h"

#include <algorithm>
#include <bit>

#include "core/my_const.h"
#include "engine/describe.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/template.h"

namespace tt {
namespace {

const Name kOnSpawn{"OnSpawn"};
const Name kOnUnspawn{"OnUnspawn"};
const std::string kResourceDir = std::string(MyConst::PoolPath) + "/";

// A local static is built on first use, so `Pooled` objects constructed during static
// initialisation can already register.
std::vector<Name>& CodeNames() {
  static std::vector<Name> names;
  return names;
}

}  // namespace

Pooled::Pooled(std::string_view name) : _name(name) {
  if (std::ranges::count(CodeNames(), _name) == 0) CodeNames().push_back(_name);
}

const std::vector<Name>& Pooled::NamedInCode() { return CodeNames(); }

std::string Pooled::Path() const { return kResourceDir + _name.Text(); }

Node* Pooled::Spawn() const {
  return *this ? ObjectPool::HandOut(ObjectPool::_Instance->Take(_name, kResourceDir)) : nullptr;
}

Node* Pooled::Spawn(Node* parent, Vec3 position, std::optional<Quat> rotation) const {
  Node* instance = *this ? ObjectPool::_Instance->Take(_name, kResourceDir) : nullptr;
  if (instance == nullptr) return nullptr;
  // Parent and position are set before `HandOut`, so that spawn handlers find the node in its
  // place.
  if (parent != nullptr && instance->Parent() != parent) instance->SetParent(parent);
  instance->SetPosition(position);
  if (rotation) instance->SetRotation(*rotation);
  return ObjectPool::HandOut(instance);
}

void Read(const Value& value, Pooled& out) {
  out._name = value ? value.As<Name>() : Name();
  if (out && !Assets().Has(out.Path())) value.Fail("there is no template " + out.Path());
}

Node& SubPool::Take() {
  for (std::size_t word = 0; word < _idle.size(); ++word) {
    if (_idle[word] == 0) continue;
    // The lowest set bit is the first idle member: bit 3 of word 1 is index `kBits` + 3. The bit
    // is not cleared here, so the same instance would be found again until `MarkIdle` clears it.
    const std::size_t index = word * kBits + static_cast<std::size_t>(std::countr_zero(_idle[word]));
    _members[index].loan = Loan::Out;
    return *m_Object[index];
  }
  Node& made = _source.Instantiate();
  const std::size_t index = m_Object.size();
  m_Object.push_back(&made);
  // The node keeps this address, so members must not move when the container grows.
  made.WatchSwitch(&_members.emplace_back(*this, index));
  // Each `kBits` members need a new word, and it must exist before `MarkIdle` indexes it.
  if (index % kBits == 0) _idle.push_back(0);
  MarkIdle(index, !made.ActiveSelf());
  return made;
}

SubPool::Loan* SubPool::LoanOf(const Node& node) {
  auto* member = dynamic_cast<Member*>(node.Watcher());
  return member != nullptr ? &member->loan : nullptr;
}

void SubPool::MarkIdle(std::size_t index, bool idle) {
  const std::uint64_t bit = std::uint64_t{1} << (index % kBits);
  idle ? _idle[index / kBits] |= bit : _idle[index / kBits] &= ~bit;
}

TT_DESCRIBE(ObjectPool) {}

void ObjectPool::OnCreate() { ClaimInstance(); }

Node* ObjectPool::Spawn(std::string_view name, std::string_view Path) {
  return HandOut(_Instance->Take(Name(name), Path));
}

Node* ObjectPool::Take(Name name, std::string_view folder) {
  // The name alone is the key, so `folder` matters only when the pool is first made.
  auto known = m_pool.find(name);
  if (known == m_pool.end()) {
    const Template* source = Template::Find(std::string(folder) + name.Text());
    if (source == nullptr) return nullptr;
    known = m_pool.emplace(name, &_subPools.emplace_back(*source)).first;
  }
  return &known->second->Take();
}

Node* ObjectPool::HandOut(Node* instance) {
  if (instance == nullptr) return nullptr;
  instance->SetActive(true);
  instance->SendEvenIfHidden(kOnSpawn);
  return instance;
}

void ObjectPool::Unspawn(Node* go) {
  if (go == nullptr || _Instance == nullptr) return;
  Loan* loan = SubPool::LoanOf(*go);
  if (loan == nullptr) {
    LogWarning("此对象不是对象池里的物体，无法回收: {}", go->GetName().Text());
    return;
  }
  // A handler of the message may itself ask for the return.
  if (*loan == Loan::Returning || !go->ActiveSelf()) return;
  *loan = Loan::Returning;
  go->SendEvenIfHidden(kOnUnspawn);
  go->SetActive(false);
}

void ObjectPool::UnspawnAll() {
  // By index: a handler may spawn.
  for (std::size_t pool = 0; pool < _Instance->_subPools.size(); ++pool) {
    const std::vector<Node*>& instances = _Instance->_subPools[pool].Instances();
    for (std::size_t i = 0; i < instances.size(); ++i) Unspawn(instances[i]);
  }
}

void ObjectPool::DelayUnspawn(Node* obj, float time) { _Instance->StartRoutine(UnspawnLater(obj, time)); }

// The node is looked up only after the wait, and `Unspawn` accepts null.
Routine ObjectPool::UnspawnLater(NodeRef obj, float time) {
  co_await Wait(time);
  Unspawn(obj.Get());
}

}  // namespace tt
