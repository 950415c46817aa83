#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/clip.h"

namespace tt {

/// Plays one clip on plain nodes: its own, which the clip calls ".", and those below it.
///
///   ClipPlayer: {clip: {time: 0.4, Spark scale: 0.1 1.6 | 0.4 0}, shown: Spark}
class ClipPlayer final : public Behaviour {
  TT_BEHAVIOUR(ClipPlayer, Behaviour);

 public:
  /// Starts the clip from its beginning.
  void Play();
  [[nodiscard]] bool IsPlaying() const { return _playing; }

  /// A clip with the nodes that its tracks move.
  struct Fitted {
    Clip clip;
    std::vector<Node*> nodes;
  };

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Animate() override;
  void SetPlaying(bool playing);
  void Show(float weight);

  Fitted clip;
  /// It plays over and over, unasked.
  bool loop = false;
  /// A node below this one that is active only while the clip plays.
  Node* shown = nullptr;

  std::vector<Pose> _rest;
  float _time = 0;
  bool _playing = false;
};

}  // namespace tt
