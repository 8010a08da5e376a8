// Easing curves: the Penner set, evaluated on a normalised time 0..1.
#pragma once

#include <optional>
#include <string_view>

namespace Platform {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

namespace Easing {

inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kElasticAmplitude = 1.f;
inline constexpr float kElasticPeriod = 0.3f;       // In and Out
inline constexpr float kElasticInOutPeriod = 0.45f;  // InOut

// `overshootOrAmplitude` is the Back overshoot or the Elastic amplitude; `period` is the Elastic
// period. Unset means the defaults above; other eases ignore both.
float Evaluate(Ease ease, float t, std::optional<float> overshootOrAmplitude = {}, std::optional<float> period = {});

// "OutBack" -> Ease::OutBack; nullopt for an unknown name.
std::optional<Ease> FromName(std::string_view name);

}  // namespace Easing
}  // namespace Platform
