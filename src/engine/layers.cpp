/*
 * Reads layers from content: one name gives a `Layer`, and a list of names gives a `LayerSet` with
 * their bits joined.
 */
#include "engine/layers.h"

namespace tt {

void Read(const Value& value, Layer& layer) {
  layer = value.OneOf<Layer>({{"Default", Layer::Default},
                              {"UI", Layer::UI},
                              {"Env", Layer::Env},
                              {"Forbid", Layer::Forbid},
                              {"Plane", Layer::Plane},
                              {"CardObj", Layer::CardObj},
                              {"FriendlyBody", Layer::FriendlyBody},
                              {"EnemyBody", Layer::EnemyBody},
                              {"Reward", Layer::Reward},
                              {"Defense", Layer::Defense},
                              {"AssistBall", Layer::AssistBall},
                              {"BGEnv", Layer::BGEnv},
                              {"HollowEnv", Layer::HollowEnv}});
}

void Read(const Value& value, LayerSet& layers) {
  // Starts from nothing, so the list replaces the old set and an empty list gives the empty set.
  // UI and Env, 5 and 8, give bits 32 + 256 = 288.
  layers = {};
  for (const Value& item : value.Items()) layers = layers | item.As<Layer>();
}

}  // namespace tt
