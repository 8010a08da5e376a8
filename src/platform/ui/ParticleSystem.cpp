/*
 * Emits, moves and draws the particles of one graphic. While enabled, a system is listed in
 * Live(), and SimulateAll steps each listed one with scaled or unscaled time. Simulate first moves
 * and expires the existing particles, then emits new ones, and PopulateMesh turns the survivors
 * into one quad each. Play only raises flags; the cycle state and the seed are set up by Restart
 * inside the next Simulate with a positive dt.
 */
#include "platform/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/UISystems.h"

namespace Platform {

namespace {
// The list holds Ptr handles that can become empty, so its users test them or erase the empty
// ones.
std::vector<Ptr<ParticleSystem>>& Live() {
  static std::vector<Ptr<ParticleSystem>> list;
  return list;
}
}  // namespace

// Only the default seed is known here, as Fields can replace it later; Restart therefore seeds the
// generator again at the first play.
ParticleSystem::ParticleSystem() : rng_(static_cast<unsigned>(seed)) { raycastTarget = false; }
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("sprite", sprite);
  v.Field("duration", duration);
  v.Field("loop", loop);
  v.Field("playOnAwake", playOnAwake);
  v.Field("useUnscaledTime", useUnscaledTime);
  v.Field("maxParticles", maxParticles);
  v.Field("rateOverTime", rateOverTime);
  v.Field("burstTimes", burstTimes);
  v.Field("burstCounts", burstCounts);
  v.Field("startLifetime", startLifetime);
  v.Field("startSpeed", startSpeed);
  v.Field("startSize", startSize);
  v.Field("direction", direction);
  v.Field("spread", spread);
  v.Field("shapeRadius", shapeRadius);
  v.Field("gravity", gravity);
  v.Field("endSizeFactor", endSizeFactor);
  v.Field("startColor", startColor);
  v.Field("endColor", endColor);
  v.Field("angularVelocity", angularVelocity);
  v.Field("seed", seed);
}

// Linear between x and y: {200, 400} with a draw of 0.25 gives 250. A number is drawn even when
// both ends are equal, so the count of draws does not depend on the values.
float ParticleSystem::Range(Vector2 mm) {
  std::uniform_real_distribution<float> d(0.f, 1.f);
  return mm.x + (mm.y - mm.x) * d(rng_);
}

// Calling this while already playing changes nothing; after a stop or a finished cycle it begins a
// new one.
void ParticleSystem::Play() {
  // The cycle restarts at the next step, so fields set right after Play still count.
  if (!playing_) restartPending_ = true;
  playing_ = true;
}

// Copies the bursts in time order for nextBurst_ to walk; a time without a matching count emits
// nothing. The generator is seeded only once, so later plays continue the random sequence instead
// of repeating the first.
void ParticleSystem::Restart() {
  restartPending_ = false;
  std::vector<std::pair<float, int>> bursts;
  for (size_t i = 0; i < burstTimes.size(); ++i)
    bursts.emplace_back(burstTimes[i], i < burstCounts.size() ? burstCounts[i] : 0);
  std::stable_sort(bursts.begin(), bursts.end(), [](auto& a, auto& b) { return a.first < b.first; });
  sortedBursts_ = std::move(bursts);
  if (!seeded_) {
    rng_.seed(static_cast<unsigned>(seed));
    seeded_ = true;
  }
  cycleTime_ = 0;
  emitDebt_ = 0;
  nextBurst_ = 0;
}

// Without clear, Simulate keeps moving and ageing the remaining particles until they expire.
void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

