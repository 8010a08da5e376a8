/*
 * Runs the application in a window: picks an accelerated or a software renderer, then repeats
 * event handling, one application frame and presentation until something asks to stop. Pointer
 * events are converted to canvas positions and queued for the event system to process within a
 * frame. The renderer is only lent to UIRenderer, so at the end it is released there before it is
 * destroyed here. What UIRenderer reports about the last frame decides whether the window is
 * updated whole, in parts or not at all.
 */
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Diagnostics.h"
#include "platform/ui/Backends.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIRenderer.h"

namespace Platform {

// Answers no before starting SDL if neither variable has a value. Otherwise it starts SDL video
// briefly to see which driver is chosen, as the offscreen and dummy ones show nothing.
bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  if ((!x || !*x) && (!wl || !*wl)) return false;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool real = driver && std::string(driver) != "offscreen" && std::string(driver) != "dummy" &&
                    SDL_GetNumVideoDisplays() > 0;
  // Comes after the driver name has been examined, because that string belongs to SDL. SDL counts
  // its subsystem starts, so this undoes only the one above.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return real;
}

namespace {

Vector2 MouseToCanvas(SDL_Window* window, int x, int y) {
  // Window coordinates to output pixels (they differ on high-density displays).
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  const Vector2 out = UIRenderer::outputSize();
  // A 540 wide window with a 1080 wide output gives a factor of 2, so x 100 becomes pixel 200. A
  // window of size zero falls back to 1 to avoid dividing by zero.
  const float sx = ww > 0 ? out.x / ww : 1, sy = wh > 0 ? out.y / wh : 1;
  return UIRenderer::ScreenToCanvas({x * sx, y * sy});
}

// SDL reports fingers as fractions of the window, so they scale by the output size directly.
Vector2 TouchToCanvas(float nx, float ny) {
  const Vector2 out = UIRenderer::outputSize();
  return UIRenderer::ScreenToCanvas({nx * out.x, ny * out.y});
}

// Whether the renderer is GL on a driver that rasterises on the CPU (llvmpipe, softpipe, swrast).
bool RasterisesInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // The rfind from position 0 is a prefix test, so it also accepts names such as opengles2.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  // Looked up at run time through SDL, which spares linking to GL. It needs a current context,
  // here the one of the renderer just created.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string n(reinterpret_cast<const char*>(name));
  return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
         n.find("swrast") != std::string::npos || n.find("Software Rasterizer") != std::string::npos;
}

// Handles one event; false when the program should end.
bool Handle(const SDL_Event& e, SDL_Window* window) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Application::NotifyFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: Application::NotifyPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: Application::NotifyPause(false); break;
        case SDL_WINDOWEVENT_CLOSE: return false;
        default: break;
      }
      // Uncovered, resized, restored: the window's pixels are to be drawn again.
      UIRenderer::MarkDirty();
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also makes mouse events out of touches; these are dropped because the finger events
      // below report the same touch.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        EventSystem::QueuePointerDown(MouseToCanvas(window, e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
        EventSystem::QueuePointerMove(MouseToCanvas(window, e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        EventSystem::QueuePointerUp(MouseToCanvas(window, e.button.x, e.button.y));
      break;
    case SDL_FINGERDOWN:
      // Down, motion and up use the same formula, so a touch keeps its pointer id: finger 0
      // becomes 1 and finger 1234 becomes 235.
      EventSystem::QueuePointerDown(TouchToCanvas(e.tfinger.x, e.tfinger.y), 1 + static_cast<int>(e.tfinger.fingerId % 1000));
      break;
    case SDL_FINGERMOTION:
      EventSystem::QueuePointerMove(TouchToCanvas(e.tfinger.x, e.tfinger.y), 1 + static_cast<int>(e.tfinger.fingerId % 1000));
      break;
    case SDL_FINGERUP:
      EventSystem::QueuePointerUp(TouchToCanvas(e.tfinger.x, e.tfinger.y), 1 + static_cast<int>(e.tfinger.fingerId % 1000));
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) EventSystem::QueueKey(Key::Escape);
      else if (e.key.keysym.sym == SDLK_BACKSPACE) EventSystem::QueueKey(Key::Backspace);
      else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) EventSystem::QueueKey(Key::Return);
      break;
    case SDL_TEXTINPUT:
      EventSystem::QueueText(e.text.text);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

