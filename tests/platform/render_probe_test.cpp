// Pixels of a known scene drawn by the software renderer, as the headless runner draws it: a
// block's centre, a tinted sprite, a vertex-coloured gradient, a canvas group at half alpha,
// drawing order, the grayscale switch and a cached mesh that must match its first drawing.
#include <memory>

#include "engine_fixture.hpp"
#include "platform/render/art/palette.hpp"
#include "platform/render/art/sprites.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/offscreen.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/render/ui/canvas.hpp"
#include "platform/render/ui/graphic.hpp"

namespace engine::testing {
namespace {

// 200 × 400 pixels, 10 world units high: 40 pixels per unit, world (0, 0) at pixel (100, 200).
constexpr int kW = 200, kH = 400;

// A white source lets a tint appear unchanged, as multiplying by 1 keeps it.
Bitmap White(int px) {
    Bitmap b(px, px);
    b.Clear(Color::white());
    return b;
}

// Sets up a black world with one camera, so a test adds its objects, takes a frame and compares
// single pixels. On black, a half-transparent colour shows as exactly half of itself.
class RenderProbe : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Global shader values and keywords outlive a test, so they are reset both before and
        // after; otherwise the grayscale test could affect those that follow.
        Material::ResetGlobals();
        GameObject* cam = scene.CreateObject("Camera");
        camera = cam->AddComponent<Camera>();
        // This is half the visible height, so the view is 10 units high and 400 / 10 gives 40
        // pixels per unit.
        camera->orthographicSize = 5;
        camera->backgroundColor = Color(0, 0, 0);
    }
    void TearDown() override { Material::ResetGlobals(); }

    SpriteRenderer* AddSprite(std::shared_ptr<Sprite> sprite, Vector3 at, int order = 0) {
        GameObject* go = scene.CreateObject("sprite");
        go->transform->localPosition = at;
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = std::move(sprite);
        r->sortingOrder = order;
        return r;
    }
    // Pixel (x, y) of the frame, y from the top.
    Color At(const Bitmap& frame, int x, int y) { return frame.Get(x, y); }
    // Draws the scene afresh on each call, so calling it twice is how tests bring the renderer's
    // cache into play.
    Bitmap Frame() {
        frame.Draw(scene);
        return frame.Read();
    }

    // Lives as long as the test, so what the renderer caches in one frame is still there for the
    // next.
    OffscreenFrame frame{kW, kH};
    Camera* camera = nullptr;
};

// Compares each colour channel on its own and leaves alpha out.
void ExpectColor(Color got, Color want, float tolerance = 0.03f) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

TEST_F(RenderProbe, BlockCentreShowsTheBlockArt) {
    ASSERT_TRUE(frame.ok());
    const Bitmap art = art::DrawBlock(art::GemColor(3), 40);
    // The art is 40 pixels wide at 40 pixels per unit, so it is drawn one to one. Frame pixel (60,
    // 125) minus the sprite's corner (40, 100) is art pixel (20, 25).
    AddSprite(Sprite::FromImage(art, 40), {-1, 2, 0});
    const Bitmap f = Frame();
    // The sprite covers pixels 40..80 × 100..140; its centre pixel is the art's centre pixel.
    ExpectColor(At(f, 60, 125), art.Get(20, 25), 0.05f);
    // Looser than the check before it, because the block is shaded and does not show the plain gem
    // colour.
    ExpectColor(At(f, 60, 125), art::GemColor(3), 0.3f);
    ExpectColor(At(f, 20, 125), Color(0, 0, 0));
}

TEST_F(RenderProbe, SpriteTintMultipliesItsPixels) {
    auto* r = AddSprite(Sprite::FromImage(White(8), 8), {1, 2, 0});
    r->color = Color(1, 0.25f, 0);
    ExpectColor(At(Frame(), 140, 120), Color(1, 0.25f, 0));
    r->sharedMaterial = Material::Create("tint");
    // The material's colour multiplies with the sprite's own: 1 × 0.5, 0.25 × 1 and 0 × 1 give the
    // colour expected below.
    r->material()->SetColor("_Color", Color(0.5f, 1, 1));
    ExpectColor(At(Frame(), 140, 120), Color(0.5f, 0.25f, 0));
}

