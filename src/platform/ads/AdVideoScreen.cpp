/*
 * Builds the picture of a playing ad and keeps it in step with the network. Open creates the
 * canvas, video area, countdown and close button, and Update then polls the network each time it
 * runs for the seconds left and whether closing is allowed. The buttons call back into
 * SimulatedAdNetwork, so the timing and state of the show live there and not in the screen. The
 * network must have marked the ad as displayed before Open is called, or the first countdown and
 * button state would be those of a waiting ad.
 */
#include "platform/ads/AdVideoScreen.h"

#include <cmath>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Platform {
namespace {

// Positions are offsets from the parent's (1, 1) anchor. For example, the cross at -60, -60 lies
// in the middle of its 120 by 120 button.
Text* AddText(GameObject* parent, const char* name, Vector2 position, Vector2 size, int fontSize) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform().anchorMin = object->transform().anchorMax = {1, 1};
  object->transform().anchoredPosition = position;
  object->transform().sizeDelta = size;
  Text* text = object->AddComponent<Text>();
  text->fontSize = fontSize;
  text->alignment = TextAnchor::MiddleCenter;
  // Labels take no part in hit tests, so a tap on one reaches the button under it.
  text->raycastTarget = false;
  return text;
}

}  // namespace

GameObject* AdVideoScreen::Open(bool rewarded) {
  GameObject* root = GameObject::Create("AdVideoScreen");
  DontDestroyOnLoad(root);
  Canvas* canvas = root->AddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = "OverScreen";
  // The largest signed 16-bit value, to keep the ad on top within its sorting layer too.
  canvas->sortingOrder = 32767;
  AdVideoScreen* screen = root->AddComponent<AdVideoScreen>();
  screen->rewarded = rewarded;

  // The video itself: covers everything below, a tap on it is a click on the ad.
  GameObject* video = GameObject::Create("Video", root);
  video->transform().Stretch();
  Image* picture = video->AddComponent<Image>();
  picture->color = rewarded ? Color{0.08f, 0.1f, 0.2f, 1} : Color{0.15f, 0.08f, 0.12f, 1};
  Button* videoButton = video->AddComponent<Button>();
  videoButton->transition = Selectable::Transition::None;
  videoButton->onClick.AddListener([] { SimulatedAdNetwork::ClickShowingAd(); });
  screen->mVideo = videoButton;

  Text* title = AddText(video, "Title", {-540, -960}, {900, 200}, 72);
  title->text = rewarded ? "Rewarded video" : "Advertisement";
  title->color = Color::White();

  screen->mCountdown = AddText(video, "Countdown", {-540, -180}, {900, 120}, 56);
  screen->mCountdown->color = Color::White();

  GameObject* close = GameObject::Create("Close", video);
  close->transform().anchorMin = close->transform().anchorMax = {1, 1};
  close->transform().anchoredPosition = {-90, -90};
  close->transform().sizeDelta = {120, 120};
  Image* closeBack = close->AddComponent<Image>();
  closeBack->color = Color{1, 1, 1, 0.25f};
  Button* closeButton = close->AddComponent<Button>();
  closeButton->onClick.AddListener([] { SimulatedAdNetwork::CloseShowingAd(); });
  // Starts disabled; Update turns it on when the network allows closing.
  closeButton->interactable = false;
  screen->mCloseButton = closeButton;
  Text* cross = AddText(close, "X", {-60, -60}, {120, 120}, 64);
  cross->text = "X";
  cross->color = Color::White();

  // Fills in the countdown and the button state at once, so that the screen is never shown with an
  // empty label while it waits for its first regular update.
  screen->Update();
  return root;
}

// Rounds up, so 14.2 s left reads 15 and 0.1 s still reads 1. At 0 the rewarded text changes to
// the prompt to close, and the interstitial one becomes empty.
std::string AdVideoScreen::CountdownText(bool rewarded, double secondsLeft) {
  const int seconds = static_cast<int>(std::ceil(secondsLeft));
  if (seconds > 0) return rewarded ? "Ad ends in " + std::to_string(seconds) + " s" : std::to_string(seconds);
  return rewarded ? "Close to collect" : "";
}

void AdVideoScreen::Update() {
  if (Text* countdown = mCountdown.Get()) countdown->text = CountdownText(rewarded, SimulatedAdNetwork::ShowingSecondsLeft());
  if (Button* close = mCloseButton.Get()) close->interactable = SimulatedAdNetwork::CanCloseShowingAd();
}

}  // namespace Platform
