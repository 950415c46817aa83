#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/services.h"

namespace tt {

/// The game's own advertiser, which serves when the platform lends none: one full-screen card that the player closes.
/// It contacts nobody.
class HouseAdvertiser final : public Behaviour, public Advertiser {
  TT_BEHAVIOUR(HouseAdvertiser, Behaviour);

 public:
  void Load(const std::string&, std::function<void(const std::string& error)> done) override { done(""); }
  void Show(const std::string& unitId, std::function<void()> closed) override;
  void Close();

 private:
  std::function<void()> _closed;
};

/// One full-screen advertisement, loaded once and shown once. Its events come on a later step, and not at all once it
/// is destroyed.
class Interstitial final : public Listener, public std::enable_shared_from_this<Interstitial> {
 public:
  Interstitial(Advertiser& advertiser, std::string unitId) : _advertiser(advertiser), _unitId(std::move(unitId)) {}

  void Load();
  [[nodiscard]] bool IsLoaded() const { return _loaded; }
  void Show();

  Event<> Loaded;
  /// With the advertiser's reason.
  Event<const std::string&> FailedToLoad;
  Event<> Closed;

 private:
  Advertiser& _advertiser;
  std::string _unitId;
  bool _loaded = false;
};

}  // namespace tt
