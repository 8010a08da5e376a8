// Small motions the game's screens share: the pop-in of a button that just unlocked, a
// balance text that counts to a new value, and reading a shown number back from its text.
#pragma once

#include <functional>
#include <string>

namespace Platform {
class GameObject;
class Object;
class Text;
}  // namespace Platform

namespace BINGO::ScreenMotion {

// Scale 0 at once, active, then scale 1 over 0.5 s (in-out quadratic).
void PopIn(Platform::GameObject* object);
// Counts the text from `from` to `to` over `seconds`, writing format(value) at every step; the
// count dies with `owner`. A running count on the same text is replaced.
void CountText(Platform::Text* text, int from, int to, float seconds, std::function<std::string(int)> format,
               const Platform::Object* owner);
// The digits of a text as a number ("12,500" -> 12500, "$1.25" -> 125); 0 without digits.
int DigitsOf(const std::string& text);
void SetActive(Platform::GameObject* object, bool active);

}  // namespace BINGO::ScreenMotion
