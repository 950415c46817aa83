#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/math.h"
#include "engine/services.h"

struct SDL_Window;
union SDL_Event;

namespace tt {

class World;

/// The machine lacks something that the game needs. The message is one line that says what to install or set.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  /// For tools, which draw without being watched and so need no display.
  bool hidden = false;
};

/// The game's window, with its OpenGL ES 3.0 context and its touches, mouse and keys.
class Window final : public Display {
 public:
  /// Throws `PlatformError`.
  explicit Window(const WindowOptions& options);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void KeepAwake(bool awake) override;

  /// Hands the world what has happened since the last call, and the window's size.
  void Poll(World& world);
  /// Shows what has been drawn and holds the frame rate to its cap. Gives the seconds since the last call.
  float Present();

  /// In pixels, which on a dense screen are more than the window's own units.
  [[nodiscard]] Vec2 Size() const;
  [[nodiscard]] bool Minimised() const;

 private:
  using Clock = std::chrono::steady_clock;

  void Open(const WindowOptions& options);
  void Handle(const SDL_Event& event, World& world);
  [[nodiscard]] Vec2 MousePoint(int x, int y) const;
  /// From shares of the window, measured from its top left.
  [[nodiscard]] Vec2 ScreenPoint(float x, float y) const { return Vec2(x, 1 - y) * Size(); }

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  Clock::time_point _lastFrame = Clock::now();
};

}  // namespace tt
