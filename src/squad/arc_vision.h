#pragma once

#include <vector>

#include "units/vision.h"

namespace tt {

/// An archaeologist's finder: the nearest enemy, on either floor.
class ArcVision : public Vision {
  TT_BEHAVIOUR(ArcVision, Vision);

 public:
  void OnCreate() override;

 protected:
  struct Sight {
    float radius;
    /// What hides an enemy, besides another enemy. With none, it needs no line of sight at all.
    LayerSet cover;
    /// Heights above its own feet and above the enemy's.
    float eye = 1;
    float aim = 1;
  };

  explicit ArcVision(const Sight& sight);

 private:
  [[nodiscard]] bool Sees(const Node& body) const override;

  Sight _sight;
};

/// Finds the two nearest enemies, one for each pistol.
class Vision_Arc1 final : public ArcVision {
  TT_BEHAVIOUR(Vision_Arc1, ArcVision);

 public:
  Vision_Arc1();
  void OnUnspawn() override;

 private:
  void SelectTarget() override;

  std::vector<NodeRef> _handedOver;
};

/// The rifle's, which sees far, and past cards and comrades.
class Vision_Arc2 final : public ArcVision {
  TT_BEHAVIOUR(Vision_Arc2, ArcVision);

 public:
  Vision_Arc2();
};

/// The missile launcher's, which sees through walls.
class Vision_Acr3 final : public ArcVision {
  TT_BEHAVIOUR(Vision_Acr3, ArcVision);

 public:
  Vision_Acr3();
};

/// The flamethrower's, which sees past comrades.
class Vision_Arc4 final : public ArcVision {
  TT_BEHAVIOUR(Vision_Arc4, ArcVision);

 public:
  Vision_Arc4();
};

/// The wrench's, which needs a clear line.
class Vision_Arc5 final : public ArcVision {
  TT_BEHAVIOUR(Vision_Arc5, ArcVision);

 public:
  Vision_Arc5();
};

/// The blast gun's, which needs a clear and short line.
class Vision_Arc6 final : public ArcVision {
  TT_BEHAVIOUR(Vision_Arc6, ArcVision);

 public:
  Vision_Arc6();
};

}  // namespace tt
