#pragma once

// Shots that pass through bodies, and look round every so often for someone to hurt.

#include "projectiles/bullet.h"

namespace tt {

/// A freezing gust, spent on the first bodies that it finds.
class IceWind final : public Bullet {
  TT_BEHAVIOUR(IceWind, Bullet);

  void FireStart() override;
  void Fly() override;
  void Strike(Node& body) override;

  CheckTimer _CheckTime;
};

/// A ball that bounces off walls and cards until an enemy is near, or its time is up, and then bursts.
class ReboundBullet final : public Bullet {
  TT_BEHAVIOUR(ReboundBullet, Bullet);

 public:
  ReboundBullet() : Bullet(kUsualLife, 4) {}

 private:
  void FireStart() override;
  void Fly() override;
  void Expire() override;

  float _expRadius = 1;
  CheckTimer _CheckTime;
};

/// The mechanic's thrown wrench, which bounces about and hurts enemies as often as it passes them.
class Wrench final : public Bullet {
  TT_BEHAVIOUR(Wrench, Bullet);

 public:
  Wrench() : Bullet(kUsualLife, 7) {}

 private:
  void FireStart() override;
  void Fly() override;
  void Strike(Node& body) override;

  CheckTimer _CheckTime;
  bool _First = false;  // It has met scenery.
};

}  // namespace tt
