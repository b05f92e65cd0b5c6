// The background quad: its band geometry and winding, its two colours, and that once built it
// is drawn from the renderer's cached picture, frame after frame.
#include "effects/band_quad.hpp"
#include "effects/bg_quad_mesh.hpp"
#include "platform/engine_fixture.hpp"
#include "platform/render/offscreen.hpp"

namespace tessera {
namespace {

// Twice the signed area of triangle (a, b, c) in the xy plane: the sign gives the winding.
float Winding(const Mesh& m, int t) {
    // `t` is the position in `triangles` of the first corner, not the triangle's number, so
    // callers step it by 3.
    const Vector3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]],
                  c = m.vertices[m.triangles[t + 2]];
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

TEST(BandQuad, BandEdgesSitAtPlusMinusFAndEveryTriangleWindsAlike) {
    for (const Mesh& m : {BandQuad(0.2f), SplitBandQuad(0.2f)}) {
        EXPECT_EQ(m.vertices[2], (Vector3{0.5f, 0.2f, 0}));
        EXPECT_EQ(m.vertices[6], (Vector3{-0.5f, -0.2f, 0}));
        ASSERT_EQ(m.triangles.size() % 3, 0u);
        // The first triangle sets the sign for the others: a product above zero means the same
        // winding, and a flat triangle, with area 0, fails too.
        const float first = Winding(m, 0);
        ASSERT_NE(first, 0.0f);
        for (size_t t = 0; t < m.triangles.size(); t += 3)
            EXPECT_GT(Winding(m, int(t)) * first, 0) << "triangle " << t / 3;
    }
    // Three indices a triangle: 18 make 6 triangles, and the split quad's 36 make 12.
    EXPECT_EQ(BandQuad(0.2f).triangles.size(), 18u);
    EXPECT_EQ(SplitBandQuad(0.25f).triangles.size(), 36u);
    EXPECT_EQ(SplitBandQuad(0.25f).vertices[10], (Vector3{0, -0.25f, 0}));
}

class BgQuadMeshTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since the objects below are created in its scene.
        EngineTest::SetUp();
        Material::ResetGlobals();
        GameObject* cam = scene.CreateObject("Camera");
        auto* camera = cam->AddComponent<Camera>();
        // Half the view's height: 10 units over 200 pixels is 20 pixels a unit, so the 100 pixel
        // width shows 5 units and the 6 × 10 quad covers it all.
        camera->orthographicSize = 5;
        camera->backgroundColor = Color(1, 1, 1);
        GameObject* go = scene.CreateObject("BG");
        go->transform->localScale = {6, 10, 1};  // the whole 100 × 200 frame, and a little more
        go->AddComponent<MeshFilter>();
        go->AddComponent<MeshRenderer>();
        bg = go->AddComponent<BgQuadMesh>();
        // Colours and material are set before the first Step, after which the tests read the
        // finished mesh.
        bg->color0 = Color(0.2f, 0.3f, 0.6f);
        bg->color1 = Color(0.0f, 0.1f, 0.2f);
        bg->bgMat = Material::Create("background");
    }

    OffscreenFrame frame{100, 200};
    BgQuadMesh* bg = nullptr;
};

TEST_F(BgQuadMeshTest, FlatTopAndBottomWithAGradientBetween) {
    Step();
    const Mesh& mesh = *bg->GetComponent<MeshFilter>()->mesh;
    EXPECT_EQ(bg->GetComponent<MeshRenderer>()->sharedMaterial, bg->bgMat);
    for (int i : {0, 1, 2, 7}) EXPECT_EQ(mesh.colors[i], bg->color0) << i;
    for (int i : {3, 4, 5, 6}) EXPECT_EQ(mesh.colors[i], bg->color1) << i;
    frame.Draw(scene);
    const Bitmap f = frame.Read();
    // Adds up the differences of the three channels, so 0.04 is the allowance for the whole
    // colour, about 10 of 255 levels: room for rounding to bytes.
    auto near = [](Color a, Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.04f;
    };
    // Rows count from the top: row 5 shows color0, the colour of the upper vertices. Row 100 is
    // the middle of the band, where the two mix evenly to about (0.1, 0.2, 0.4).
    EXPECT_TRUE(near(f.Get(50, 5), bg->color0));
    EXPECT_TRUE(near(f.Get(50, 195), bg->color1));
    EXPECT_TRUE(near(f.Get(50, 100), Color::Lerp(bg->color0, bg->color1, 0.5f)));
}

TEST_F(BgQuadMeshTest, StillBackgroundIsCopiedFromTheCache) {
    Step();
    // This first drawing is left out of the counts, as the cached picture may have to be made
    // here; from then on the one mesh of each frame must come from the cache.
    frame.Draw(scene);
    for (int i = 0; i < 3; ++i) {
        Step();
        frame.Draw(scene);
        EXPECT_EQ(frame.stats().meshes, 1);
        EXPECT_EQ(frame.stats().cachedMeshes, 1);
    }
}

}  // namespace
}  // namespace tessera
