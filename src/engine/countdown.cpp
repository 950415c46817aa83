/*
 * Enters an alarm in the world's list while its owner rests from updates, and takes it out before
 * waking the owner.
 */
#include "engine/countdown.h"

namespace tt {

void Alarm::Start(Behaviour& owner, float seconds) {
  Stop();
  // Written so that NaN starts nothing either.
  if (!(seconds > 0)) return;
  _owner = &owner;
  World& world = TheWorld();
  _place = static_cast<int>(world._alarms.size());
  world._alarms.push_back({seconds, this});
  owner.Rest(Phase::Update);
}

void Alarm::Stop() {
  if (_place < 0) return;
  TheWorld().Unset(*this);
  _owner->Wake(Phase::Update);
}

float Alarm::Left() const { return Set() ? TheWorld()._alarms[_place].left : 0; }

}  // namespace tt
