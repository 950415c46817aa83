#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/behaviour.h"

namespace tt {

class Advertiser;

/// A full-screen advertisement, which can be shown once for each time that it is loaded. Its events come on a later
/// step, and not at all once it is destroyed.
class Advertisement : public Listener, public std::enable_shared_from_this<Advertisement> {
 public:
  Advertisement(Advertiser& advertiser, std::string unitId) : _advertiser(advertiser), _unitId(std::move(unitId)) {}
  virtual ~Advertisement() = default;

  void Load();
  [[nodiscard]] bool IsLoaded() const { return _loaded; }
  void Show();

  Event<> Loaded;
  /// With the advertiser's reason.
  Event<const std::string&> FailedToLoad;
  Event<> Closed;

 protected:
  virtual void Present(Advertiser& advertiser, const std::string& unitId) = 0;
  /// A callback for the advertiser, which raises one of this advertisement's own events.
  std::function<void()> Raising(Event<>& event);

 private:
  Advertiser& _advertiser;
  std::string _unitId;
  bool _loaded = false;
};

/// An advertisement that the player only has to close.
class Interstitial final : public Advertisement {
 public:
  using Advertisement::Advertisement;

 private:
  void Present(Advertiser& advertiser, const std::string& unitId) override;
};

/// An advertisement that counts only when it is watched to its end.
class RewardedVideo final : public Advertisement {
 public:
  using Advertisement::Advertisement;

  /// Before `Closed`.
  Event<> Rewarded;

 private:
  void Present(Advertiser& advertiser, const std::string& unitId) override;
};

}  // namespace tt
