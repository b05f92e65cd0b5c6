// The two material-coloured quads: no vertex colours until `SetColor`, then the material's
// colours on the vertices each one names.
#include "effects/quad_center_color.hpp"
#include "effects/quad_lerp_color.hpp"
#include "platform/engine_fixture.hpp"

namespace tessera {
namespace {

class QuadColorTest : public engine::testing::EngineTest {
protected:
    // The four colours all differ, so a vertex that took the wrong property shows up in the
    // comparison.
    std::shared_ptr<Material> Tones() {
        auto m = Material::Create("tones");
        m->SetColor("_Color0", c0);
        m->SetColor("_Color1", c1);
        m->SetColor("_Color23", c23);
        m->SetColor("_Color67", c67);
        return m;
    }
    template <class Quad>
    Quad* Make() {
        SceneBuild build(scene);
        auto* quad = scene.CreateObject("quad")->AddComponent<Quad>();
        quad->bgMat = Tones();
        return quad;
    }

    const Color c0 = Color(1, 0, 0), c1 = Color(0, 1, 0), c23 = Color(0, 0, 1), c67 = Color(1, 1, 0);
};

TEST_F(QuadColorTest, CenterQuadTakesItsCornersFromTheMaterial) {
    auto* quad = Make<QuadCenterColor>();
    // The filter must hold the very same mesh object, not a copy, or the colours SetColor writes
    // to it would not reach what is drawn.
    ASSERT_EQ(quad->GetComponent<MeshFilter>()->mesh, quad->mesh);
    EXPECT_EQ(quad->GetComponent<MeshRenderer>()->sharedMaterial, quad->bgMat);
    EXPECT_TRUE(quad->mesh->colors.empty());
    EXPECT_EQ(quad->mesh->vertices.size(), 8u);
    quad->SetColor();
    // _Color23 fills vertices 2 and 3 and _Color67 fills 6 and 7, while _Color0 and _Color1 are
    // used twice, on 0 and 5 and on 1 and 4.
    const std::vector<Color> want = {c0, c1, c23, c23, c1, c0, c67, c67};
    EXPECT_EQ(quad->mesh->colors, want);
}

TEST_F(QuadColorTest, LerpQuadRepeatsTheLeftEdgeOnItsCentreLine) {
    auto* quad = Make<QuadLerpColor>();
    ASSERT_EQ(quad->GetComponent<MeshFilter>()->mesh, quad->mesh);
    EXPECT_TRUE(quad->mesh->colors.empty());
    EXPECT_EQ(quad->mesh->vertices.size(), 12u);
    EXPECT_EQ(quad->mesh->vertices[2].y, 0.25f);
    quad->SetColor();
    // The first eight are as in the centre quad. The last four, on the centre line, repeat the
    // colours of vertices 0, 7, 6 and 5.
    const std::vector<Color> want = {c0, c1, c23, c23, c1, c0, c67, c67, c0, c67, c67, c0};
    EXPECT_EQ(quad->mesh->colors, want);
}

}  // namespace
}  // namespace tessera
