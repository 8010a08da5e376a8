// The frame loop and the application's state.
//
// One frame, in this order:
//   time step -> Time systems -> input (Input systems) -> pending Starts -> Updates ->
//   routines waiting for a frame, seconds or a condition -> tweens (Tween systems) ->
//   LateUpdates -> animators and particles (Animation systems) -> render (Render systems) ->
//   routines waiting for the end of the frame -> pending destroys -> a pending scene load.
// Objects are visited in creation order, so a run with the same inputs is the same run.
// Every call into game code in a frame is guarded (Guard.h): what it throws is logged and the
// frame goes on. An exception that still leaves Frame is an engine fault.
#pragma once

#include <functional>

namespace Platform {

enum class FramePhase { Time, Input, Tweens, Animation, Render };

class Application {
 public:
  static int targetFrameRate;  // frames per second the window loop aims at; -1: as fast as it can
  static float headlessDelta;  // the fixed step of headless frames (1/120 s)

  static bool isHeadless();
  static void SetHeadless(bool headless);

  // Runs one frame of `unscaledDelta` seconds.
  static void Frame(float unscaledDelta);
  // Headless stepping with the fixed delta, no sleeping.
  static void Step(int frames = 1);
  // Steps until the predicate holds (checked after each frame) or the simulated time runs out;
  // returns whether it held. Stops early when quitting was requested.
  static bool RunUntil(const std::function<bool()>& predicate, double maxSimulatedSeconds);
  static void RunFor(double simulatedSeconds);
  static bool inFrame();

  // Engine services that run in a phase of every frame (input, tweens, animators, render).
  // Lower `order` runs first. Returns an id for RemoveSystem.
  static int AddSystem(FramePhase phase, std::function<void()> run, int order = 0);
  static void RemoveSystem(int id);

  // Notifications from the window or the operating system, delivered to every active behaviour.
  static void NotifyFocus(bool hasFocus);
  static void NotifyPause(bool paused);
  static void NotifyQuit();
  static bool isFocused();
  static bool isPaused();

  static void Quit();
  static bool quitRequested();

  // Deletes every object, stops every routine and system, starts a fresh empty scene, and
  // runs the reset hooks of the static holders (ResetHooks.h): a fresh start in one process.
  static void Reset();
};

}  // namespace Platform
