// Sprite particles in the object's local space: burst and rate emission, lifetime, speed,
// gravity, size and colour over life, from a fixed seed so that a run repeats exactly.
// Simulated in the animation phase of the frame.
#pragma once

#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace Platform {

class ParticleSystem : public Graphic {
 public:
  struct Particle {
    Vector2 position;  // local space
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
  };

  ParticleSystem();
  ~ParticleSystem() override;
  std::string_view TypeName() const override { return "ParticleSystem"; }
  void Fields(FieldVisitor& v) override;

  std::shared_ptr<Sprite> sprite;  // null: plain squares
  float duration = 1;              // seconds of one emission cycle
  bool loop = false;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  int maxParticles = 200;
  float rateOverTime = 0;             // particles per second while playing
  std::vector<float> burstTimes;      // seconds into the cycle
  std::vector<int> burstCounts;       // particles of each burst
  Vector2 startLifetime{1, 1};        // min, max seconds
  Vector2 startSpeed{200, 400};       // min, max canvas units per second
  Vector2 startSize{20, 40};          // min, max canvas units
  float direction = 90;               // degrees, counter-clockwise from +x
  float spread = 360;                 // degrees of the emission cone
  float shapeRadius = 0;              // particles start in a circle of this radius
  Vector2 gravity{0, -800};           // canvas units per second squared
  float endSizeFactor = 1;            // size at the end of life, as a factor of the start size
  Color startColor = Color::White();  // multiplied with the graphic's colour
  Color endColor = Color::White();
  float angularVelocity = 0;          // degrees per second
  int seed = 1;

  // Starts a cycle (the seed is applied at the first play, so a run repeats exactly).
  void Play();
  // Stops emitting; with clear the live particles go too.
  void Stop(bool clear = false);
  void Clear();
  void Emit(int count);
  // Advances the simulation (the frame loop calls it every frame).
  void Simulate(float dt);

  bool isPlaying() const { return playing_; }
  // Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void PopulateMesh(UIMesh& mesh, const UIDrawContext& ctx) override;

  // Steps every enabled particle system (the animation-phase system).
  static void SimulateAll();

 private:
  float Range(Vector2 minMax);
  void Restart();
  std::vector<Particle> particles_;
  std::vector<std::pair<float, int>> sortedBursts_;
  bool restartPending_ = false;
  bool seeded_ = false;
  std::mt19937 rng_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
  size_t nextBurst_ = 0;
};

}  // namespace Platform
