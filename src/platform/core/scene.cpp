// Scene objects, their activation and the lifecycle calls of their components.
#include "scene.hpp"

#include <algorithm>
#include <limits>

#include "collider.hpp"

namespace engine {

Scene::~Scene() {
    // Routines may hold references to objects: end them while the objects still exist.
    routines.Clear();
    // Components are destroyed with their objects after this body, and a service's destruction
    // hook reads Current(): it must not see this scene any more.
    live_.erase(std::remove(live_.begin(), live_.end(), this), live_.end());
}

GameObject::GameObject(Scene& scene, std::string n, std::unique_ptr<Transform> t, bool transformUpdates)
    : name(std::move(n)), transform(t.get()), scene_(&scene) {
    Attach(std::move(t), transformUpdates);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform->parent();
    const bool was = activeInHierarchy_;
    activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject->activeInHierarchy_);
    if (activeInHierarchy_ != was)
        for (auto& c : components_) c->activeAndEnabled_ = c->enabled_ && activeInHierarchy_;
    if (activeInHierarchy_ && !was) scene_->Listen(*this);
    for (Transform* child : transform->children()) child->gameObject->RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> c, bool updates) {
    c->gameObject = this;
    c->activeAndEnabled_ = c->enabled_ && activeInHierarchy_;
    c->updates_ = updates;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    scene_->Register(raw);
}

void GameObject::CollectSubtree(std::vector<std::pair<GameObject*, bool>>& out) {
    out.emplace_back(this, activeInHierarchy_);
    for (Transform* child : transform->children()) child->gameObject->CollectSubtree(out);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    scene_->MarkChanged();
    const bool parentActive = !transform->parent() || transform->parent()->gameObject->activeInHierarchy();
    // The subtree with each object's activity before the change goes on the scene's stack, which
    // the OnEnable and OnDisable calls below may grow and shrink back with SetActive calls of their
    // own: it is read by index, and this call leaves it as it found it.
    auto& stack = scene_->activationStack_;
    const size_t base = stack.size();
    struct Pop {
        std::vector<std::pair<GameObject*, bool>>& stack;
        size_t base;
        ~Pop() { stack.resize(base); }
    } pop{stack, base};
    CollectSubtree(stack);
    const size_t end = stack.size();
    activeSelf_ = value;
    RefreshActiveInHierarchy();
    if (!parentActive) return;  // nothing below changes activity in the hierarchy
    for (size_t i = base; i < end; ++i) {
        GameObject* go = stack[i].first;
        const bool now = go->activeInHierarchy();
        if (now == stack[i].second) continue;
        if (now) scene_->Activate(*go);
        else scene_->Deactivate(*go);
    }
}

GameObject* Scene::Create(std::string name, std::unique_ptr<Transform> t, bool transformUpdates, Transform* parent) {
    SceneBuild build(*this);
    MarkChanged();
    objects_.push_back(
        std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), std::move(t), transformUpdates)));
    GameObject* go = objects_.back().get();
    if (parent) go->transform->SetParent(parent, false);
    return go;
}

GameObject* Scene::InstantiateWith(const Prefab& prefab, std::unique_ptr<Transform> t, bool transformUpdates,
                                   Transform* parent) {
    SceneBuild build(*this);
    GameObject* go = Create(prefab.name, std::move(t), transformUpdates, parent);
    if (prefab.build) prefab.build(*go);
    return go;
}

// Puts `c` in `list`, kept in creation order; counts the insertion in `moves` unless it is at the
// end, where it moves nothing a walk has passed.
void Scene::InsertInOrder(std::vector<Component*>& list, uint64_t& moves, Component* c) {
    if (list.empty() || list.back()->order_ < c->order_) {
        list.push_back(c);
        return;
    }
    const auto at = std::upper_bound(list.begin(), list.end(), c->order_,
                                     [](uint32_t order, const Component* other) { return order < other->order_; });
    list.insert(at, c);
    ++moves;
}

// Calls `visit` for each component of `list` created before `end`, in creation order, as a walk
// by index over every component would: one inserted ahead of the walk by a visit is visited in
// turn, one inserted behind it is not.
template <class Visit>
void Scene::WalkInOrder(const std::vector<Component*>& list, const uint64_t& moves, uint32_t end, Visit visit) {
    for (size_t i = 0; i < list.size() && list[i]->order_ < end;) {
        Component* c = list[i];
        const uint64_t before = moves;
        visit(c);
        if (moves == before) {
            ++i;
            continue;
        }
        i = size_t(std::upper_bound(list.begin(), list.end(), c->order_,
                                    [](uint32_t order, const Component* other) { return order < other->order_; }) -
                   list.begin());
    }
}

