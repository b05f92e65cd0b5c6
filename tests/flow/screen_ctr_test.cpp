// The layout fitted to the screen, with the shipped layout values: the reference screens give
// their set camera and layout numbers, every portrait screen from 4:3 to 7:3 shows the whole
// board and the tray area, wider screens keep the tablet's layout, a fit after a resize equals a
// fresh one, and the background and the fitted sprites cover the view.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "flow/bg_scale.hpp"
#include "flow/fit_camera.hpp"
#include "flow/screen_ctr.hpp"
#include "platform/engine_fixture.hpp"
#include "scene/scene_values.hpp"

namespace tessera {
namespace {

constexpr float kEps = 1e-3f;

std::shared_ptr<Sprite> SpriteOfSize(float w, float h) {
    auto sprite = std::make_shared<Sprite>();
    sprite->pixelsPerUnit = 100;
    sprite->rect = {0, 0, w * 100, h * 100};
    return sprite;
}

class ScreenLayout : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        Screen::width = 540;
        Screen::height = 1080;
    }

    // The layout's objects as the scene sets them up, on a screen of w × h pixels.
    void Build(int w, int h) {
        Screen::width = w;
        Screen::height = h;
        const scene::SceneValues& values = scene::Values();
        const scene::LayoutValues& layout = values.feedback.layout;
        SceneBuild build(scene);
        GameObject* cameraObject = scene.CreateObject("Main Camera");
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = values.camera.orthographicSize;
        cameraObject->transform->localPosition = values.camera.position;
        GameObject* canvas = scene.CreateObject<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        scaler = canvas->AddComponent<CanvasScaler>();
        scaler->matchWidthOrHeight = values.canvas.matchWidthOrHeight;
        top = AsRect(scene.CreateObject<RectTransform>("TopBar", canvas->transform)->transform);
        top->anchoredPosition = layout.topBarPosition;
        bottom = scene.CreateObject("Bottom")->transform;
        bottom->localPosition = layout.bottomPosition;
        GameObject* holder = scene.CreateObject("Background");
        holder->transform->localPosition = {3.5f, 0, 0};
        bg = scene.CreateObject("BG", holder->transform);
        bg->transform->localPosition = {0, values.camera.position.y, 0};
        bg->AddComponent<SpriteRenderer>()->sprite = SpriteOfSize(2, 0.5f);
        screen = scene.CreateObject("ScreenCtr")->AddComponent<ScreenCtr>();
        screen->cam = camera;
        screen->cs = scaler;
        screen->topRec = top;
        screen->bottomTrans = bottom;
        screen->BG = bg;
        screen->orthographicSizeMin = layout.orthographicSizeMin;
        screen->distanceEdge = layout.distanceEdge;
    }

    static void ExpectScale(const GameObject* go, Vector3 expected) {
        const Vector3 s = go->transform->localScale;
        EXPECT_NEAR(s.x, expected.x, kEps);
        EXPECT_NEAR(s.y, expected.y, kEps);
        EXPECT_NEAR(s.z, expected.z, kEps);
    }
    float ViewBottom() const { return camera->transform()->position().y - camera->orthographicSize; }
    float ViewTop() const { return camera->transform()->position().y + camera->orthographicSize; }
    float ViewHalfWidth() const { return camera->orthographicSize * camera->aspect(); }

    Camera* camera = nullptr;
    CanvasScaler* scaler = nullptr;
    RectTransform* top = nullptr;
    Transform* bottom = nullptr;
    GameObject* bg = nullptr;
    ScreenCtr* screen = nullptr;
};

