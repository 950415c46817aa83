#pragma once

#include <deque>
#include <functional>

namespace tt {

class Pictures;

/// Loads the templates and draws the card pictures ahead of their first use, a few in each frame of the logo and the
/// title, so that nothing stutters later. Whatever is needed sooner is still loaded on the spot.
class Preloader {
 public:
  /// Make it once the game has booted.
  explicit Preloader(Pictures& pictures);

  /// Works for a share of the time that the last frame took.
  void Work(float frameSeconds);

 private:
  void AddTemplates();
  void AddPictures(Pictures& pictures);

  std::deque<std::function<void()>> _jobs;
};

}  // namespace tt
