// A scrolled list: the stacked content, dragging and flinging it inside its window, the ends, and
// the window's clipping of what shows and what can be pressed; the mouse wheel.
#include "engine_fixture.hpp"
#include "platform/render/offscreen.hpp"
#include "platform/render/ui/button.hpp"
#include "platform/render/ui/canvas.hpp"
#include "platform/render/ui/graphic.hpp"
#include "platform/render/ui/layout_group.hpp"
#include "platform/render/ui/rect_mask.hpp"
#include "platform/render/ui/scroll_rect.hpp"
#include "platform/render/ui/ui_events.hpp"

namespace engine::testing {
namespace {

// A 600 × 1000 window in the middle of the canvas (1080 × 2160 units on 540 × 1080 pixels, so
// one unit is half a pixel) showing ten 200-unit rows with 10 units between them.
class ScrollTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UiEvents::Reset();
        Screen::width = 540;
        Screen::height = 1080;
        GameObject* root = scene.CreateObject<RectTransform>("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        window = Rect("window", root->transform, {600, 1000});
        window->gameObject->AddComponent<Image>();
        window->gameObject->AddComponent<RectMask>();
        scroll = window->gameObject->AddComponent<ScrollRect>();
        content = Rect("content", window, {600, 0});
        content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
        layout = content->gameObject->AddComponent<VerticalLayoutGroup>();
        layout->spacing = 10;
        layout->paddingTop = 20;
        layout->paddingBottom = 30;
        scroll->content = content;
        for (int i = 0; i < 10; ++i) {
            RectTransform* row = Rect("row" + std::to_string(i), content, {580, 200});
            row->gameObject->AddComponent<Image>();
            rows.push_back(row);
        }
        Step();
    }
    RectTransform* Rect(const std::string& name, Transform* parent, Vector2 size) {
        auto* rt = AsRect(scene.CreateObject<RectTransform>(name, parent)->transform);
        rt->sizeDelta = size;
        return rt;
    }
    // Canvas units from the canvas's centre to screen pixels.
    static Vector2 Screen(float x, float y) { return {270 + x * 0.5f, 540 + y * 0.5f}; }
    // Presses at canvas height `from`, moves to `to` over `frames` frames, and lets go there.
    void Swipe(float from, float to, int frames, bool release = true) {
        Input::PointerDown(Screen(0, from));
        Step();
        for (int i = 1; i <= frames; ++i) {
            Input::PointerMove(Screen(0, from + (to - from) * float(i) / float(frames)));
            Step();
        }
        if (!release) return;
        Input::PointerUp(Screen(0, to));
        Step();
    }

    RectTransform* window = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    VerticalLayoutGroup* layout = nullptr;
    std::vector<RectTransform*> rows;
};

TEST_F(ScrollTest, RowsStackFromTheTopAndTheContentIsAsTallAsTheStack) {
    EXPECT_FLOAT_EQ(content->sizeDelta.y, 20 + 10 * 200 + 9 * 10 + 30);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(rows[size_t(i)]->anchoredPosition.y, -(20 + 210.0f * i + 100)) << i;
    rows[1]->gameObject->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(rows[2]->anchoredPosition.y, -(20 + 210.0f + 100)) << "a hidden row leaves no gap";
    EXPECT_FLOAT_EQ(scroll->MaxScroll(), 20 + 9 * 200 + 8 * 10 + 30 - 1000);
}

TEST_F(ScrollTest, ADragMovesTheListWithTheFingerOnceItPassesTheThreshold) {
    Swipe(-300, -300 + scroll->dragThreshold / 2, 3, false);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0) << "a small wobble of a tap does not scroll";
    Swipe(-300, 100, 8, false);
    // The drag starts where the threshold is passed, so the list trails the finger by that much.
    EXPECT_NEAR(content->anchoredPosition.y, 400 - 50, 1);
    EXPECT_TRUE(scroll->isDragging());
}

