/*
 * Shows a plain card as an advertisement and reports its closing, and turns an advertiser's
 * callbacks into events of the advertisement that asked. Each callback goes through Report, which
 * posts the event for a later step and drops it if the advertisement is gone.
 */
#include "ui/ads/interstitial.h"

#include "engine/describe.h"
#include "engine/world.h"

namespace tt {
namespace {

/// Keeps the advertisement alive while `news` runs, since a handler may let go of it.
void Report(const std::weak_ptr<Interstitial>& subject, std::function<void(Interstitial&)> news) {
  const std::shared_ptr<Interstitial> alive = subject.lock();
  if (!alive) return;
  TheWorld().Post(alive.get(), [subject, news = std::move(news)] { news(*subject.lock()); });
}

}  // namespace

TT_DESCRIBE(HouseAdvertiser) { TT_HANDLER(Close); }

void HouseAdvertiser::Show(const std::string&, std::function<void()> closed) {
  _closed = std::move(closed);
  node().SetActive(true);
}

void HouseAdvertiser::Close() {
  node().SetActive(false);
  // Emptied before it is called, so a callback that shows the card again can store a new one, and
  // a second Close reports nothing.
  if (_closed) std::exchange(_closed, nullptr)();
}

void Interstitial::Load() {
  _advertiser.Load(_unitId, [self = weak_from_this()](const std::string& error) {
    Report(self, [error](Interstitial& ad) {
      // An empty error text means success.
      ad._loaded = error.empty();
      ad._loaded ? ad.Loaded.Raise() : ad.FailedToLoad.Raise(error);
    });
  });
}

void Interstitial::Show() {
  _loaded = false;
  _advertiser.Show(_unitId, [self = weak_from_this()] { Report(self, [](Interstitial& ad) { ad.Closed.Raise(); }); });
}

}  // namespace tt
