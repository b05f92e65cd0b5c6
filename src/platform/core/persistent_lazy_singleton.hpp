// The base of a service component that exists once, is made on first use in the current scene and
// is kept for the rest of the run: `Instance()` finds or makes it; once it has been destroyed (the
// application is quitting) it is not made again. T names its object with `T::kObjectName`.
#pragma once

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"

namespace engine {

template <class T>
class PersistentLazySingleton : public Component {
public:
    /// Set once the registered instance has been destroyed; never cleared during a run.
    static inline bool singletonDestroyed = false;
    /// The registered live instance, or null.
    static inline T* instance = nullptr;

    /// The one instance, made on first use in the current scene on an object named
    /// `T::kObjectName`; null (with a warning) after it was destroyed, or while there is no scene.
    static T* Instance() {
        if (singletonDestroyed) {
            Log::Warn("[Singleton] Singleton was already destroyed by quiting game. Returning null");
            return nullptr;
        }
        if (instance) return instance;
        Scene* scene = Scene::Current();
        if (!scene) return nullptr;
        GameObject* object = scene->CreateObject(T::kObjectName);
        object->persistent = true;
        // Registered here, not only in Awake: inside a build scope Awake comes later, and the
        // caller must get the instance now.
        instance = object->AddComponent<T>();
        return instance;
    }

    /// Registers the first instance; a later one of the same type switches itself off, so that
    /// only one ever serves.
    void Awake() override {
        if (!instance && !singletonDestroyed) {
            instance = static_cast<T*>(this);
            return;
        }
        if (instance != this) SetEnabled(false);
    }

    ~PersistentLazySingleton() override {
        if (instance == this) {
            singletonDestroyed = true;
            instance = nullptr;
        }
    }

    /// A fresh run, for tests that make and destroy scenes one after another.
    static void ResetForTest() {
        singletonDestroyed = false;
        instance = nullptr;
    }
};

}  // namespace engine