void Scene::Register(Component* c) {
    c->order_ = static_cast<uint32_t>(components_.size());
    components_.push_back(c);
    Listen(c);
    if (auto* box = dynamic_cast<BoxCollider2D*>(c)) colliders_.push_back(box);
    GameObject* go = c->gameObject;
    if (buildDepth_ > 0) {
        if (std::find(pendingAwake_.begin(), pendingAwake_.end(), go) == pendingAwake_.end())
            pendingAwake_.push_back(go);
        return;
    }
    if (go->activeInHierarchy()) {
        Awaken(c);
        if (c->enabled_ && go->activeInHierarchy() && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
    }
}

void Scene::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Awake in creation order; objects made by an Awake are queued and handled in turn.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        GameObject* go = pendingAwake_[i];
        if (go->activeInHierarchy()) Activate(*go);
    }
    pendingAwake_.clear();
}

void Scene::Activate(GameObject& go) {
    // Index loop: an Awake may add components to its own object.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        if (!c->awoken_) Awaken(c);
        if (!go.activeInHierarchy()) return;  // the Awake deactivated its own object
        if (c->enabled_ && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
    }
}

void Scene::Awaken(Component* c) {
    c->awoken_ = true;
    Listen(c);
    c->Awake();
}

void Scene::Listen(Component* c) {
    if (c->awoken_ && !c->started_ && !c->queued_) {
        c->queued_ = true;
        InsertInOrder(unstarted_, unstartedMoves_, c);
    }
    if (c->updates_ && !c->listed_) {
        c->listed_ = true;
        InsertInOrder(updating_, updatingMoves_, c);
    }
}

void Scene::Listen(GameObject& go) {
    for (auto& c : go.components_) Listen(c.get());
}

void Scene::Deactivate(GameObject& go) {
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        routines.StopAll(c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
}

void Scene::RunUpdates() {
    // Components created during this step (by a Start or an Update) start and update from the
    // next frame on.
    const auto end = static_cast<uint32_t>(components_.size());
    WalkInOrder(unstarted_, unstartedMoves_, end, [this](Component* c) {
        if (c->awoken_ && !c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            changed_ = true;
            c->Start();
        }
    });
    // What has started, or is not active now, leaves the lists; it comes back when it is turned on.
    std::erase_if(unstarted_, [](Component* c) {
        if (!c->started_ && c->isActiveAndEnabled()) return false;
        c->queued_ = false;
        return true;
    });
    // Asked before the step: the Update that ends an animation still changes the picture.
    WalkInOrder(updating_, updatingMoves_, end, [this](Component* c) {
        if (!c->started_ || !c->isActiveAndEnabled()) return;
        if (c->Animating()) changed_ = true;
        c->Update();
    });
    std::erase_if(updating_, [](Component* c) {
        if (c->isActiveAndEnabled()) return false;
        c->listed_ = false;
        return true;
    });
}

void Scene::SendApplicationPause(bool paused) {
    MarkChanged();
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i)
        if (components_[i]->isActiveAndEnabled()) components_[i]->OnApplicationPause(paused);
}

void Scene::SendScreenResize() {
    MarkChanged();
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i)
        if (components_[i]->awoken_) components_[i]->OnScreenResize();
}

double Scene::IdleSeconds() const {
    if (changed()) return 0;
    for (const Component* c : unstarted_)
        if (!c->started_ && c->isActiveAndEnabled()) return 0;
    for (const Component* c : updating_)
        if (c->started_ && c->isActiveAndEnabled() && c->Animating()) return 0;
    return routines.SecondsToNextStep();
}

GameObject* Scene::Find(const std::string& name) const {
    for (auto& go : objects_)
        if (go->name == name) return go.get();
    return nullptr;
}

Coroutine Component::StartCoroutine(Routine routine) { return scene().routines.Start(this, std::move(routine)); }
void Component::StopCoroutine(Coroutine c) { scene().routines.Stop(c); }
void Component::StopAllCoroutines() { scene().routines.StopAll(this); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!gameObject) return;
    scene().MarkChanged();
    activeAndEnabled_ = value && gameObject->activeInHierarchy();
    if (value) scene().Listen(this);
    if (!awoken_ || !gameObject->activeInHierarchy()) return;
    if (value && !enabledCalled_) {
        enabledCalled_ = true;
        OnEnable();
    } else if (!value && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

Transform* Component::transform() const { return gameObject->transform; }
Scene& Component::scene() const { return gameObject->scene(); }

}  // namespace engine