TEST_F(RenderProbe, RotationAndScaleTurnTheQuad) {
    Bitmap bar(16, 4);
    bar.Clear(Color::white());
    // 2 × 0.5 units, turned upright: it covers x 1.75..2.25 and y 1..3, pixels 170..190 × 80..160.
    SpriteRenderer* r = AddSprite(Sprite::FromImage(bar, 8), {2, 2, 0});
    r->transform()->localEulerAngles = {0, 0, 90};
    Bitmap f = Frame();
    ExpectColor(At(f, 180, 90), Color(1, 1, 1));
    ExpectColor(At(f, 180, 150), Color(1, 1, 1));
    // Lying flat, the bar would cover pixels 140..220 × 110..130, including this one. Black here
    // shows that it really turned.
    ExpectColor(At(f, 150, 120), Color(0, 0, 0));
    r->transform()->localEulerAngles = {};
    r->transform()->localScale = {0.5f, 4, 1};  // 1 × 2 units: pixels 160..200 × 80..160
    f = Frame();
    // This pixel lies outside the upright bar of the first half, so it also shows that the old
    // rotation is gone.
    ExpectColor(At(f, 165, 85), Color(1, 1, 1));
    ExpectColor(At(f, 150, 120), Color(0, 0, 0));
}

TEST_F(RenderProbe, HigherSortingOrderDrawsOnTop) {
    // The sprite with the higher order is added first, so drawing in order of creation would leave
    // red on top.
    AddSprite(Sprite::FromImage(White(8), 8), {0, 0, 0}, 5)->color = Color(0, 1, 0);
    AddSprite(Sprite::FromImage(White(8), 8), {0, 0, 0}, 2)->color = Color(1, 0, 0);
    ExpectColor(At(Frame(), 100, 200), Color(0, 1, 0));
}

class MeshProbe : public RenderProbe {
protected:
    // Both triangles share the corners 0 and 2, so the colours have to meet without a seam along
    // that diagonal. The renderer is returned for tests that set a material, and the mesh stays
    // reachable through the filter.
    MeshRenderer* AddGradient() {
        GameObject* go = scene.CreateObject("background");
        auto mesh = std::make_shared<Mesh>();
        // A quad from (−2, −3) to (2, −1): red along the top edge, blue along the bottom.
        mesh->vertices = {{-2, -1, 0}, {2, -1, 0}, {2, -3, 0}, {-2, -3, 0}};
        mesh->colors = {Color(1, 0, 0), Color(1, 0, 0), Color(0, 0, 1), Color(0, 0, 1)};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        go->AddComponent<MeshFilter>()->mesh = mesh;
        return go->AddComponent<MeshRenderer>();
    }
};

// The quad spans rows 240 to 320, so the share of blue is (row - 240) / 80: row 280 gives 0.5 and
// row 318 gives 0.975.
TEST_F(MeshProbe, VertexColoursBlendAcrossTheTriangles) {
    AddGradient();
    const Bitmap f = Frame();
    // Rows 242 (y = −1.05) to 318 (y = −2.95).
    ExpectColor(At(f, 100, 242), Color(0.97f, 0, 0.03f), 0.05f);
    ExpectColor(At(f, 100, 318), Color(0.03f, 0, 0.97f), 0.05f);
    ExpectColor(At(f, 100, 280), Color(0.5f, 0, 0.5f), 0.05f);
    ExpectColor(At(f, 10, 280), Color(0, 0, 0));
}

TEST_F(MeshProbe, CachedPictureMatchesTheFirstDrawingAndFollowsAlpha) {
    MeshRenderer* r = AddGradient();
    const Bitmap first = Frame();
    const Bitmap second = Frame();
    // The count is that of the latest frame: the second drawing of an unchanged mesh comes from
    // the cache.
    EXPECT_EQ(frame.stats().cachedMeshes, 1);
    for (int y : {242, 260, 280, 300, 318}) ExpectColor(At(second, 100, y), At(first, 100, y), 0.02f);
    r->sharedMaterial = Material::Create("bg");
    // The mesh itself has not changed, so the fade has to reach the cached picture as well. Over
    // black, 0.97 red at half alpha is about 0.5.
    r->sharedMaterial->SetFloat("_alpha", 0.5f);
    ExpectColor(At(Frame(), 100, 242), Color(0.5f, 0, 0.02f), 0.05f);
}

TEST_F(MeshProbe, ChangedColoursAreRedrawn) {
    MeshRenderer* r = AddGradient();
    // Two frames first, so that the mesh is already cached when its colours change.
    Frame();
    Frame();
    // The mesh is edited in place and the renderer is not told, so drawing has to notice the new
    // colours by itself. There must be one colour for each of the four vertices.
    r->GetComponent<MeshFilter>()->mesh->colors.assign(4, Color(0, 1, 0));
    ExpectColor(At(Frame(), 100, 280), Color(0, 1, 0));
}

TEST_F(RenderProbe, GrayscaleKeywordDrainsTheWorld) {
    AddSprite(Sprite::FromImage(White(8), 8), {0, 0, 0})->color = Color(1, 0, 0);
    Material::SetGlobalFloat("_GrayScaleFactor", 1);
    // The factor alone changes nothing; the picture turns gray once the keyword is enabled too.
    ExpectColor(At(Frame(), 100, 200), Color(1, 0, 0));
    Material::EnableKeyword("GRAYSCALE_ON");
    const Color gray = At(Frame(), 100, 200);
    EXPECT_NEAR(gray.r, gray.g, 0.02f);
    // Pure red leaves just its own brightness weight, 0.2126, in all three channels.
    EXPECT_NEAR(gray.r, 0.2126f, 0.03f);
}

