// The button, toggle and image helpers of Extension.
#include "audio/AudioManager.h"
#include "core/Extension.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace BINGO {

int Extension::AddClickEvent(Platform::Button* button, std::function<void()> action) {
  return AddButtonEvent(button, std::move(action), AudioClipName::ClickButton);
}

int Extension::AddButtonEvent(Platform::Button* button, std::function<void()> action, AudioClipName audioClip) {
  // Without a button nothing is added and the 0 stands for no listener.
  if (!button) return 0;
  const int id = button->onClick.AddListener(std::move(action));
  // This listener's id is not handed out, so adding and removing actions on one button leaves a
  // sound behind each time; RemoveAllClickEvent clears those too.
  button->onClick.AddListener([audioClip] { AudioManager::PlayAudio(audioClip, false); });
  return id;
}

void Extension::RemoveClickEvent(Platform::Button* button, int actionId) {
  if (button) button->onClick.RemoveListener(actionId);
}

void Extension::RemoveAllClickEvent(Platform::Button* button) {
  if (button) button->onClick.RemoveAllListeners();
}

void Extension::AddToggleEnvent(Platform::Toggle* toggle, std::function<void(bool)> action) {
  if (!toggle) return;
  // The action may destroy the toggle, so the listener keeps a checked pointer and tests it after
  // the action has run.
  Platform::Ptr<Platform::Toggle> self = toggle;
  toggle->onValueChanged.AddListener([self, action = std::move(action)](bool isOn) {
    if (action) action(isOn);
    // Switching off inside a group is silent.
    if (!self.IsAlive() || !self->group() || isOn) AudioManager::PlayAudio(AudioClipName::ClickButton, false);
  });
}

void Extension::SetImageScaleMaxSize(Platform::Image* image, Platform::Vector2 size) {
  if (!image) return;
  // The native size must be set first, because the size read below would otherwise be that of an
  // earlier fit.
  image->SetNativeSize();
  auto& t = image->transform();
  const Platform::Vector2 native = t.size();
  // An empty image or box keeps the native size, which also avoids dividing by zero.
  if (native.x <= 0 || native.y <= 0 || size.x <= 0 || size.y <= 0) return;
  // The wider ratio decides the side that fills the box. In a 120 x 120 box, 200 x 100 has r = 2
  // and becomes 120 x 60, while 100 x 200 has r = 0.5 and becomes 60 x 120. Smaller images are
  // enlarged.
  const float r = native.x / native.y;
  if (r >= size.x / size.y) t.SetSize({size.x, size.x / r});
  else t.SetSize({size.y * r, size.y});
}

}  // namespace BINGO