// Works whether or not the system is playing. Particles beyond maxParticles are dropped, not
// postponed. The order of the Range calls is part of a seeded run: swapping two of them changes
// its look.
void ParticleSystem::Emit(int count) {
  constexpr float deg = std::numbers::pi_v<float> / 180.f;
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    // Spreads evenly around direction: 90 with a spread of 60 gives angles from 60 to 120 degrees.
    const float angle = (direction + (Range({0, 1}) - 0.5f) * spread) * deg;
    const Vector2 dir{std::cos(angle), std::sin(angle)};
    // Uses the same direction as the velocity, so particles start on their own ray and, with
    // positive speeds, move outward.
    p.position = dir * (shapeRadius * Range({0, 1}));
    p.velocity = dir * Range(startSpeed);
    // The lower limit keeps the division by lifetime in PopulateMesh valid.
    p.lifetime = std::max(0.001f, Range(startLifetime));
    p.size = Range(startSize);
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += angularVelocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  if (restartPending_) Restart();

  float remaining = dt;
  // Cuts dt at the cycle's end so that a long frame loses no emission. With duration 1, cycleTime_
  // 0.9 and dt 0.3, a looping system takes a step of 0.1, wraps, then takes one of 0.2.
  while (playing_ && remaining > 0) {
    const float cycleLeft = std::max(0.f, duration - cycleTime_);
    // With no cycle time left, as for a duration of 0, the whole remainder is one step; a step of
    // 0 would make no progress.
    const float step = std::min(remaining, cycleLeft > 0 ? cycleLeft : remaining);
    cycleTime_ += step;
    remaining -= step;
    // Each burst fires once per cycle, in the step that reaches its time.
    while (nextBurst_ < sortedBursts_.size() && sortedBursts_[nextBurst_].first <= cycleTime_)
      Emit(sortedBursts_[nextBurst_++].second);
    // Carries the fraction over: 30 per second over 0.05 s is 1.5, so one particle comes now and
    // 0.5 stays for the next step.
    emitDebt_ += rateOverTime * step;
    const int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
    if (cycleTime_ >= duration) {
      if (loop) {
        cycleTime_ = 0;
        nextBurst_ = 0;
      } else {
        playing_ = false;
      }
    }
    if (step <= 0) break;
  }
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
  Graphic::OnEnable();
  auto& live = Live();
  std::erase_if(live, [](const Ptr<ParticleSystem>& p) { return !p; });
  // Being listed twice would simulate the system twice per frame.
  for (auto& p : live)
    if (p.Get() == this) return;
  live.emplace_back(this);
}

void ParticleSystem::OnDisable() {
  std::erase_if(Live(), [this](const Ptr<ParticleSystem>& p) { return !p || p.Get() == this; });
}

void ParticleSystem::SimulateAll() {
  // Walks a copy, so that a change to the list during the loop cannot invalidate the iteration.
  for (auto& p : std::vector(Live()))
    if (p && p->isActiveAndEnabled()) p->Simulate(p->useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void ParticleSystem::PopulateMesh(UIMesh& mesh, const UIDrawContext&) {
  mesh.Clear();
  if (particles_.empty()) return;
  mesh.texture = sprite ? sprite->texture().get() : nullptr;
  Rect uv{0, 0, 1, 1};
  if (sprite && sprite->texture() && sprite->texture()->width() > 0) {
    const float tw = static_cast<float>(sprite->texture()->width()), th = static_cast<float>(sprite->texture()->height());
    // Converts the sprite's pixel rectangle to texture fractions; without a usable texture the
    // full 0 to 1 range stays.
    uv = {sprite->rect().x / tw, sprite->rect().y / th, sprite->rect().width / tw, sprite->rect().height / th};
  }
  const Color base = DrawColor();
  constexpr float deg = std::numbers::pi_v<float> / 180.f;
  for (const Particle& p : particles_) {
    const float t = Clamp01(p.age / p.lifetime);
    const Color lc = Color::Lerp(startColor, endColor, t);
    const Color c{base.r * lc.r, base.g * lc.g, base.b * lc.b, base.a * lc.a};
    // Size 40 with endSizeFactor 0 is 20 wide at half life, so half is 10.
    const float half = p.size * (1 + (endSizeFactor - 1) * t) / 2;
    const float cs = std::cos(p.rotation * deg) * half, sn = std::sin(p.rotation * deg) * half;
    // The quad's rotated half axes; adding and subtracting them from the centre gives its corners.
    const Vector2 ax{cs, sn}, ay{-sn, cs};
    const Vector2 o = p.position;
    mesh.AddQuad(o - ax - ay, o - ax + ay, o + ax + ay, o + ax - ay, {uv.x, uv.y + uv.height}, {uv.x, uv.y},
                 {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, c);
  }
}

}  // namespace Platform
