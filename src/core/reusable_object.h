#pragma once

#include "engine/behaviour.h"

namespace tt {

/// What the object pool tells its instances.
class IReusable {
 public:
  /// Just after it was activated, and before whoever took it sends an activation message.
  virtual void OnSpawn() = 0;
  /// Just before it is deactivated: the place to reset, and to return the effects that it carries.
  virtual void OnUnspawn() = 0;

 protected:
  ~IReusable() = default;
};

/// A behaviour that hears the pool's two messages. Any other may hear them by naming them as handlers.
class ReusableObject : public Behaviour, public IReusable {
  TT_BEHAVIOUR(ReusableObject, Behaviour);

 public:
  void OnSpawn() override {}
  void OnUnspawn() override {}

 protected:
  ReusableObject() = default;
};

}  // namespace tt
