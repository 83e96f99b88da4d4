#include "platform/window/window.h"

#include <SDL.h>
#include <malloc.h>

#include "platform/base/error.h"
#include "platform/content/resources.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/host/host.h"
#include "platform/render/texture.h"
#include "platform/window/input_events.h"

namespace {

bool IsOffscreen(const Engine& engine) { return engine.Options().video == EngineOptions::Video::OFFSCREEN; }

// Where it finds no display, SDL settles for a driver that shows nothing. That is a failure unless it was asked for.
bool HasFallenBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && (!wanted || !*wanted);
}

void OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(Format("Cannot open {}: {}", url, SDL_GetError()));
}

// Decoded pictures, their uploads and copies of the whole screen are large and short-lived. The C library gives such
// blocks pages of their own and returns them when they are freed, but by default it raises that bar to the size of
// each one freed, so that the next ones land in the heap, which keeps their pages: 4 MiB on the splash screen, 6 over a
// round. Fixing the bar at its first value keeps them out of the heap; only the driver's blocks of 64 KiB, reused in
// every frame, stay under it.
void KeepLargeBlocksOutOfTheHeap() { mallopt(M_MMAP_THRESHOLD, 128 * 1024); }

}  // namespace

Window::VideoSystem::VideoSystem(bool isOffscreen) {
  if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // InputState makes the first touch act as the mouse, and the engine has signal handlers of its own.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const bool hasStarted = SDL_Init(SDL_INIT_VIDEO) == 0;
  if (hasStarted && !HasFallenBackOnNoDisplay()) return;
  const std::string reason = hasStarted ? "neither X11 nor Wayland answers" : SDL_GetError();
  SDL_Quit();
  throw Error(Format("There is no display to open a window on ({})", reason));
}

Window::VideoSystem::~VideoSystem() { SDL_Quit(); }

Window::Window(Engine& engine)
    : _engine(engine),
      _videoSystem(IsOffscreen(engine)),
      _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext) {
  Open();
  ReportSize();
  if (IsOffscreen(engine)) return;
  ShowIcon();
  DescribeHost();
}

void Window::PollEvents() {
  FollowWishToStayAwake();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window.event);
    } else {
      ReportInputEvent(event, _reportedSize);
    }
  }
}

void Window::SwapBuffers(int refreshes) {
  if (std::exchange(_swapInterval, refreshes) != refreshes) SDL_GL_SetSwapInterval(refreshes);
  SDL_GL_SwapWindow(_window.get());
}

void Window::Open() {
  KeepLargeBlocksOutOfTheHeap();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // it only ever receives finished pictures

  const EngineOptions& options = _engine.Options();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.isFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                 options.height, flags));
  if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
  if (!_context) throw Error(Format("The graphics driver does not offer OpenGL ES 3 ({})", SDL_GetError()));
}

void Window::ShowIcon() {
  const std::shared_ptr<Texture> icon = Resources::Load<Texture>("icon");
  if (!icon) return;
  std::vector<Pixel> rows = icon->RowsFromTop();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), icon->Width(), icon->Height(), 32,
                                                            icon->Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::DescribeHost() const {
  Host& host = Host::Current();
  host.openUrl = OpenInBrowser;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &host.device.dotsPerInch, nullptr, nullptr);
}

void Window::HandleWindowEvent(int event) {
  switch (event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return ReportSize();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return _engine.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return _engine.SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED: return _engine.SetPaused(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return _engine.SetPaused(false);
  }
}

// SDL takes a new size as it gathers the events, and so before it hands over the mouse's events that came earlier: they
// count in the size that the engine had then.
void Window::ReportSize() {
  int width = 0, height = 0;
  SDL_GetWindowSize(_window.get(), &width, &height);
  _reportedSize = Vector2(width, height);
  SDL_GL_GetDrawableSize(_window.get(), &width, &height);
  _engine.SetSize(width, height);
}

void Window::FollowWishToStayAwake() {
  const bool keepsAwake = Application::KeepsScreenAwake();
  if (std::exchange(_keepsScreenAwake, keepsAwake) == keepsAwake) return;
  keepsAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}
