#include "ui/ads/house_advertiser.h"

#include "engine/describe.h"
#include "engine/widgets/controls.h"
#include "engine/world.h"

namespace tt {

TT_DESCRIBE(HouseAdvertiser) {
  TT_REQUIRED(_closeButton);
  TT_REQUIRED(_progress);
  TT_HANDLER(Close);
}

void HouseAdvertiser::Show(const std::string&, std::function<void()> closed) {
  _closed = std::move(closed);
  node().SetActive(true);
  SetPlaying(false);
}

void HouseAdvertiser::ShowVideo(const std::string& unitId, std::function<void()> rewarded,
                                std::function<void()> closed) {
  Show(unitId, std::move(closed));
  StartRoutine(PlayVideo(std::move(rewarded)));
}

Routine HouseAdvertiser::PlayVideo(std::function<void()> rewarded) {
  SetPlaying(true);
  for (float time = 0; time < kVideoTime; time += TheWorld().RealDelta()) {
    _progress->SetValue(time / kVideoTime);
    co_await NextStep();
  }
  SetPlaying(false);
  rewarded();
}

// The button stands in its place from the start, grey while the video runs, so that it never appears under a press
// already made and a press on it that ends once the video has run still counts.
void HouseAdvertiser::SetPlaying(bool playing) const {
  _progress->node().SetActive(playing);
  _closeButton->SetClickable(!playing);
}

void HouseAdvertiser::Close() {
  node().SetActive(false);
  if (_closed) std::exchange(_closed, nullptr)();
}

}  // namespace tt
