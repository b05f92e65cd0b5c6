// The desktop's stand-in for the Android classes the game uses: intents, the chooser and the
// current activity. Starting a chooser for a plain-text send copies the text to the clipboard
// and says so on screen, which is what sharing a link means on a desktop.
#include "platform/android/java_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/system_ui.hpp"

namespace engine::android {
namespace {
// Calls arrive as class, method and field names and are matched as text against the few pairs
// handled here; other pairs log a warning and return an empty value. A share is built up in an
// intent's field map under "action", "type" and "extra:" plus the extra's name. createChooser
// wraps that intent in a second one, and startActivity on the current activity unwraps it and acts
// on it. The writers in Call and CallStatic and the readers in StartActivity must therefore use
// the same keys.
constexpr const char* kIntent = "android.content.Intent";
constexpr const char* kActionSend = "android.intent.action.SEND";
constexpr const char* kActionChooser = "android.intent.action.CHOOSER";
constexpr const char* kExtraText = "android.intent.extra.TEXT";
constexpr const char* kExtraSubject = "android.intent.extra.SUBJECT";
constexpr const char* kExtraIntent = "android.intent.extra.INTENT";
constexpr const char* kExtraTitle = "android.intent.extra.TITLE";
constexpr const char* kActivity = "android.app.Activity";

// An extra that was never put and one holding an object both come back as empty text.
std::string Extra(const JavaObject& intent, const std::string& key) {
    auto it = intent.fields.find("extra:" + key);
    return it == intent.fields.end() ? std::string() : AsString(it->second);
}

void StartActivity(const std::shared_ptr<JavaObject>& intent) {
    if (!intent || intent->className != kIntent) {
        Log::Warn("startActivity: not an intent");
        return;
    }
    std::shared_ptr<JavaObject> target = intent;
    // operator[] adds an empty value when no action was set; it reads as "", so the intent fails
    // the check below instead of throwing.
    if (AsString(intent->fields["action"]) == kActionChooser) {
        // Just one level is unwrapped: a chooser inside a chooser still has the chooser action and
        // is refused below.
        auto inner = intent->fields.find("extra:" + std::string(kExtraIntent));
        target = inner == intent->fields.end() ? nullptr : AsObject(inner->second);
    }
    if (!target || AsString(target->fields["action"]) != kActionSend ||
        AsString(target->fields["type"]) != "text/plain") {
        Log::Warn("startActivity: nothing on this desktop handles that intent");
        return;
    }
    const std::string text = Extra(*target, kExtraText);
    SystemUi::SetClipboardText(text);
    SystemUi::ShowNotice("Link copied to the clipboard");
    Log::Info("shared \"", Extra(*target, kExtraSubject), "\": ", text);
}
}  // namespace

// An integer becomes decimal text, 42 giving "42"; an object or an empty value gives "".
std::string AsString(const JavaValue& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* n = std::get_if<long long>(&v)) return std::to_string(*n);
    return {};
}

// Null stands for a value of another kind as well as for a held null pointer, so callers test the
// result once.
std::shared_ptr<JavaObject> AsObject(const JavaValue& v) {
    auto* o = std::get_if<std::shared_ptr<JavaObject>>(&v);
    return o ? *o : nullptr;
}

JavaObject::JavaObject(std::string name) : className(std::move(name)) {}

JavaValue JavaObject::Call(const std::string& method, const std::vector<JavaValue>& args) {
    if (className == kIntent) {
        if ((method == "setAction" || method == "setType") && args.size() == 1) {
            // Nothing is returned, unlike Android's setters, which return the intent, so calls
            // cannot be chained on the result.
            fields[method == "setAction" ? "action" : "type"] = args[0];
            return {};
        }
        if (method == "putExtra" && args.size() == 2) {
            fields["extra:" + AsString(args[0])] = args[1];
            return {};
        }
    }
    if (className == kActivity && method == "startActivity" && args.size() == 1) {
        // An argument that is not an object arrives as null, which StartActivity reports and
        // ignores.
        StartActivity(AsObject(args[0]));
        return {};
    }
    Log::Warn("android bridge: ", className, ".", method, " is not available on this desktop");
    return {};
}

JavaValue JavaClass::GetStatic(const std::string& field) const {
    if (className == kIntent) {
        if (field == "ACTION_SEND") return std::string(kActionSend);
        if (field == "ACTION_CHOOSER") return std::string(kActionChooser);
        if (field == "EXTRA_TEXT") return std::string(kExtraText);
        if (field == "EXTRA_SUBJECT") return std::string(kExtraSubject);
    }
    // Each read makes a new object, so fields set on one are not seen on the next. It carries the
    // Activity class name, which Call checks before accepting startActivity.
    if (className == kPlayerClass && field == "currentActivity") return std::make_shared<JavaObject>(kActivity);
    Log::Warn("android bridge: ", className, ".", field, " is not available on this desktop");
    return {};
}

JavaValue JavaClass::CallStatic(const std::string& method, const std::vector<JavaValue>& args) const {
    if (className == kIntent && method == "createChooser" && args.size() == 2) {
        auto chooser = std::make_shared<JavaObject>(kIntent);
        chooser->fields["action"] = std::string(kActionChooser);
        // The pointer is shared, not the intent copied: changes made to the inner intent after
        // this still reach the share.
        chooser->fields["extra:" + std::string(kExtraIntent)] = args[0];
        chooser->fields["extra:" + std::string(kExtraTitle)] = args[1];
        return chooser;
    }
    Log::Warn("android bridge: ", className, ".", method, " is not available on this desktop");
    return {};
}

}  // namespace engine::android
