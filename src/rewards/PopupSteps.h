// Small steps the reward and mini-game pop-ups share: a button that shows late, an effect
// that plays for a while, a rewarded ad that runs its action only when it completes, and
// the world origin that claims fly from.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Math.h"

namespace Platform {
class Behaviour;
class GameObject;
class ParticleSystem;
}  // namespace Platform

namespace BINGO::PopupSteps {

constexpr float kLateGrowTime = 0.3f;

// Hidden now; after `delay` seconds shown and grown from scale 0 to 1 (OutQuad). The wait
// belongs to `owner` and ends with it.
void ShowLate(Platform::Behaviour& owner, Platform::GameObject* button, float delay);
// Plays the effect and stops it after `seconds`.
void PlayFor(Platform::Behaviour& owner, Platform::ParticleSystem* fx, float seconds);
// A rewarded ad with this placement; `completed` runs only when the ad completes.
void RequestRewardedAd(const std::string& placement, std::function<void()> completed);
// An interstitial with this placement; `done` runs after it, at once when none is loaded,
// and when it fails to display.
void RequestInterstitial(const std::string& placement, std::function<void()> done);
// The world position of the screen's centre.
Platform::Vector2 WorldOrigin();

}  // namespace BINGO::PopupSteps
