// Pictures the software renderer keeps from frame to frame — the still scene under a veil, copies
// of sprites at their drawn size, an opaque background that spares the clear — must never show
// a frame other than the one the scene holds now: each frame is checked against a new renderer
// that draws the same scene from nothing.
#include <memory>

#include "engine_fixture.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/offscreen.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/ui/canvas.hpp"
#include "platform/render/ui/graphic.hpp"

namespace engine::testing {
namespace {

// 200 × 400 pixels, 10 world units high: 40 pixels per unit, world (0, 0) at pixel (100, 200).
constexpr int kW = 200, kH = 400;

// A picture with something to see at any size: a gradient and a hard edge.
Bitmap Pattern(int px, Color a, Color b) {
    Bitmap out(px, px);
    for (int y = 0; y < px; ++y)
        for (int x = 0; x < px; ++x) out.Set(x, y, x < px / 3 ? b : Color::Lerp(a, b, float(y) / float(px)));
    return out;
}

class KeptPictures : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Material::ResetGlobals();
        GameObject* cam = scene.CreateObject("Camera");
        cam->AddComponent<Camera>()->orthographicSize = 5;
        cam->GetComponent<Camera>()->backgroundColor = Color(0.1f, 0.2f, 0.3f);
    }
    void TearDown() override { Material::ResetGlobals(); }

    SpriteRenderer* AddSprite(Bitmap art, Vector3 at, float scale) {
        GameObject* go = scene.CreateObject("sprite");
        go->transform->localPosition = at;
        go->transform->localScale = {scale, scale, 1};
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::FromImage(std::move(art), 16);
        return r;
    }
    Transform* AddCanvas() {
        GameObject* canvas = scene.CreateObject<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->referenceResolution = {kW, kH};
        return canvas->transform;
    }
    // A flat image over the whole canvas.
    Image* AddVeil(Transform* canvas, Color color) {
        GameObject* go = scene.CreateObject<RectTransform>("veil", canvas);
        auto* rt = AsRect(go->transform);
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        auto* image = go->AddComponent<Image>();
        image->color = color;
        return image;
    }
    Image* AddImage(Transform* canvas, Vector2 at, Vector2 size, Color color) {
        GameObject* go = scene.CreateObject<RectTransform>("image", canvas);
        AsRect(go->transform)->sizeDelta = size;
        AsRect(go->transform)->anchoredPosition = at;
        auto* image = go->AddComponent<Image>();
        image->color = color;
        return image;
    }

    // Steps the scene, draws it with the renderer under test and with a new one, and expects the
    // same pixels from both. The new one draws `freshFrames` frames, for a mesh to be as cached
    // in it as in the other.
    Bitmap DrawBoth(const char* when, int freshFrames = 1) {
        Step();
        kept.Draw(scene);
        const Bitmap got = kept.Read();
        OffscreenFrame fresh(kW, kH);
        for (int i = 0; i < freshFrames; ++i) fresh.Draw(scene);
        const Bitmap want = fresh.Read();
        EXPECT_TRUE(got.pixels == want.pixels) << when;
        return got;
    }

    OffscreenFrame kept{kW, kH};
};

