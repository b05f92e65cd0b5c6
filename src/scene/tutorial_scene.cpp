// Scene objects of the first-run tutorial: the component and its finger.
#include "scene/tutorial_scene.hpp"

#include "flow/tutorial.hpp"

namespace tessera::scene {

// The tutorial and its finger are siblings under the board, and the finger starts hidden.
void BuildTutorial(Scene& scene, MainObjControl& board, const SceneValues& values, const engine::art::GameArt& art) {
    const TutorialValues& v = values.tutorial;
    auto* tutorial = scene.CreateObject("Tutorial", board.transform())->AddComponent<Tutorial>();
    // Copies only the settings part, leaving the component's other members alone; the drawing
    // order is not among those settings and goes to the finger's sprite below.
    static_cast<TutorialSettings&>(*tutorial) = v;

    GameObject* finger = scene.CreateObject("Finger", board.transform());
    auto* sprite = finger->AddComponent<SpriteRenderer>();
    sprite->sprite = art.finger;
    sprite->sortingOrder = v.sortingOrder;
    finger->SetActive(false);
    tutorial->finger = finger;
    board.tutorial = tutorial;
}

}  // namespace tessera::scene
