// Particle bursts: the burst size, gravity, colour over lifetime, and bouncing off the floors of
// the chosen layers only.
#include "engine_fixture.hpp"
#include "platform/render/particle_system.hpp"

namespace engine::testing {
namespace {

// The helpers build bursts and floors in the fixture's scene, and the tests then step time
// forward. Sixty steps make one second.
class Particles : public EngineTest {
protected:
    ParticleSystem* Burst(Vector3 at) {
        GameObject* go = scene.CreateObject("burst");
        // The object is inactive before it gets the particle system, because activation sets off
        // the burst. Tests can still change settings on the returned system and must then activate
        // the object themselves.
        go->SetActive(false);
        go->transform->localPosition = at;
        auto* p = go->AddComponent<ParticleSystem>();
        p->burstCount = 40;
        // Both ends of each range are equal, so lifetime and speed are exactly 2 and 3 with no
        // random spread.
        p->startLifetime = {2, 2};
        p->startSpeed = {3, 3};
        p->arc = 60;
        p->arcDirection = -90;  // straight down, give or take 30 degrees
        return p;
    }
    void Floor(int layer, float y) {
        GameObject* go = scene.CreateObject("floor");
        go->layer = layer;
        go->transform->localPosition = {0, y, 0};
        // The box is one unit high and centred on y, so the surface that particles land on is at y
        // + 0.5.
        go->AddComponent<BoxCollider2D>()->size = {20, 1};
    }
    // Starts from a huge height, which is also the result when no particle is left.
    float Lowest(const ParticleSystem& p) {
        float y = 1e9f;
        for (const auto& q : p.particles()) y = std::min(y, q.position.y);
        return y;
    }
};

TEST_F(Particles, BurstEmitsOnActivationAndDiesAfterItsLifetime) {
    ParticleSystem* p = Burst({0, 0, 0});
    p->gameObject->SetActive(true);
    EXPECT_EQ(p->particleCount(), 40);
    Steps(60);
    EXPECT_EQ(p->particleCount(), 40);
    // Together with the 60 before, this makes 121 steps, one past the two-second lifetime, so the
    // check does not hang on rounding at exactly 120.
    Steps(61);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(Particles, GravityBendsTheFlightAndColourFollowsTheGradient) {
    ParticleSystem* p = Burst({0, 0, 0});
    p->arcDirection = 90;
    // Without a spread all particles fly straight up on the same path, so the first one can stand
    // for the rest.
    p->arc = 0;
    p->gravityModifier = 1;
    p->colorOverLifetimeEnabled = true;
    // Red fades to blue and alpha falls from 1 to 0 over the lifetime. One second is half of it,
    // so red, blue and alpha are each expected at 0.5.
    p->colorOverLifetime.SetKeys({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {0, 1}});
    p->gameObject->SetActive(true);
    Steps(60);  // one second: 3 up, 4.9 down
    const auto& q = p->particles().front();
    EXPECT_NEAR(q.position.y, 3 - 4.905f, 0.15f);
    const Color c = p->ColorOf(q);
    EXPECT_NEAR(c.r, 0.5f, 0.02f);
    EXPECT_NEAR(c.b, 0.5f, 0.02f);
    EXPECT_NEAR(c.a, 0.5f, 0.02f);
}

TEST_F(Particles, CollideOnlyWithFloorsOnTheirLayerMask) {
    Floor(8, -2);
    Floor(9, -4);
    ParticleSystem* eight = Burst({0, 0, 0});
    eight->collisionEnabled = true;
    // The mask has one bit per layer number, so this lets the system hit layer 8 and nothing else.
    eight->collidesWith = 1u << 8;
    eight->gravityModifier = 1;
    ParticleSystem* nine = Burst({0, 0, 0});
    nine->collisionEnabled = true;
    nine->collidesWith = 1u << 9;
    nine->gravityModifier = 1;
    eight->gameObject->SetActive(true);
    nine->gameObject->SetActive(true);
    // One and a half seconds, less than the lifetime of 2, so there are still particles to
    // measure.
    Steps(90);
    // The layer-8 floor's top is at −1.5; the layer-9 floor's at −3.5.
    EXPECT_GE(Lowest(*eight), -1.5f - 1e-3f);
    // Below the top of the upper floor, which shows that these particles fell through the layer
    // they do not collide with before their own floor stopped them.
    EXPECT_LT(Lowest(*nine), -1.6f);
    EXPECT_GE(Lowest(*nine), -3.5f - 1e-3f);
}

}  // namespace
}  // namespace engine::testing
