// The UI canvas: anchors and pivots, the canvas scaler, button presses through canvas groups
// and covering graphics, the headless script's buttons, and editing an input field (and where it
// tells the input method it is).
#include <cmath>
#include <limits>

#include "engine_fixture.hpp"
#include "platform/render/ui/button.hpp"
#include "platform/render/ui/canvas.hpp"
#include "platform/render/ui/graphic.hpp"
#include "platform/render/ui/input_field.hpp"
#include "platform/render/ui/ui_events.hpp"

namespace engine::testing {
namespace {

// Drives a small canvas through whole frames and checks where rectangles land, which presses
// become clicks and how an input field edits. The fixture builds the canvas on a 540 × 1080
// screen, where one canvas unit is half a pixel and the canvas centre is pixel (270, 540). Tests
// add rectangles under it, feed static Input state, and call Step so that the scene acts on it.
// Results are then read from click counters, recorded callbacks or the components themselves.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // UiEvents and Screen are static and shared by all tests, so they are put in a known state
        // before the canvas is built.
        UiEvents::Reset();
        Screen::width = 540;
        Screen::height = 1080;
        root = scene.CreateObject<RectTransform>("Canvas");
        root->AddComponent<Canvas>();
        scaler = root->AddComponent<CanvasScaler>();
    }
    // A null parent puts the rectangle directly under the canvas. Size and position are in canvas
    // units, and with the anchors left alone the position is measured from the parent's centre.
    RectTransform* Rect(const std::string& name, Transform* parent, Vector2 size, Vector2 at) {
        GameObject* go = scene.CreateObject<RectTransform>(name, parent ? parent : root->transform);
        auto* rt = AsRect(go->transform);
        rt->sizeDelta = size;
        rt->anchoredPosition = at;
        return rt;
    }
    // The counter is captured as a pointer, so it must outlive every frame in which the button can
    // be clicked. The Image gives the button a graphic for presses to hit; its 200 × 100 units
    // cover 100 × 50 pixels.
    Button* MakeButton(const std::string& name, Vector2 at, int* clicks, Transform* parent = nullptr) {
        RectTransform* rt = Rect(name, parent, {200, 100}, at);
        rt->gameObject->AddComponent<Image>();
        auto* b = rt->gameObject->AddComponent<Button>();
        b->onClick = [clicks] { ++*clicks; };
        return b;
    }
    // Press and release each get their own frame, so the UI sees the button held before it sees it
    // let go.
    void Tap(Vector2 screen) {
        Input::PointerDown(screen);
        Step();
        Input::PointerUp(screen);
        Step();
    }

    GameObject* root = nullptr;
    CanvasScaler* scaler = nullptr;
};

TEST_F(UiTest, ScalerMatchesWidthHeightOrBetween) {
    struct Case {
        int w, h;
        float match, factor;
    };
    // With 1080 × 2160 reference units, a 1080 × 1080 screen gives 1 by width and 0.5 by height.
    // Halfway between, the expected factor is their geometric mean, √(1 × 0.5) ≈ 0.7071, not the
    // average 0.75.
    for (const Case& c : {Case{540, 1080, 0, 0.5f}, Case{540, 1080, 1, 0.5f}, Case{1080, 1080, 0, 1.0f},
                          Case{1080, 1080, 1, 0.5f}, Case{1080, 1080, 0.5f, 0.70710678f}}) {
        Screen::width = c.w;
        Screen::height = c.h;
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ScaleFactor(), c.factor, 1e-4) << c.w << "x" << c.h << " match " << c.match;
    }
}

TEST_F(UiTest, AnchorsAndPivotPlaceTheRectangle) {
    Step();
    // The canvas is 1080 × 2160 units on 540 × 1080 pixels.
    RectTransform* corner = Rect("corner", nullptr, {100, 50}, {20, 30});
    // Anchor and pivot are both the top left corner, so anchoredPosition is the offset between the
    // two corners, with y pointing up.
    corner->anchorMin = corner->anchorMax = {0, 1};
    corner->pivot = {0, 1};
    // Its top left corner is 20 units right of and 30 above the canvas's top left corner.
    const Vector3 topLeft = corner->LocalToWorld().Apply({0, 0, 0});
    // 20 units right is 10 pixels, and 30 units up is 15 pixels above the screen's top edge at
    // 1080.
    EXPECT_NEAR(topLeft.x, 10, 1e-3);
    EXPECT_NEAR(topLeft.y, 1080 + 15, 1e-3);
    // Once the anchors are stretched to the parent's corners, sizeDelta is added to the parent's
    // size: 100 − 20 = 80 wide and 50 − 10 = 40 high.
    RectTransform* fill = Rect("fill", corner, {-20, -10}, {0, 0});
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    EXPECT_NEAR(fill->size().x, 80, 1e-4);
    EXPECT_NEAR(fill->size().y, 40, 1e-4);
    // The parent is 50 pixels wide from x = 10, so its centre, shared by the child, is at 35.
    EXPECT_NEAR(fill->ScreenCenter().x, 10 + 25, 1e-3);
    EXPECT_NEAR(fill->position().x, fill->ScreenCenter().x, 1e-3);
    // The 80 × 40 units are 40 × 20 pixels, doubled to 80 × 40 and turned to stand 40 wide and 80
    // high. A point 30 pixels above the centre is therefore inside, while one 30 pixels to the
    // side is outside.
    fill->localScale = {2, 2, 1};
    fill->localEulerAngles = {0, 0, 90};
    EXPECT_TRUE(fill->ContainsScreenPoint({35, 1095 - 12.5f + 30}));
    EXPECT_FALSE(fill->ContainsScreenPoint({35 + 30, 1095 - 12.5f}));
}

