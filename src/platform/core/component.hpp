// The base of every behaviour attached to a scene object: lifecycle calls, routines, and access
// to its object and the object's other components.
#pragma once

#include <cstdint>

#include "routine.hpp"

namespace engine {

class GameObject;
class Transform;
class Scene;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Called once, when the object is first active in the hierarchy (after the scene or template
    /// that made it has set every field).
    virtual void Awake() {}
    /// Called each time the component becomes active and enabled.
    virtual void OnEnable() {}
    /// Called before the component's first Update.
    virtual void Start() {}
    /// Called once per frame while active and enabled.
    virtual void Update() {}
    /// Called each time the component stops being active and enabled.
    virtual void OnDisable() {}
    /// The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The screen took a new size (`Screen::width` and `height` already hold it).
    virtual void OnScreenResize() {}
    /// Whether a frame without input could change what this component shows: asked, before and
    /// after its Update, of a component whose Update runs. While one says yes the window keeps
    /// drawing frames; once none does (and no routine is due) it sleeps until input or a
    /// deadline. An Update that only answers input, or does the same each frame, says no; one
    /// that moves, counts or fades over time says yes while it does, which is what is assumed.
    virtual bool Animating() const { return true; }
    /// The primary pointer was pressed on a collider of this object.
    virtual void OnMouseDown() {}
    /// The pointer that pressed this object's collider is still held (called each frame).
    virtual void OnMouseDrag() {}
    /// The pointer that pressed this object's collider was released (anywhere).
    virtual void OnMouseUp() {}

    /// Starts `routine` on this component: its first step runs inside this call.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine c);
    void StopAllCoroutines();

    /// Enables or disables the component (OnEnable/OnDisable when that changes its activity).
    void SetEnabled(bool value);
    bool enabled() const { return enabled_; }
    /// Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    GameObject* gameObject = nullptr;
    Transform* transform() const;
    Scene& scene() const;

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  ///< OnEnable has run without a matching OnDisable
    // Kept by the scene as the component's or its object's activity changes: the frame asks each
    // component, and a read here is one cache line fewer than its object's.
    bool activeAndEnabled_ = false;
    bool updates_ = true;    ///< its Update may do something (see GameObject::AddComponent)
    bool listed_ = false;    ///< in the scene's list of components that may update
    bool queued_ = false;    ///< in the scene's list of components that may start
    uint32_t order_ = 0;     ///< place in the scene's creation order
    uint32_t routines_ = 0;  ///< routines it started that have not ended (never too few)
};

}  // namespace engine
