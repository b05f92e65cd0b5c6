// Sharing on the desktop: the intent built as on Android ends up on the clipboard with a notice.
#include <gtest/gtest.h>

#include "platform/android/java_object.hpp"
#include "platform/core/system_ui.hpp"
#include "platform/core/time.hpp"

namespace engine::android {
namespace {

// Java methods are called by name with a list of values, as a reflection bridge does, so a
// misspelt name shows up when it runs and not when it compiles.
TEST(AndroidBridge, ChooserForAPlainTextSendCopiesTheText) {
    Time::Reset();
    JavaClass intentClass("android.content.Intent");
    auto intent = std::make_shared<JavaObject>("android.content.Intent");
    intent->Call("setAction", {intentClass.GetStatic("ACTION_SEND")});
    intent->Call("setType", {std::string("text/plain")});
    intent->Call("putExtra", {intentClass.GetStatic("EXTRA_SUBJECT"), std::string("Share Game")});
    intent->Call("putExtra",
                 {intentClass.GetStatic("EXTRA_TEXT"), std::string("https://example.test/store/apps/details?id=x")});
    auto activity = AsObject(JavaClass(kPlayerClass).GetStatic("currentActivity"));
    ASSERT_NE(activity, nullptr);
    // The intent travels inside the chooser, so startActivity has to look through it to find the
    // text.
    JavaValue chooser = intentClass.CallStatic("createChooser", {intent, std::string("Share Game")});
    activity->Call("startActivity", {chooser});
    // The clipboard gets the value of EXTRA_TEXT alone, without the subject or the chooser's
    // title.
    EXPECT_EQ(SystemUi::lastClipboardText, "https://example.test/store/apps/details?id=x");
    EXPECT_EQ(SystemUi::CurrentNotice(), "Link copied to the clipboard");
}

}  // namespace
}  // namespace engine::android
