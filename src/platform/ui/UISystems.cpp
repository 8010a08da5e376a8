/*
 * Hooks the UI into the application's frame phases, and does so again only after the earlier
 * registration is gone.
 */
#include "platform/ui/UISystems.h"

#include <memory>

#include "platform/engine/Application.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIRenderer.h"

namespace Platform::UISystems {

namespace {
// Held by the registered systems: it expires when Application::Reset drops them.
std::weak_ptr<int> g_token;
}  // namespace

// The lambdas capture the token only to keep it alive; when the last of them is destroyed, the
// next call registers afresh.
void Ensure() {
  if (!g_token.expired()) return;
  auto token = std::make_shared<int>(0);
  g_token = token;
  EventSystem::Reset();
  Application::AddSystem(FramePhase::Input, [token] {
    Input::BeginFrame();
    EventSystem::ProcessQueue();
  }, -100);
  Application::AddSystem(FramePhase::Animation, [token] { ParticleSystem::SimulateAll(); }, 100);
  Application::AddSystem(FramePhase::Render, [token] {
    if (UIRenderer::renderEveryFrame && UIRenderer::hasTarget()) UIRenderer::RenderNow();
  });
}

}  // namespace Platform::UISystems