TEST_F(ScreenLayout, ReferenceScreensGiveTheirCameraAndLayout) {
    struct Case {
        int w, h;
        float size;  // < 0: fitted to the board's width, checked below
        float cameraY, topY, bottomY, match;
    };
    const Case cases[] = {
        {1080, 2160, 8.6f, 2.0f, -139, -0.68f, 0},  // the scene's own layout, untouched
        {1080, 1920, -1, 2.38f, -128, -0.3f, 0},    // 16:9
        {1080, 2340, -1, 1.775f, -169.5f, -0.925f, 0},
        {1536, 2048, 7.0f, 2.4f, -98, 0.15f, 0.5f},  // 4:3
    };
    const scene::LayoutValues& layout = scene::Values().feedback.layout;
    for (const Case& tc : cases) {
        SCOPED_TRACE(std::to_string(tc.w) + "x" + std::to_string(tc.h));
        Build(tc.w, tc.h);
        screen->Fix(8, 8);
        EXPECT_FLOAT_EQ(screen->defaultScreen, 2);
        EXPECT_NEAR(screen->currentScreen, float(tc.h) / float(tc.w), 1e-6f);
        if (tc.size > 0) {
            EXPECT_NEAR(camera->orthographicSize, tc.size, kEps);
        } else {
            EXPECT_GE(camera->orthographicSize, layout.orthographicSizeMin - 1e-6f);
            EXPECT_GE(2 * ViewHalfWidth(), 8 + layout.distanceEdge - kEps);
            EXPECT_NEAR(camera->orthographicSize,
                        std::max(layout.orthographicSizeMin, (8 + layout.distanceEdge) / (2 * camera->aspect())), kEps);
        }
        const Vector3 cam = camera->transform()->position();
        EXPECT_NEAR(cam.x, 3.5f, kEps);
        EXPECT_NEAR(cam.y, tc.cameraY, kEps);
        EXPECT_NEAR(cam.z, -20, kEps);
        EXPECT_NEAR(top->anchoredPosition.x, 0, kEps);
        EXPECT_NEAR(top->anchoredPosition.y, tc.topY, kEps);
        EXPECT_NEAR(bottom->position().y, tc.bottomY, kEps);
        EXPECT_NEAR(scaler->matchWidthOrHeight, tc.match, kEps);
        EXPECT_NEAR(bg->transform->position().x, 3.5f, kEps);
        EXPECT_NEAR(bg->transform->position().y, tc.cameraY, kEps);
        // The background's sprite, 2 × 0.5 world units, covers exactly the view.
        const Vector3 scale = bg->transform->localScale;
        EXPECT_NEAR(scale.x * 2, 2 * ViewHalfWidth(), kEps);
        EXPECT_NEAR(scale.y * 0.5f, 2 * camera->orthographicSize, kEps);
        EXPECT_FLOAT_EQ(scale.z, 1);
    }
}

// Board cells span -0.5 to 7.5 both ways; the tray's room hangs from the bottom area. Both must
// show, apart, on every portrait phone and tablet.
TEST_F(ScreenLayout, EveryPortraitScreenShowsTheWholeBoardAndTheTrayRoom) {
    const scene::LayoutValues& layout = scene::Values().feedback.layout;
    for (int h = 1320; h <= 2400; h += 20) {
        SCOPED_TRACE("1000x" + std::to_string(h));
        Build(1000, h);
        screen->Fix(8, 8);
        const float cx = camera->transform()->position().x;
        EXPECT_LE(cx - ViewHalfWidth(), -0.5f);
        EXPECT_GE(cx + ViewHalfWidth(), 7.5f);
        EXPECT_GE(ViewTop(), 7.5f);
        EXPECT_LT(bottom->position().y + layout.trayTop, -0.5f) << "the tray's room overlaps the board";
        EXPECT_LE(ViewBottom(), bottom->position().y + layout.trayBottom) << "the tray's room is cut off";
    }
}

TEST_F(ScreenLayout, TheRatioNearTheReferenceLeavesTheSceneAlone) {
    for (int h : {1980, 2020}) {  // 1.98 and 2.02, the tolerance's edges
        Build(1000, h);
        const float size = camera->orthographicSize;
        screen->FixMultiScreen();
        EXPECT_FLOAT_EQ(camera->orthographicSize, size);
        EXPECT_FLOAT_EQ(top->anchoredPosition.y, scene::Values().feedback.layout.topBarPosition.y);
        EXPECT_FLOAT_EQ(bottom->position().y, scene::Values().feedback.layout.bottomPosition.y);
    }
}

