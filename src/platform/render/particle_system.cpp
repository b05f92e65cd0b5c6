// Particle motion by explicit Euler steps of one frame; collisions test the step's end point
// against the boxes and push the particle back out through the side it came in by.
#include "particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/collider.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
}

// Equal bounds return without drawing a random number, and reversed bounds are put in order first.
float MinMax::Pick() const { return min == max ? min : Random::Range(std::min(min, max), std::max(min, max)); }

// Restarts the clock but keeps the particles already alive. A burst due at time zero fires here,
// and `burstDone_` keeps Simulate from firing it again.
void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    emitCarry_ = 0;
    burstDone_ = false;
    if (burstTime <= 0) {
        Emit(burstCount);
        burstDone_ = true;
    }
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void ParticleSystem::Emit(int count) {
    if (count <= 0 || int(particles_.size()) >= maxParticles) return;
    // The system does not move during one emission: its world position is found once for all.
    const Vector3 centre = transform()->position();
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) Spawn(centre);
}

void ParticleSystem::Spawn(Vector3 centre) {
    const float deg = Mathf::PI / 180.0f;
    // The arc is centred on its direction: 90 with an arc of 60 spreads from 60 to 120 degrees as
    // the random value goes from 0 to 1.
    const float angle = (arcDirection + (Random::value() - 0.5f) * arc) * deg;
    const Vector3 dir(std::cos(angle), std::sin(angle), 0);
    Particle p;
    p.position = centre + dir * shapeRadius;
    p.velocity = dir * startSpeed.Pick();
    // The floor keeps the age / lifetime divisions in ColorOf and SizeOf away from zero.
    p.lifetime = std::max(0.001f, startLifetime.Pick());
    p.size = startSize.Pick();
    p.rotation = startRotation.Pick();
    p.angularVelocity = angularVelocity.Pick();
    p.color = startColor;
    particles_.push_back(p);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    if (!colorOverLifetimeEnabled) return p.color;
    return p.color * colorOverLifetime.Evaluate(Mathf::Clamp01(p.age / p.lifetime));
}

float ParticleSystem::SizeOf(const Particle& p) const {
    if (!sizeOverLifetimeEnabled) return p.size;
    return p.size * sizeOverLifetime.Evaluate(Mathf::Clamp01(p.age / p.lifetime));
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (playing_) {
        time_ += dt;
        // Tested before the wrap below, so a burst timed at the very end of the duration still
        // fires.
        if (!burstDone_ && time_ >= burstTime) {
            Emit(burstCount);
            burstDone_ = true;
        }
        // The fraction of a particle is carried over: at 10 a second and steps of 0.25 s, 2.5 are
        // due, 2 are emitted and 0.5 waits, so the next step emits 3.
        emitCarry_ += rateOverTime * dt;
        const int owed = int(emitCarry_);
        emitCarry_ -= float(owed);
        Emit(owed);
        if (time_ >= duration) {
            if (looping) {
                // Subtracting keeps the overshoot: with a duration of 1, a time of 1.05 goes on
                // from 0.05.
                time_ -= duration;
                burstDone_ = false;
            } else {
                // Only emission ends here; living particles keep moving below until they expire.
                playing_ = false;
            }
        }
    }
    if (particles_.empty()) return;
    // Nothing moves the boxes during the step, so their bounds are found once, not per particle.
    std::vector<Bounds> boxes;
    if (collisionEnabled && gameObject)
        for (BoxCollider2D* box : scene().colliders())
            if (box->isActiveAndEnabled() && (collidesWith & (1u << (box->gameObject->layer & 31))))
                boxes.push_back({box->worldMin(), box->worldMax()});
    // Without the floor at zero, a long step would reverse the motion: drag 5 over 0.3 s gives
    // -0.5.
    const float keep = std::max(0.0f, 1 - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this step already moves with the new speed.
        p.velocity.y -= kGravity * gravityModifier * dt;
        p.velocity = p.velocity * keep;
        const Vector3 before = p.position;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        if (!boxes.empty()) Collide(p, before, boxes);
    }
    // Runs after the collisions, so a particle whose age a hit pushed past its lifetime goes in
    // the same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Collide(Particle& p, Vector3 before, const std::vector<Bounds>& boxes) {
    for (const Bounds& box : boxes) {
        const Vector2 lo = box.lo, hi = box.hi;
        // Strictly inside: a particle resting on a surface is outside and bounces again.
        auto inside = [&](Vector3 q) { return q.x > lo.x && q.x < hi.x && q.y > lo.y && q.y < hi.y; };
        // Only a step from outside to inside counts; a particle that began inside a box may leave
        // it freely.
        if (!inside(p.position) || inside(before)) continue;
        // Starting above or below the box makes it a vertical hit, even when the particle came in
        // diagonally past a corner; otherwise it came through a side.
        if (before.y >= hi.y || before.y <= lo.y) {
            p.position.y = before.y >= hi.y ? hi.y : lo.y;
            p.velocity.y = -p.velocity.y * bounce;
            p.velocity.x *= 1 - dampen;
        } else {
            p.position.x = before.x <= lo.x ? lo.x : hi.x;
            p.velocity.x = -p.velocity.x * bounce;
            p.velocity.y *= 1 - dampen;
        }
        // A loss of 0.5 takes half the whole lifetime, not half of what remains.
        p.age += p.lifetime * lifetimeLoss;
        // At most one box is answered per step, the first in the list that was entered.
        return;
    }
}

}  // namespace engine
