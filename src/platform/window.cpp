/*
 * Opens an SDL window with an OpenGL ES context, passes SDL's events on as the world's input, and
 * shows finished frames at a capped rate. Video has to start before the window, and the window
 * before the context. Mouse and finger positions both become shares of the window and then pixels
 * counted from the bottom left, so the world sees one kind of point. Poll takes in events and
 * size, and Present ends the frame and measures it.
 */
#include "platform/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <thread>
#include <utility>

#include "engine/resources.h"
#include "engine/world.h"
#include "platform/muted_stderr.h"

namespace tt {
namespace {

constexpr int kUsualRate = 60;  // frames a second
constexpr int kMinWidth = 640;
constexpr int kMinHeight = 360;
constexpr char kIcon[] = "Textures/Icons/trowel.svg";

void StartVideo(bool hidden) {
  // The engine joins the mouse and the first finger itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Lets the click that gives the window focus count as a press as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The default priority lets a driver named in the environment win.
  if (hidden) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
  const MutedStderr muted;
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // With no display SDL falls back on a driver that shows nothing, which is of use only to someone who asked for it.
  const bool unseen = started && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr &&
                      (SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 ||
                       SDL_strcmp(SDL_GetCurrentVideoDriver(), "dummy") == 0);
  // A hidden start has a driver hint by now, so `unseen` is false for it and the offscreen driver
  // passes.
  if (started && !unseen) return;
  throw PlatformError("no display: set DISPLAY or WAYLAND_DISPLAY, or start the game from a desktop");
}

/// A little less than the screen's own frame, so that it matters only where swapping does not wait for the screen.
std::chrono::microseconds ShortestFrame(SDL_Window* window) {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  // At 60 Hz this is 16166 microseconds against a true frame of 16667. An unknown rate is 0 and
  // counts as 60.
  return std::chrono::microseconds(970'000) / std::max(mode.refresh_rate, kUsualRate);
}

void SetIcon(SDL_Window* window) {
  SDL_Surface* icon = IMG_Load(Assets().DiskPath(kIcon).c_str());
  // SDL makes its own copy of the icon, so the surface can be freed at once.
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

char LetterOf(const SDL_Keysym& key) {
  // SDL's codes for these keys are the lower-case ASCII letters. Other keys give '\0'.
  return key.sym >= SDLK_a && key.sym <= SDLK_z ? static_cast<char>(key.sym) : '\0';
}

bool TogglesFullscreen(const SDL_Keysym& key) {
  return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT) != 0);
}

}  // namespace

Window::Window(const WindowOptions& options)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
  StartVideo(options.hidden);
  Open(options);
}

Window::~Window() {
  // The context goes before its window, and both before the video system they rely on.
  _context.reset();
  _window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Open(const WindowOptions& options) {
  // SDL reads the attributes when it makes the window and the context, so they are set ahead of
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The scene has targets of its own.

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                 options.height, flags));
  if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
  // Covers a failed window too, since no context is tried without one.
  if (!_context) {
    throw PlatformError(std::string("no OpenGL ES 3.0: install libgles2, libegl-mesa0 and libgl1-mesa-dri (") +
                        SDL_GetError() + ")");
  }
  if (!options.hidden) {
    SDL_SetWindowMinimumSize(_window.get(), kMinWidth, kMinHeight);
    SetIcon(_window.get());
  }
  // A driver may refuse this; the sleep in Present then holds the rate.
  SDL_GL_SetSwapInterval(1);
}

void Window::KeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

Vec2 Window::Size() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(_window.get(), &width, &height);
  // At least 1 each way, so that dividing by the size stays possible.
  return Vec2(std::max(width, 1), std::max(height, 1));
}

bool Window::Minimised() const { return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0; }

Vec2 Window::MousePoint(int x, int y) const {
  int width = 0;
  int height = 0;
  // Mouse events come in the window's units, not in pixels. In a window of 1280 by 720 at double
  // density, (640, 180) gives shares of 0.5 and 0.25, and so the pixel (1280, 1080) from the
  // bottom left.
  SDL_GetWindowSize(_window.get(), &width, &height);
  return ScreenPoint(Fraction(static_cast<float>(x), static_cast<float>(width)),
                     Fraction(static_cast<float>(y), static_cast<float>(height)));
}

void Window::Poll(World& world) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event, world);
  world.SetScreenSize(Size());
}

void Window::Handle(const SDL_Event& event, World& world) {
  Input& input = world.input();
  switch (event.type) {
    case SDL_QUIT:
      return world.Quit();
    case SDL_WINDOWEVENT:
      // The release of a button or finger may never reach a window without focus, so nothing is
      // left held.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
      return;
    case SDL_FINGERDOWN:
      return input.Press(event.tfinger.fingerId, ScreenPoint(event.tfinger.x, event.tfinger.y));
    case SDL_FINGERMOTION:
      return input.Move(event.tfinger.fingerId, ScreenPoint(event.tfinger.x, event.tfinger.y));
    case SDL_FINGERUP:
      return input.Release(event.tfinger.fingerId, ScreenPoint(event.tfinger.x, event.tfinger.y));
    case SDL_MOUSEMOTION:
      return input.Move(Input::kMouse, MousePoint(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
      // Other buttons count as a key without a letter.
      if (event.button.button != SDL_BUTTON_LEFT) return input.PressKey();
      return input.Press(Input::kMouse, MousePoint(event.button.x, event.button.y));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        input.Release(Input::kMouse, MousePoint(event.button.x, event.button.y));
      return;
    case SDL_MOUSEWHEEL:
      return input.Scroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
      // Without this, holding F11 would switch back and forth.
      if (event.key.repeat != 0) return;
      if (!TogglesFullscreen(event.key.keysym)) return input.PressKey(LetterOf(event.key.keysym));
      // Leaves the fullscreen bits if they are off now, and 0, which means windowed, if they are
      // on.
      SDL_SetWindowFullscreen(_window.get(), ~SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
      return;
    default:
      return;
  }
}

float Window::Present() {
  if (!Minimised()) SDL_GL_SwapWindow(_window.get());
  // Also runs while minimised, when no swap slows the loop down. If the time has already passed it
  // returns at once, and as the next frame counts from the real time, a late one is not made up
  // for.
  std::this_thread::sleep_until(_lastFrame + ShortestFrame(_window.get()));
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

}  // namespace tt