TEST_F(KeptPictures, TheSceneUnderAVeilIsKeptWhileStillAndRedrawnAsItChanges) {
    SpriteRenderer* block = AddSprite(Pattern(16, Color(1, 0, 0), Color(1, 1, 0)), {-1, 1, 0}, 1.3f);
    Transform* canvas = AddCanvas();
    Image* veil = AddVeil(canvas, Color(0, 0, 0, 0.6f));
    Image* card = AddImage(canvas, {0, -100}, {120, 80}, Color(0.2f, 0.8f, 0.4f));
    for (int i = 0; i < 4; ++i) DrawBoth("still");
    EXPECT_GT(kept.stats().keptUnderVeil, 0) << "a still scene under the veil is copied from one picture";

    const struct {
        const char* change;
        void (*apply)(SpriteRenderer&, Image&, Image&);
    } changes[] = {
        {"the block moves",
         [](SpriteRenderer& b, Image&, Image&) {
             b.transform()->localPosition = {0.7f, -1.2f, 0};
         }},
        {"the block's tint", [](SpriteRenderer& b, Image&, Image&) { b.color = Color(0.3f, 0.5f, 1); }},
        {"the veil fades", [](SpriteRenderer&, Image& v, Image&) { v.color = Color(0, 0, 0, 0.3f); }},
        {"the veil's colour", [](SpriteRenderer&, Image& v, Image&) { v.color = Color(0.4f, 0, 0.2f, 0.3f); }},
        {"the card over the veil", [](SpriteRenderer&, Image&, Image& c) { c.color = Color(1, 1, 1); }},
        {"the block hides", [](SpriteRenderer& b, Image&, Image&) { b.SetEnabled(false); }},
    };
    for (const auto& c : changes) {
        c.apply(*block, *veil, *card);
        for (int i = 0; i < 3; ++i) DrawBoth(c.change);
    }
    veil->SetEnabled(false);
    DrawBoth("the veil gone");
    EXPECT_EQ(kept.stats().keptUnderVeil, 0);
}

TEST_F(KeptPictures, ScaledSpritesFollowTheirSizeAreaAndPixels) {
    Bitmap sheet(32, 16);
    sheet.DrawOver(Pattern(16, Color(1, 0, 0), Color(0, 0, 1)), 0, 0);
    sheet.DrawOver(Pattern(16, Color(0, 1, 0), Color(1, 1, 1)), 16, 0);
    auto texture = Texture::Create(sheet);
    auto left = std::make_shared<Sprite>();
    left->texture = texture;
    left->rect = {0, 0, 16, 16};
    left->pixelsPerUnit = 16;
    auto right = std::make_shared<Sprite>(*left);
    right->rect = {16, 0, 16, 16};
    SpriteRenderer* a = AddSprite(Bitmap(1, 1), {-1.1f, 1.3f, 0}, 1.37f);
    SpriteRenderer* b = AddSprite(Bitmap(1, 1), {1.2f, -0.6f, 0}, 1.37f);
    a->sprite = left;
    b->sprite = right;
    DrawBoth("two parts of one texture at one size");
    for (float scale : {0.61f, 0.9f, 1.37f, 2.05f}) {
        a->transform()->localScale = {scale, scale, 1};
        DrawBoth("a new size");
    }
    Bitmap red(32, 16);
    red.Clear(Color(1, 0, 0));
    texture->SetPixels(red);
    DrawBoth("new pixels");
}

TEST_F(KeptPictures, AnOpaqueBackgroundCoveringTheScreenLeavesNothingOfTheLastFrame) {
    const struct {
        const char* background;
        float alpha;
    } cases[] = {{"opaque", 1}, {"translucent", 0.5f}};
    for (const auto& c : cases) {
        GameObject* bg = scene.CreateObject("background");
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-4, 6, 0}, {4, 6, 0}, {4, -6, 0}, {-4, -6, 0}};
        mesh->colors = {Color(0.5f, 0, 0, c.alpha), Color(0.5f, 0, 0, c.alpha), Color(0, 0, 0.5f, c.alpha),
                        Color(0, 0, 0.5f, c.alpha)};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        bg->AddComponent<MeshFilter>()->mesh = mesh;
        bg->AddComponent<MeshRenderer>()->sortingOrder = -10;
        SpriteRenderer* block = AddSprite(Pattern(16, Color(1, 1, 0), Color(0, 1, 1)), {0, 0, 0}, 1);
        // A mesh is copied from its picture from its second frame on, in both renderers.
        kept.Draw(scene);
        for (int i = 0; i < 4; ++i) {
            block->transform()->localPosition = {float(i) - 1.5f, float(i), 0};
            const Bitmap f = DrawBoth(c.background, 2);
            // The camera's clear colour (green 0.2) shows through only a translucent background.
            EXPECT_EQ(f.Get(5, 5).g > 0.05f, c.alpha < 1) << c.background;
        }
        bg->SetActive(false);
        block->gameObject->SetActive(false);
    }
}

}  // namespace
}  // namespace engine::testing
