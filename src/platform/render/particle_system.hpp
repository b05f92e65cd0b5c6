// A particle system good enough for bursts: particles emitted at once (and optionally over time)
// from a circle, flying out at a random speed, falling with gravity, changing size and colour over
// their lifetime, and bouncing off the box colliders of chosen layers. Particles live in world
// space: moving the system after emission does not move them.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/curve.hpp"
#include "platform/core/math.hpp"
#include "renderer.hpp"

namespace engine {

/// A value drawn uniformly between `min` and `max` for each particle.
struct MinMax {
    float min = 0, max = 0;
    float Pick() const;
};

class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;       ///< seconds lived
        float lifetime = 1;  ///< seconds it lives
        float size = 0.1f;   ///< world units at birth
        float rotation = 0;  ///< degrees
        float angularVelocity = 0;
        Color color;  ///< colour at birth
    };

    /// Seconds of one emission cycle.
    float duration = 1;
    bool looping = false;
    /// Start playing each time the object becomes active.
    bool playOnAwake = true;
    /// Seconds a particle lives.
    MinMax startLifetime = {0.5f, 1};
    /// World units per second, away from the emission centre.
    MinMax startSpeed = {2, 4};
    /// World units.
    MinMax startSize = {0.1f, 0.2f};
    /// Degrees, and degrees per second.
    MinMax startRotation = {0, 0};
    MinMax angularVelocity = {0, 0};
    Color startColor = Color::white();
    /// Multiplies 9.81 world units per second², downwards.
    float gravityModifier = 0;
    /// Fraction of the speed lost per second.
    float drag = 0;
    int maxParticles = 300;
    bool useUnscaledTime = false;

    /// Particles emitted at once at `burstTime` seconds into each cycle.
    int burstCount = 20;
    float burstTime = 0;
    /// Particles per second over the cycle.
    float rateOverTime = 0;

    /// Particles start on a circle of this radius (world units) and fly outwards.
    float shapeRadius = 0;
    /// The directions used: an arc of `arc` degrees centred on `arcDirection` (0 = right, 90 = up).
    float arc = 360;
    float arcDirection = 90;

    bool colorOverLifetimeEnabled = false;
    /// Multiplies the start colour from birth (0) to death (1).
    Gradient colorOverLifetime;
    bool sizeOverLifetimeEnabled = false;
    /// Multiplies the start size from birth (0) to death (1).
    AnimationCurve sizeOverLifetime;

    bool collisionEnabled = false;
    /// Layers whose box colliders the particles bounce off (bit n = layer n).
    unsigned collidesWith = ~0u;
    /// Fraction of the speed kept across the surface, and bounced back off it.
    float dampen = 0.2f;
    float bounce = 0.5f;
    /// Fraction of its lifetime a particle loses at each bounce.
    float lifetimeLoss = 0;

    void Play();
    /// Stops emitting; live particles finish their lives.
    void Stop();
    /// Removes every live particle.
    void Clear();
    bool isPlaying() const { return playing_; }
    /// Emitting or with live particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// The particle's colour now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    /// Emits `count` particles now.
    void Emit(int count);
    /// Advances the system by `seconds`.
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// While emitting or with live particles.
    bool Animating() const override { return IsAlive(); }

private:
    /// A collider's world bounds.
    struct Bounds {
        Vector2 lo, hi;
    };
    void Spawn(Vector3 centre);
    void Collide(Particle& p, Vector3 before, const std::vector<Bounds>& boxes);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0;       // seconds into the cycle
    float emitCarry_ = 0;  // fraction of a particle owed by rateOverTime
    bool burstDone_ = false;
};

/// Draws the particles of the ParticleSystem on the same object with its material's sprite
/// (`mainTexture`) tinted by the particle colour and the material's "_Color".
class ParticleSystemRenderer : public Renderer {};

}  // namespace engine