TEST_F(UiTest, ButtonClicksOnlyWhenPressAndReleaseLandOnIt) {
    int clicks = 0;
    MakeButton("Play", {0, 0}, &clicks);
    Step();
    Tap({270, 540});
    EXPECT_EQ(clicks, 1);
    Input::PointerDown({270, 540});
    Step();
    // The release is far outside the button, which spans x 220 to 320 and y 515 to 565, so the
    // press that began on it must not count.
    Input::PointerUp({10, 10});
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ALostPointerLetsGoOfTheButtonWithoutAClick) {
    int clicks = 0;
    Button* b = MakeButton("Play", {0, 0}, &clicks);
    Step();
    Input::PointerDown({270, 540});
    Step();
    EXPECT_TRUE(b->isPressed());
    Input::PointerCancel();
    Step();
    EXPECT_FALSE(b->isPressed());
    // The release that arrives after the cancel is over the button, yet must not complete the
    // forgotten press. The tap after it shows that the button still works.
    Input::PointerUp({270, 540});
    Step();
    EXPECT_EQ(clicks, 0);
    Tap({270, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, CanvasGroupsAndCoveringGraphicsStopPresses) {
    int clicks = 0;
    RectTransform* panel = Rect("panel", nullptr, {400, 400}, {0, 0});
    auto* group = panel->gameObject->AddComponent<CanvasGroup>();
    Button* b = MakeButton("Retry", {0, 0}, &clicks, panel);
    Step();
    // The group is an ancestor of the button, so switching it off must block the button even
    // though the button's own flag is still on.
    group->interactable = false;
    Tap({270, 540});
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    b->interactable = false;
    Tap({270, 540});
    EXPECT_EQ(clicks, 0);
    b->interactable = true;
    // The cover is created after the panel under the same parent and so lies over the button. Its
    // colour is fully transparent, which shows that a graphic stops presses by its rectangle and
    // not by what can be seen.
    Rect("cover", nullptr, {300, 300}, {0, 0})->gameObject->AddComponent<Image>()->color = Color::clear();
    Tap({270, 540});
    EXPECT_EQ(clicks, 0);
    group->blocksRaycasts = true;
    scene.Find("cover")->SetActive(false);
    Tap({270, 540});
    // Exactly one click in total: the three blocked taps were dropped, not kept for later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ScriptFindsReachableButtonsByName) {
    int a = 0, b = 0;
    MakeButton("Share", {-200, -400}, &a);
    // An inactive button must be missing from both lookups, by name and in the list.
    MakeButton("Leaderboard", {200, -400}, &b)->gameObject->SetActive(false);
    Step();
    const auto point = UiEvents::ButtonScreenPoint("Share");
    ASSERT_TRUE(point.has_value());
    // Offsets of −200 and −400 units are −100 and −200 pixels from the screen centre.
    EXPECT_NEAR(point->x, 270 - 100, 1e-3);
    EXPECT_NEAR(point->y, 540 - 200, 1e-3);
    EXPECT_FALSE(UiEvents::ButtonScreenPoint("Leaderboard").has_value());
    EXPECT_EQ(UiEvents::ReachableButtonNames(), std::vector<std::string>{"Share"});
    Tap(*point);
    EXPECT_EQ(a, 1);
}

TEST_F(UiTest, TheScriptsButtonsAreTheLaterScenesOnceTheFirstIsGone) {
    {
        // This scene is created after the fixture's and destroyed at the end of the block. The
        // lookups below name no scene, so they must find the fixture's one again.
        Scene first;
        first.CreateObject<RectTransform>("Old")->AddComponent<Button>();
    }
    int clicks = 0;
    MakeButton("Share", {0, 0}, &clicks);
    Step();
    EXPECT_EQ(UiEvents::ReachableButtonNames(), std::vector<std::string>{"Share"});
    EXPECT_TRUE(UiEvents::ButtonScreenPoint("Share").has_value());
}

TEST_F(UiTest, InputFieldEditsAtTheCaretAndReportsTheEnd) {
    RectTransform* rt = Rect("Name", nullptr, {600, 100}, {0, 0});
    rt->gameObject->AddComponent<Image>();
    auto* field = rt->gameObject->AddComponent<InputField>();
    auto* shown = Rect("Text", rt, {600, 100}, {0, 0})->gameObject->AddComponent<Text>();
    // The label covers the whole field, so it is taken out of hit testing to let the tap land on
    // the field's own image.
    shown->raycastTarget = false;
    field->textComponent = shown;
    field->characterLimit = 6;
    // Set before the callbacks are attached and without notifying, so the recorded changes hold
    // only what is typed.
    field->SetTextWithoutNotify("Bạn");
    std::vector<std::string> changes, ends;
    field->onValueChanged = [&](const std::string& s) { changes.push_back(s); };
    field->onEndEdit = [&](const std::string& s) { ends.push_back(s); };
    Step();
    Tap({270, 540});
    ASSERT_TRUE(field->isFocused());
    // 600 × 100 canvas units, half a pixel each, around the screen's centre: where the input
    // method's candidate window must go.
    EXPECT_EQ(Input::textInputArea, (TextInputArea{{120, 515}, {420, 565}}));
    // Gaining focus selects the whole text. Positions count characters, not bytes: "Bạn" ends at 3
    // although its middle letter takes several bytes in UTF-8.
    EXPECT_EQ(field->selectionAnchor(), 0);
    EXPECT_EQ(field->caretPosition(), 3);
    Input::inputString = "Tú";  // replaces the selected text
    Step();
    Input::editKey = EditKey::Home;
    Step();
    // "Tú" already uses two of the six places, so only "Ờ123" goes in at the start and the caret
    // stops at 4. Backspace then removes the 3 and leaves the caret at 3.
    Input::inputString = "Ờ1234567";  // cut at six characters
    Step();
    Input::editKey = EditKey::Backspace;
    Step();
    EXPECT_EQ(field->text, "Ờ12Tú");
    EXPECT_EQ(shown->text, "Ờ12Tú");
    EXPECT_EQ(field->caretPosition(), 3);
    // One entry for each edit that altered the text; the Home key moves the caret only and reports
    // nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"Tú", "Ờ123Tú", "Ờ12Tú"}));
    Input::editKey = EditKey::Enter;
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"Ờ12Tú"});
}

