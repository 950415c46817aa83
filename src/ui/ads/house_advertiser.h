#pragma once

#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/services.h"

namespace tt {

class Bar;
class Button;

/// The game's own advertiser, which serves when the platform lends none: one full-screen card that the player closes,
/// as a video only once it has run. It contacts nobody.
class HouseAdvertiser final : public Behaviour, public Advertiser {
  TT_BEHAVIOUR(HouseAdvertiser, Behaviour);

 public:
  static constexpr float kVideoTime = 3;  // seconds

  void Load(const std::string&, std::function<void(const std::string& error)> done) override { done(""); }
  void Show(const std::string& unitId, std::function<void()> closed) override;
  void ShowVideo(const std::string& unitId, std::function<void()> rewarded, std::function<void()> closed) override;
  void Close();

 private:
  Routine PlayVideo(std::function<void()> rewarded);
  void SetPlaying(bool playing) const;

  Button* _closeButton = nullptr;
  /// Shows under the button, which waits for it, while a video runs.
  Bar* _progress = nullptr;

  std::function<void()> _closed;
};

}  // namespace tt