TEST_F(ScrollTest, PulledPastAnEndTheListFollowsPartlyThenSpringsBack) {
    Swipe(300, -300, 6, false);
    const float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -600 * scroll->elasticity - 1);
    Input::PointerUp(Screen(0, -300));
    Steps(60);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
    Swipe(-480, 480, 2);
    Swipe(-480, 480, 2);
    Steps(240);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, scroll->MaxScroll()) << "a fling past the bottom rests at the bottom";
}

TEST_F(ScrollTest, AFlingCoastsOnSlowingDown) {
    Swipe(-400, 0, 4);
    const float released = content->anchoredPosition.y;
    Step();
    const float speed = scroll->velocity();
    EXPECT_GT(speed, 0);
    Steps(30);
    EXPECT_GT(content->anchoredPosition.y, released + 20);
    EXPECT_LT(scroll->velocity(), speed);
    Steps(600);
    EXPECT_EQ(scroll->velocity(), 0);
}

TEST_F(ScrollTest, TheWheelOverTheWindowScrollsByNotchesWithinTheEnds) {
    Input::PointerMove(Screen(0, 0));
    Input::scrollWheel = -2;  // toward the user: down the list
    Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 2 * scroll->wheelStep);
    Input::scrollWheel = 5;
    Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0) << "not past the top";
    Input::scrollWheel = -100;
    Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, scroll->MaxScroll()) << "not past the bottom";
    Steps(30);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, scroll->MaxScroll()) << "it rests where the wheel left it";
    Input::PointerMove(Screen(0, -700));
    Input::scrollWheel = 3;
    Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, scroll->MaxScroll()) << "the pointer is below the window";
}

TEST_F(ScrollTest, PressesOutsideTheWindowOrOnACoverDoNotScroll) {
    Swipe(-700, 300, 8);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0) << "started below the window";
    RectTransform* cover = Rect("cover", window->parent(), {600, 400});
    cover->gameObject->AddComponent<Image>();
    Swipe(-100, 300, 8);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0) << "started on something drawn over the list";
}

TEST_F(ScrollTest, TheWindowClipsPressesToWhatShows) {
    // Row 6 hangs below the window (its top at 20 + 6 × 210 = 1280 units down a 1000-unit window).
    int clicks = 0;
    auto* button = rows[6]->gameObject->AddComponent<Button>();
    button->onClick = [&clicks] { ++clicks; };
    const Vector2 centre = rows[6]->ScreenCenter();
    EXPECT_EQ(RectMask::ClipOf(*button)->height, 500);
    EXPECT_EQ(UiEvents::Raycast(scene, centre), nullptr) << "the row's picture is clipped away there";
    EXPECT_TRUE(UiEvents::ReachableButtons(scene).empty());
    content->anchoredPosition.y = 900;
    Step();
    EXPECT_EQ(UiEvents::ReachableButtons(scene).size(), 1u) << "scrolled into the window";
}

TEST_F(ScrollTest, OnlyTheRowsInsideTheWindowAreDrawnAndOnlyThere) {
    window->gameObject->GetComponent<Image>()->color = Color(0, 0, 1);
    for (RectTransform* row : rows) row->gameObject->GetComponent<Image>()->color = Color(1, 0, 0);
    rows[4]->sizeDelta.x = 1000;  // wider than the window: its sides must be cut
    Step();
    OffscreenFrame frame(540, 1080);
    ASSERT_TRUE(frame.ok());
    frame.Draw(scene);
    const Bitmap pixels = frame.Read();
    // Window: x 120–420, y (from the top) 290–790 pixels. Row 4 spans 860–1060 units down the
    // content, 720–820 pixels, so it crosses the window's bottom edge at 790.
    EXPECT_GT(pixels.Get(270, 780).r, 0.9f) << "row 4 inside the window";
    EXPECT_LT(pixels.Get(270, 800).r, 0.1f) << "row 4 below the window";
    EXPECT_LT(pixels.Get(100, 760).r, 0.1f) << "row 4's wide side outside the window";
    EXPECT_GT(pixels.Get(125, 760).r, 0.9f) << "and inside it";
    EXPECT_EQ(frame.stats().uiGraphics, 1 + 5) << "the window and rows 0 to 4; the rest are not drawn at all";
}

}  // namespace
}  // namespace engine::testing