TEST_F(RenderProbe, CanvasGroupAtHalfAlphaHalvesItsImages) {
    GameObject* canvas = scene.CreateObject<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    // With the reference resolution equal to the frame, one canvas unit is one pixel, which keeps
    // the positions below easy to work out.
    canvas->AddComponent<CanvasScaler>()->referenceResolution = {kW, kH};
    GameObject* group = scene.CreateObject<RectTransform>("group", canvas->transform);
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* img = scene.CreateObject<RectTransform>("image", group->transform);
    auto* rt = AsRect(img->transform);
    rt->sizeDelta = {40, 40};
    rt->anchoredPosition = {-60, 150};  // centre at pixel (40, 50)
    img->AddComponent<Image>()->color = Color(1, 1, 1);
    Step();
    const Bitmap f = Frame();
    // The image is opaque white, so the 0.5 comes entirely from the group above it.
    ExpectColor(At(f, 40, 50), Color(0.5f, 0.5f, 0.5f), 0.02f);
    // The image covers columns 20 to 60, so this pixel must stay background.
    ExpectColor(At(f, 80, 50), Color(0, 0, 0));
}

TEST_F(RenderProbe, TintedUiPicturesKeepTheirTintAsItChangesAndFades) {
    GameObject* canvas = scene.CreateObject<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->referenceResolution = {kW, kH};
    GameObject* go = scene.CreateObject<RectTransform>("image", canvas->transform);
    AsRect(go->transform)->sizeDelta = {40, 40};
    AsRect(go->transform)->anchoredPosition = {-60, 150};  // centre at pixel (40, 50)
    auto* image = go->AddComponent<Image>();
    // Sixteen pixels at 0.4 pixels per unit make 40 units, the size of the rectangle.
    image->sprite = Sprite::FromImage(White(16), 16.0f / 40);
    // One image goes through these tints in turn, so a tinted picture kept from an earlier case
    // would show in a later one. Ending on white checks that no tint sticks, and the half-alpha
    // case over black halves (1, 0.5, 0) to (0.5, 0.25, 0).
    const struct {
        Color tint, seen;
    } cases[] = {
        {Color(1, 0.5f, 0), Color(1, 0.5f, 0)},
        {Color(0, 0, 1), Color(0, 0, 1)},
        {Color(1, 0.5f, 0, 0.5f), Color(0.5f, 0.25f, 0)},
        {Color(1, 1, 1), Color(1, 1, 1)},
    };
    for (const auto& c : cases) {
        image->color = c.tint;
        Step();
        ExpectColor(At(Frame(), 40, 50), c.seen, 0.02f);
    }
}

TEST_F(RenderProbe, TextsLeaveInkWhereTheyStand) {
    GameObject* canvas = scene.CreateObject<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->referenceResolution = {kW, kH};
    GameObject* label = scene.CreateObject<RectTransform>("label", canvas->transform);
    AsRect(label->transform)->sizeDelta = {200, 60};
    AsRect(label->transform)->anchoredPosition = {0, 150};  // rows 20..80
    auto* text = label->AddComponent<Text>();
    text->text = "88";
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleCenter;
    GameObject* floating = scene.CreateObject("score");
    // World y = -2 is 80 pixels below the middle, at row 280, so the ink is looked for in rows 260
    // to 300.
    floating->transform->localPosition = {0, -2, 0};
    auto* mesh = floating->AddComponent<TextMesh>();
    mesh->text = "30";
    mesh->characterSize = 1;
    mesh->material()->SetColor("_Color", Color(0, 1, 0));
    Step();
    const Bitmap f = Frame();
    // Counts the pixels in a band of rows that reach 80 percent of the wanted colour in each
    // channel. Counting avoids depending on the exact shape of the glyphs.
    auto ink = [&](int y0, int y1, Color want) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kW; ++x) {
                const Color c = f.Get(x, y);
                // The sum has to exceed 0.8 so that the black background is not counted. With
                // black as the wanted colour the first three tests always hold, and the count
                // becomes that of any bright pixel.
                n += c.r >= want.r * 0.8f && c.g >= want.g * 0.8f && c.b >= want.b * 0.8f && c.r + c.g + c.b > 0.8f;
            }
        return n;
    };
    EXPECT_GT(ink(20, 80, Color(1, 1, 1)), 100);
    EXPECT_GT(ink(260, 300, Color(0, 1, 0)), 100);
    // The rows between the two texts must hold no bright pixel, so neither text may spill out of
    // its place.
    EXPECT_EQ(ink(120, 200, Color(0, 0, 0)), 0);
}

}  // namespace
}  // namespace engine::testing
