// The one scene: owns every object, calls the components' lifecycle steps in creation order and
// owns the routine scheduler. Objects are never destroyed while the scene lives (they are pooled).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game_object.hpp"
#include "routine_scheduler.hpp"

namespace engine {

class BoxCollider2D;

/// A template object: `build` adds and sets the components of a fresh object, as a scene editor's
/// saved object would. `Scene::Instantiate` makes one.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
};

class Scene {
public:
    /// The newest scene becomes the current one.
    Scene() { live_.push_back(this); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// The scene the game runs in (the newest one alive; an older one again once a newer one is
    /// gone), where services made on first use live; null when there is none.
    static Scene* Current() { return live_.empty() ? nullptr : live_.back(); }

    /// Creates an object with a transform of type `T` (Transform, or a UI rect transform).
    template <class T = Transform>
    GameObject* CreateObject(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), std::make_unique<T>(), GameObject::DeclaresUpdate<T>(), parent);
    }
    /// Makes a copy of a template under `parent`, with a transform of type `T` (a UI element's
    /// template takes a rect transform); its components are awoken once `build` is done.
    template <class T = Transform>
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
        return InstantiateWith(prefab, std::make_unique<T>(), GameObject::DeclaresUpdate<T>(), parent);
    }

    /// While a build scope is open, new components wait for their Awake until the outermost scope
    /// closes, so that every field set after AddComponent is in place when Awake runs.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    /// Start for components that have not started, then Update for every active one, in creation
    /// order. Components created during this step start next frame.
    void RunUpdates();
    /// Sends the application's pause (true) or resume (false) to every active component.
    void SendApplicationPause(bool paused);
    /// Tells every awoken component, active or not, in creation order, that the screen took a new
    /// size: a hidden panel is laid out again too, and what fits the camera hears after the camera.
    void SendScreenResize();

    /// Notes that what the scene shows may have changed, so that the next frame is drawn. Setters
    /// that change what is drawn, the activation, creation and enabling of objects and components,
    /// the Update of an animating component, every routine step and every input event mark it.
    void MarkChanged() { changed_ = true; }
    /// Whether the scene may look different from its last drawn frame.
    bool changed() const { return changed_ || routines.resumes() != drawnResumes_; }
    /// The frame has been drawn: the mark is cleared.
    void ClearChanged() {
        changed_ = false;
        drawnResumes_ = routines.resumes();
    }
    /// Real seconds the scene can go without a frame when no input comes: 0 when it has changed
    /// since it was drawn, or a component is animating, or a routine waits on the next frame;
    /// else the time to the earliest routine deadline; infinity when only input can change it.
    double IdleSeconds() const;

    RoutineScheduler routines;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    /// Every component in creation order (the order of Awake, Start and Update).
    const std::vector<Component*>& components() const { return components_; }
    /// The box colliders among them, in the same order.
    const std::vector<BoxCollider2D*>& colliders() const { return colliders_; }
    /// Finds an object by name (first created wins), or null.
    GameObject* Find(const std::string& name) const;

private:
    /// Every scene alive, oldest first.
    static inline std::vector<Scene*> live_;
    friend class GameObject;
    friend class Component;
    GameObject* Create(std::string name, std::unique_ptr<Transform> t, bool transformUpdates, Transform* parent);
    GameObject* InstantiateWith(const Prefab& prefab, std::unique_ptr<Transform> t, bool transformUpdates,
                                Transform* parent);
    void Register(Component* c);
    void Activate(GameObject& go);    // Awake (once) and OnEnable for an object now active
    void Deactivate(GameObject& go);  // OnDisable and end of routines for an object now inactive
    void Awaken(Component* c);        // Awake, and a place in the queue for Start
    void Listen(Component* c);        // a component that may have become active and enabled
    void Listen(GameObject& go);
    static void InsertInOrder(std::vector<Component*>& list, uint64_t& moves, Component* c);
    template <class Visit>
    static void WalkInOrder(const std::vector<Component*>& list, const uint64_t& moves, uint32_t end, Visit visit);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // Subsets of components_, in the same order, that the frame walks instead of all of them:
    // those awoken but not started yet, and those whose Update does something, that may be active
    // and enabled (every one that is, and some that have stopped being since the last frame).
    // Each comes with a count of insertions before its end, which move what follows.
    std::vector<Component*> unstarted_;
    std::vector<Component*> updating_;
    uint64_t unstartedMoves_ = 0;
    uint64_t updatingMoves_ = 0;
    std::vector<BoxCollider2D*> colliders_;
    // Scratch for GameObject::SetActive: the objects whose activity may change, with their flag
    // before the change, kept here so that activating an object allocates nothing.
    std::vector<std::pair<GameObject*, bool>> activationStack_;
    std::vector<GameObject*> pendingAwake_;
    int buildDepth_ = 0;
    bool changed_ = true;
    uint64_t drawnResumes_ = 0;
};

/// A build scope: `SceneBuild build(scene);` defers Awake until it closes.
class SceneBuild {
public:
    explicit SceneBuild(Scene& s) : scene_(s) { scene_.BeginBuild(); }
    ~SceneBuild() { scene_.EndBuild(); }
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

private:
    Scene& scene_;
};

}  // namespace engine