// A field being edited keeps the window awake only for its caret's turns: the frames at which the
// caret appears or goes are drawn, and between them the scene waits for the next turn.
TEST_F(UiTest, AFieldBeingEditedWakesTheFrameOnlyAtTheCaretsTurns) {
    RectTransform* rt = Rect("Name", nullptr, {600, 100}, {0, 0});
    auto* field = rt->gameObject->AddComponent<InputField>();
    Step();
    field->ActivateInputField();
    Step();
    // Drops the change left by focusing the field, so the loop counts only frames changed by the
    // caret.
    scene.ClearChanged();
    int drawn = 0;
    for (int frame = 0; frame < 180; ++frame) {
        const bool shownBefore = field->caretShown();
        // Both values are read before Step, as the frame itself may turn the caret and restart the
        // wait. A wake-up within one frame of 1/60 second counts as due, with a little room for
        // rounding.
        const bool dueThisFrame = scene.IdleSeconds() <= 1.0 / 60.0 + 1e-6;
        EXPECT_LE(scene.IdleSeconds(), InputField::kCaretBlinkSeconds) << frame;
        Step();
        if (field->caretShown() != shownBefore) {
            EXPECT_TRUE(scene.changed()) << "the caret turned in frame " << frame << " and nothing drew it";
        }
        if (scene.changed()) ++drawn;
        EXPECT_TRUE(dueThisFrame || !scene.changed()) << "frame " << frame << " changed before its wake-up";
        scene.ClearChanged();
    }
    // Three seconds hold six turns, and a frame is drawn for each of them alone.
    EXPECT_EQ(drawn, 6);
    field->DeactivateInputField();
    Step();
    scene.ClearChanged();
    // With no caret left to turn, nothing is due, so the wait has no end.
    EXPECT_EQ(scene.IdleSeconds(), std::numeric_limits<double>::infinity());
}

TEST_F(UiTest, TextMeasuresInCanvasUnits) {
    auto* t = Rect("Score", nullptr, {300, 100}, {0, 0})->gameObject->AddComponent<Text>();
    t->fontSize = 60;
    t->text = "12345";
    const float one = t->preferredWidth();
    EXPECT_GT(one, 60);
    t->text = "1234512345";
    // Twice the same digits should be twice as wide; the margin of 4 units allows for rounding.
    EXPECT_NEAR(t->preferredWidth(), 2 * one, 4);
    t->text = "Todos los tiempos";
    EXPECT_EQ(t->LineCountAt(10000), 1);
    EXPECT_EQ(t->LineCountAt(t->preferredWidth() * 0.6f), 2);
    Step();
    EXPECT_EQ(t->PixelSize(), 30);  // 60 units at half a pixel per unit
}

}  // namespace
}  // namespace engine::testing
