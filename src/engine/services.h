#pragma once

#include <functional>
#include <string>

namespace tt {

class SoundDevice;

/// The local date and time of day. Months and days count from 1.
struct LocalTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0;
};

/// The device's calendar clock.
class WallClock {
 public:
  virtual ~WallClock() = default;
  [[nodiscard]] virtual LocalTime Now() const = 0;
};

/// Whether the device is on a network.
class Network {
 public:
  virtual ~Network() = default;
  [[nodiscard]] virtual bool Reachable() const = 0;
};

/// Supplies full-screen advertisements. It may call back at once or on any later step.
class Advertiser {
 public:
  virtual ~Advertiser() = default;
  /// Comes before anything else.
  virtual void Initialize(const std::string& /*appId*/) {}
  /// `done` gets the reason for a failure, or the empty text.
  virtual void Load(const std::string& unitId, std::function<void(const std::string& error)> done) = 0;
  virtual void Show(const std::string& unitId, std::function<void()> closed) = 0;
  /// `rewarded` comes before `closed`, and only if the video was watched to its end.
  virtual void ShowVideo(const std::string& unitId, std::function<void()> rewarded, std::function<void()> closed) = 0;
};

/// The window that the game is shown in.
class Display {
 public:
  virtual ~Display() = default;
  virtual void KeepAwake(bool awake) = 0;
};

/// What the platform lends to a world. Each must outlive it, and any may be missing.
struct Services {
  SoundDevice* sound = nullptr;
  WallClock* clock = nullptr;
  Network* network = nullptr;
  Advertiser* advertiser = nullptr;
  Display* display = nullptr;
};

}  // namespace tt
