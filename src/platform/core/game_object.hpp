// A scene object: a name, a layer, an active flag, a transform and its components.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "component.hpp"
#include "transform.hpp"

namespace engine {

class Scene;

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    /// Layer number 0–31, used by colliders' layer masks.
    int layer = 0;
    Transform* transform;

    /// Kept across a change of scene (the game has one scene; the flag is kept for the record).
    bool persistent = false;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates the object; deactivation calls OnDisable on the components of
    /// every object that stops being active and ends their routines without their end actions.
    void SetActive(bool value);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* c = owned.get();
        Attach(std::move(owned), DeclaresUpdate<T>());
        return c;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// The first T on this object or any descendant (depth first), active or not.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform->children())
            if (T* t = child->gameObject->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Scene& scene() const { return *scene_; }

private:
    friend class Scene;
    friend class Transform;
    GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> t, bool transformUpdates);
    /// `updates` is false only for a component whose Update is known to be the empty default,
    /// which the frame then skips.
    void Attach(std::unique_ptr<Component> c, bool updates = true);
    /// Whether `T` or a base between it and Component declares an Update: only the frame's
    /// Update calls of components that may do something are made.
    template <class T>
    static constexpr bool DeclaresUpdate() {
        return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    }
    /// Appends this object and its descendants, depth first, each with its hierarchy flag.
    void CollectSubtree(std::vector<std::pair<GameObject*, bool>>& out);
    /// Recomputes the hierarchy flag of this object and every descendant after its own flag or
    /// its parent changed.
    void RefreshActiveInHierarchy();

    Scene* scene_;
    bool activeSelf_ = true;
    // Kept up to date by SetActive and SetParent: every component's activity is asked for each
    // frame, and walking the parent chain for it dominated the frame.
    bool activeInHierarchy_ = true;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}

}  // namespace engine
