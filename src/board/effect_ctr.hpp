// The pool of particle bursts: one burst, in the block's colour, where a block vanishes. Bursts
// are made from a template when the pool is empty and never destroyed.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine.hpp"
#include "platform/render/material.hpp"
#include "platform/render/particle_system.hpp"

namespace tessera {

/// How long a burst stays out, and how many are made ahead.
struct EffectCtrSettings {
    /// Seconds a burst stays out before it goes back to the pool.
    float durationDeactive = 1;
    /// Bursts made ahead at start-up.
    int preload = 0;
};

class EffectCtr : public Component, public EffectCtrSettings {
public:
    /// One burst in the pool: the template's parts, found once when it is made.
    struct ParticleGroup {
        GameObject* mainObj = nullptr;
        ParticleSystem* particleGem = nullptr;
        ParticleSystemRenderer* particleGemRender = nullptr;
        /// The particle system of child 1.
        ParticleSystem* particleLight = nullptr;
        /// The particle system of child 0.
        ParticleSystem* particleRing = nullptr;
    };

    /// One burst: a particle system with its renderer, and two child particle systems. Its
    /// systems should not play on enable: a burst is placed first and then played.
    Prefab particleTemplate;
    /// Idle bursts, reused last in, first out.
    std::vector<ParticleGroup> listParticlesDisable;
    /// Per palette ID: the main particles' material, child 1's and child 0's colour over lifetime.
    std::vector<std::shared_ptr<Material>> listGemmaterial;
    std::vector<Gradient> listLightColor;
    std::vector<Gradient> listRingColor;
    /// Bursts shown so far.
    int count = 0;

    /// Layer masks the main particles bounce on: layer 8 for every fifth burst from the first,
    /// layer 9 for the others, so that bursts side by side do not all fall alike.
    static constexpr unsigned kFloorMaskA = 1u << 8;
    static constexpr unsigned kFloorMaskB = 1u << 9;

    /// Makes `preload` bursts ahead.
    void Preload();
    /// Plays a burst in palette colour `iD` at world `pos`.
    void Effect(Vector2 pos, int iD);

    void CreateFirst();
    /// A burst from the pool (made when the pool is empty), dressed in colour `ID`.
    ParticleGroup GetParticle(int ID);
    void SetParticle(ParticleGroup particle);

private:
    ParticleGroup Make();
    Routine WaitDisable(ParticleGroup particle);
};

}  // namespace tessera
