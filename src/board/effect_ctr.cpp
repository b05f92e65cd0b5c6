// Particle bursts: pooling, colouring by palette ID and the alternating floor layers.
#include "board/effect_ctr.hpp"

#include <cassert>

#include "game/options.hpp"

namespace tessera {
namespace {
// Lends out particle bursts and takes them back after a fixed time. Effect draws a burst from the
// idle list, or has one made when the list is empty, then colours, places and plays it; a
// coroutine later switches it off and returns it. A burst is in the idle list only while it is not
// showing, so no two effects share one.
constexpr int kEveryFifth = 5;
}

void EffectCtr::Preload() { CreateFirst(); }

void EffectCtr::CreateFirst() {
    std::vector<ParticleGroup> made;
    // Takes every burst before giving any back; returning each one at once would let the next call
    // reuse it, and just one would be made.
    for (int i = 0; i < preload; ++i) made.push_back(GetParticle(0));
    for (const ParticleGroup& particle : made) SetParticle(particle);
}

EffectCtr::ParticleGroup EffectCtr::Make() {
    ParticleGroup group;
    group.mainObj = scene().Instantiate(particleTemplate, transform());
    group.particleGem = group.mainObj->GetComponent<ParticleSystem>();
    group.particleGemRender = group.mainObj->GetComponent<ParticleSystemRenderer>();
    Transform* t = group.mainObj->transform;
    assert(group.particleGem && group.particleGemRender && t->childCount() >= 2 &&
           "a burst is a particle system with a renderer and two child systems");
    group.particleRing = t->GetChild(0)->gameObject->GetComponent<ParticleSystem>();
    group.particleLight = t->GetChild(1)->gameObject->GetComponent<ParticleSystem>();
    return group;
}

EffectCtr::ParticleGroup EffectCtr::GetParticle(int ID) {
    ParticleGroup group;
    if (listParticlesDisable.empty()) {
        group = Make();
    } else {
        group = listParticlesDisable.back();
        listParticlesDisable.pop_back();
        group.mainObj->SetActive(true);
    }
    const auto id = static_cast<size_t>(ID);
    assert(id < listGemmaterial.size() && id < listLightColor.size() && id < listRingColor.size() &&
           "every palette ID needs a burst material and two gradients");
    // Dressed on every take, new or reused, because a burst from the pool still wears the colour
    // of its last use.
    group.particleGemRender->sharedMaterial = listGemmaterial[id];
    group.particleLight->colorOverLifetime = listLightColor[id];
    group.particleRing->colorOverLifetime = listRingColor[id];
    return group;
}

void EffectCtr::SetParticle(ParticleGroup particle) {
    listParticlesDisable.push_back(particle);
    particle.mainObj->SetActive(false);
}

void EffectCtr::Effect(Vector2 pos, int iD) {
    // Calm motion: a vanishing block throws no chips.
    if (Options::On(Option::CalmMotion)) return;
    ParticleGroup particle = GetParticle(iD);
    particle.mainObj->transform->SetPosition(Vector3(pos));
    // `count` is read before it rises, so bursts 0, 5 and 10 get kFloorMaskA; calls that return
    // early under calm motion do not advance it.
    particle.particleGem->collidesWith = count % kEveryFifth == 0 ? kFloorMaskA : kFloorMaskB;
    // Particles are emitted where the system stands when it plays, so play only once placed.
    for (ParticleSystem* system : {particle.particleGem, particle.particleRing, particle.particleLight}) system->Play();
    // The coroutine keeps its own copy of the group's pointers, which is the way back to the pool
    // for a burst that is out.
    StartCoroutine(WaitDisable(particle));
    ++count;
}

Routine EffectCtr::WaitDisable(ParticleGroup particle) {
    co_await WaitForSeconds(durationDeactive);
    SetParticle(particle);
}

}  // namespace tessera
