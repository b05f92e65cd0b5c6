// The bridge to Android objects: create an object by class name, read a class's static fields,
// call instance and static methods. On Android these calls would go through JNI; on the desktop
// the few classes the game uses are stood in for (see desktop_bridge.cpp).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine::android {

class JavaObject;
/// A value passed to or returned from Android: a string, an integer, an object, or nothing.
using JavaValue = std::variant<std::monostate, std::string, long long, std::shared_ptr<JavaObject>>;

/// An Android object.
class JavaObject {
public:
    /// Creates an object of `className` with its no-argument constructor.
    explicit JavaObject(std::string className);

    /// Calls an instance method.
    JavaValue Call(const std::string& method, const std::vector<JavaValue>& args = {});

    const std::string className;
    /// What the desktop stand-in keeps of the object's state (an intent's action, type, extras).
    std::map<std::string, JavaValue> fields;
};

/// An Android class, for its static fields and methods.
class JavaClass {
public:
    explicit JavaClass(std::string className) : className(std::move(className)) {}
    JavaValue GetStatic(const std::string& field) const;
    JavaValue CallStatic(const std::string& method, const std::vector<JavaValue>& args = {}) const;

    const std::string className;
};

/// The engine's activity class, whose static "currentActivity" is the running activity.
inline constexpr const char* kPlayerClass = "org.tessera.app.GameActivity";

/// Helpers for reading a JavaValue.
std::string AsString(const JavaValue& v);
std::shared_ptr<JavaObject> AsObject(const JavaValue& v);

}  // namespace engine::android
