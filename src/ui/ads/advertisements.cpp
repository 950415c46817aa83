/*
 * Passes an advertiser's answers on to an advertisement's listeners. Load and Show give the
 * advertiser callbacks that hold only a weak pointer, and Report turns each answer into a posted
 * step that runs if the advertisement still exists. Present is where the two kinds differ.
 */
#include "ui/ads/advertisements.h"

#include "engine/services.h"
#include "engine/world.h"

namespace tt {
namespace {

/// Keeps the advertisement alive while `news` runs, since a handler may let go of it.
void Report(const std::weak_ptr<Advertisement>& subject, std::function<void(Advertisement&)> news) {
  const std::shared_ptr<Advertisement> alive = subject.lock();
  if (!alive) return;
  TheWorld().Post(alive.get(), [subject, news = std::move(news)] { news(*subject.lock()); });
}

}  // namespace

void Advertisement::Load() {
  _advertiser.Load(_unitId, [self = weak_from_this()](const std::string& error) {
    Report(self, [error](Advertisement& ad) {
      ad._loaded = error.empty();
      ad._loaded ? ad.Loaded.Raise() : ad.FailedToLoad.Raise(error);
    });
  });
}

void Advertisement::Show() {
  // Cleared before the advertiser is called, so IsLoaded is already false while the advertisement
  // is up.
  _loaded = false;
  Present(_advertiser, _unitId);
}

// `event` is a member of this object, so the callback touches the reference only after the weak
// pointer has been locked.
std::function<void()> Advertisement::Raising(Event<>& event) {
  return [self = weak_from_this(), &event] { Report(self, [&event](Advertisement&) { event.Raise(); }); };
}

void Interstitial::Present(Advertiser& advertiser, const std::string& unitId) {
  advertiser.Show(unitId, Raising(Closed));
}

void RewardedVideo::Present(Advertiser& advertiser, const std::string& unitId) {
  advertiser.ShowVideo(unitId, Raising(Rewarded), Raising(Closed));
}

}  // namespace tt
