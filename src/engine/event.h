#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tt {

/// Something that listens to events. Its subscriptions end when it does.
class Listener {
 public:
  Listener() = default;
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener() { StopListening(); }

  /// Ends every subscription made so far.
  void StopListening() {
    if (_listening) *std::exchange(_listening, nullptr) = false;
  }

 private:
  template <class...>
  friend class Event;

  std::shared_ptr<bool> _listening;
};

/// A multicast event. Raising it calls a snapshot of its handlers in subscription order, and may nest.
template <class... Args>
class Event {
 public:
  void Subscribe(Listener* owner, std::function<void(Args...)> handler) {
    if (!owner->_listening) owner->_listening = std::make_shared<bool>(true);
    auto handlers = LiveCopy();
    handlers->push_back({owner->_listening, std::move(handler)});
    _handlers = std::move(handlers);
  }
  template <class Owner, class Declarer, class... Params>
  void Subscribe(Owner* owner, void (Declarer::*method)(Params...)) {
    Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Raise(Args... args) const {
    const std::shared_ptr<const Handlers> snapshot = _handlers;
    if (!snapshot) return;
    for (const Subscription& subscription : *snapshot) {
      if (*subscription.listening) subscription.handler(args...);
    }
  }

 private:
  struct Subscription {
    std::shared_ptr<const bool> listening;
    std::function<void(Args...)> handler;
  };
  using Handlers = std::vector<Subscription>;

  /// A copy of the live subscriptions. The list itself may be in the middle of a raise.
  std::shared_ptr<Handlers> LiveCopy() const {
    auto kept = _handlers ? std::make_shared<Handlers>(*_handlers) : std::make_shared<Handlers>();
    std::erase_if(*kept, [](const Subscription& s) { return !*s.listening; });
    return kept;
  }

  std::shared_ptr<const Handlers> _handlers;
};

}  // namespace tt