// Returns 0 after a normal end and 1 when startup fails, with the reason in error if the caller
// passed one.
int RunWindow(const WindowOptions& o, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return 1;
  };
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Software drawing also keeps SDL from presenting the window through a GL driver.
  if (o.forceSoftware) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  InstallSignalHandlers();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start SDL video");
  Application::SetHeadless(false);
  SDL_Window* window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                        o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("cannot open a window");
  }
  SDL_SetWindowMinimumSize(window, 180, 320);
  SDL_Renderer* renderer = nullptr;
  if (!o.forceSoftware) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer && RasterisesInSoftware(renderer)) {
    // A GL driver that draws on the CPU redraws and copies the whole window every frame; SDL's
    // own software renderer draws into the window's pixels, which stay, so a frame can redraw
    // and send only what changed.
    SDL_DestroyRenderer(renderer);
    // Null leads to the software renderer below, which also serves a forced choice and a failed
    // accelerated one.
    renderer = nullptr;
    // Has to be set before the software renderer makes SDL create the window's surface, which is
    // when SDL reads it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("cannot make a renderer");
  }
  UIRenderer::SetTarget(renderer);
  UIRenderer::renderEveryFrame = true;
  UIRenderer::skipUnchangedFrames = true;
  SDL_RendererInfo info{};
  const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  // Has to follow SetTarget, which resets the flag. It lets UIRenderer draw partial frames.
  UIRenderer::targetKeepsPixels = software;
  UIRenderer::MarkDirty();
  // SDL may start with text input on; stopping it makes the state agree with textInput.
  SDL_StopTextInput();
  bool textInput = false;

  const Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  const Uint64 start = last;
  bool running = true;
  auto seconds = [&](Uint64 from, Uint64 to) { return static_cast<double>(to - from) / freq; };
  while (running) {
    SDL_Event e;
    // The queue is emptied even after a quit event, but no further frame runs.
    while (SDL_PollEvent(&e))
      if (!Handle(e, window)) running = false;
    if (SignalReceived()) running = false;
    if (!running) break;

    const Uint64 now = SDL_GetPerformanceCounter();
    // The step is the time between two frame starts, so it includes presenting and sleeping.
    Application::Frame(static_cast<float>(seconds(last, now)));
    last = now;
    // A frame that drew what the last one drew is not presented: the window keeps its pixels.
    if (UIRenderer::lastFramePartial()) {
      SDL_RenderFlush(renderer);
      const auto& rects = UIRenderer::lastFrameRects();
      // Sends only the changed rectangles to the window, where a present would send all of it.
      SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
    } else if (UIRenderer::lastFrameDrawn()) {
      SDL_RenderPresent(renderer);
    }
    if (Application::quitRequested()) break;
    if (o.maxSeconds > 0 && seconds(start, now) >= o.maxSeconds) break;

    // Acts only when the wish changes, so SDL is not called every frame.
    if (EventSystem::wantsTextInput() != textInput) {
      textInput = !textInput;
      if (textInput) SDL_StartTextInput();
      else SDL_StopTextInput();
    }
    // Until the next frame is due, sleep in the event queue: input wakes the loop at once.
    if (Application::targetFrameRate > 0) {
      const double period = 1.0 / Application::targetFrameRate;
      const double spent = seconds(now, SDL_GetPerformanceCounter());
      // At 60 frames per second with 5 ms spent, about 11.67 ms remain and are cut to 11. The wait
      // takes the event off the queue, so it has to be handled here or it would be lost.
      if (spent < period && SDL_WaitEventTimeout(&e, static_cast<int>((period - spent) * 1000)))
        if (!Handle(e, window)) running = false;
    }
  }
  // The application hears of the end while the renderer and the window still exist.
  Application::NotifyQuit();
  UIRenderer::skipUnchangedFrames = false;
  // Drops the borrowed pointer first, so UIRenderer does not keep a destroyed renderer.
  UIRenderer::ReleaseTarget();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return 0;
}

}  // namespace Platform