// Wider than a tablet nothing is extrapolated: the camera and positions are the tablet's, and the
// UI keeps the scale it has on a tablet as tall as the screen.
TEST_F(ScreenLayout, WiderThanATabletKeepsTheTabletLayout) {
    for (auto [w, h] : {std::pair{1024, 768}, {1260, 540}, {1600, 900}, {2048, 1540}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Build(w, h);
        screen->Fix(8, 8);
        EXPECT_NEAR(camera->orthographicSize, 7.0f, kEps);
        EXPECT_NEAR(camera->transform()->position().y, 2.4f, kEps);
        EXPECT_NEAR(top->anchoredPosition.y, -98, kEps);
        EXPECT_NEAR(bottom->position().y, 0.15f, kEps);
        const float tabletWidth = static_cast<float>(h) * 0.75f;
        const float tabletScale = std::sqrt(tabletWidth / 1080.0f * static_cast<float>(h) / 2160.0f);
        EXPECT_NEAR(scaler->ScaleFactor(), tabletScale, 1e-3f * tabletScale);
        EXPECT_NEAR(bg->transform->localScale.x * 2, 2 * ViewHalfWidth(), kEps);
    }
}

// A resize fits again from the scene's own layout: whatever screen came before, the result is
// the one a fresh start on the new screen gives, the reference ratio's untouched layout included.
TEST_F(ScreenLayout, FittingAgainAfterAResizeMatchesAFreshFit) {
    const std::pair<int, int> screens[] = {{1080, 2160}, {1536, 2048}, {1080, 2340},
                                           {1080, 1920}, {1600, 900},  {1000, 3000}};
    struct Fitted {
        float size, cameraY, bgY, topY, bottomY, match, bgScaleX;
    };
    auto read = [&] {
        return Fitted{camera->orthographicSize,    camera->transform()->position().y,
                      bg->transform->position().y, top->anchoredPosition.y,
                      bottom->position().y,        scaler->matchWidthOrHeight,
                      bg->transform->localScale.x};
    };
    for (auto [w, h] : screens) {
        Build(w, h);
        screen->Fix(8, 8);
        const Fitted fresh = read();
        for (auto [w0, h0] : screens) {
            SCOPED_TRACE(std::to_string(w0) + "x" + std::to_string(h0) + " to " + std::to_string(w) + "x" +
                         std::to_string(h));
            Build(w0, h0);
            screen->Fix(8, 8);
            Screen::width = w;
            Screen::height = h;
            screen->Fix(8, 8);
            const Fitted again = read();
            EXPECT_NEAR(again.size, fresh.size, kEps);
            EXPECT_NEAR(again.cameraY, fresh.cameraY, kEps);
            EXPECT_NEAR(again.bgY, fresh.bgY, kEps);
            EXPECT_NEAR(again.topY, fresh.topY, kEps);
            EXPECT_NEAR(again.bottomY, fresh.bottomY, kEps);
            EXPECT_NEAR(again.match, fresh.match, kEps);
            EXPECT_NEAR(again.bgScaleX, fresh.bgScaleX, kEps);
        }
    }
}

TEST_F(ScreenLayout, FitCameraStretchesOnlyTheChosenAxes) {
    Build(600, 1200);
    camera->orthographicSize = 5;
    GameObject *across = nullptr, *both = nullptr;
    {
        SceneBuild build(scene);
        for (GameObject** go : {&across, &both}) {
            *go = scene.CreateObject("Fitted");
            (*go)->transform->localScale = {3, 3, 7};
            (*go)->AddComponent<SpriteRenderer>()->sprite = SpriteOfSize(2, 0.5f);
        }
        across->AddComponent<FitCamera>()->setFitX = true;
        auto* fit = both->AddComponent<FitCamera>();
        fit->setFitX = fit->setFitY = true;
    }
    // The view is 5 wide and 10 high.
    ExpectScale(across, {2.5f, 3, 1});
    ExpectScale(both, {2.5f, 20, 1});
}

TEST_F(ScreenLayout, BgScaleCoversTheViewWhenTheSceneStarts) {
    Build(600, 1200);
    camera->orthographicSize = 5;
    GameObject* glow = nullptr;
    {
        SceneBuild build(scene);
        glow = scene.CreateObject("Glow");
        glow->AddComponent<SpriteRenderer>()->sprite = SpriteOfSize(1, 2);
        glow->AddComponent<BgScale>();
    }
    ExpectScale(glow, Vector3::one());  // nothing before the start
    Step();
    ExpectScale(glow, {5, 5, 1});
}

}  // namespace
}  // namespace tessera
