// Component kinds as drawing and the UI ask for them: a kind answers for subclasses too (a game's
// own image is an image and a graphic), a component that is none of them answers none, and the
// first component of a kind on an object is found among others.
#include <gtest/gtest.h>

#include "platform/engine.hpp"
#include "platform/render/component_kind.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/render/ui/button.hpp"
#include "platform/render/ui/canvas.hpp"
#include "platform/render/ui/graphic.hpp"
#include "platform/render/ui/input_field.hpp"
#include "platform/render/ui/rect_mask.hpp"

namespace engine::testing {
namespace {

// Adds nothing to Image, so whatever kinds it answers for must come from the class above it.
class OwnImage : public Image {};
// Derives straight from Component and so belongs to none of the kinds.
class Plain : public Component {};

TEST(ComponentKind, EachKindAnswersForItsClassAndTheClassesBelowIt) {
    Scene scene;
    GameObject* go = scene.CreateObject<RectTransform>("ui");
    // The kinds are bits in one mask, and a component carries the bit of its own class together
    // with that of the family above it: a sprite renderer has both Renderer and SpriteRenderer. A
    // class with no family in the table, such as the mesh filter, has a single bit, and an
    // unrelated component has 0.
    const struct {
        const char* name;
        Component* component;
        uint32_t kinds;
    } cases[] = {
        {"sprite renderer", go->AddComponent<SpriteRenderer>(), kind::Renderer | kind::SpriteRenderer},
        {"mesh renderer", go->AddComponent<MeshRenderer>(), kind::Renderer | kind::MeshRenderer},
        {"particle renderer", go->AddComponent<ParticleSystemRenderer>(),
         kind::Renderer | kind::ParticleSystemRenderer},
        {"world text", go->AddComponent<TextMesh>(), kind::Renderer | kind::TextMesh},
        {"mesh filter", go->AddComponent<MeshFilter>(), kind::MeshFilter},
        {"particle system", go->AddComponent<ParticleSystem>(), kind::ParticleSystem},
        {"image", go->AddComponent<Image>(), kind::Graphic | kind::Image},
        {"a game's own image", go->AddComponent<OwnImage>(), kind::Graphic | kind::Image},
        {"text", go->AddComponent<Text>(), kind::Graphic | kind::Text},
        {"canvas", go->AddComponent<Canvas>(), kind::Canvas},
        {"canvas group", go->AddComponent<CanvasGroup>(), kind::CanvasGroup},
        {"mask", go->AddComponent<RectMask>(), kind::RectMask},
        {"button", go->AddComponent<Button>(), kind::Button},
        {"input field", go->AddComponent<InputField>(), kind::InputField},
        {"anything else", go->AddComponent<Plain>(), 0},
    };
    for (const auto& c : cases) {
        // The whole mask is compared, so a bit too many fails just as a missing one does.
        EXPECT_EQ(KindOf(*c.component), c.kinds) << c.name;
        // Asking twice checks that the answer stays the same, whether it is worked out again or
        // remembered from the first time.
        EXPECT_EQ(KindOf(*c.component), c.kinds) << c.name << ", asked again";
    }
}

TEST(ComponentKind, FirstOfKindFindsTheFirstOfThatKindOnTheObject) {
    Scene scene;
    GameObject* go = scene.CreateObject<RectTransform>("ui");
    // Two components that are not graphics come first, so the search has to pass over them instead
    // of taking whatever stands at the front.
    go->AddComponent<Plain>();
    go->AddComponent<CanvasGroup>();
    auto* own = go->AddComponent<OwnImage>();
    go->AddComponent<Text>();
    // The text added last is a graphic too, so this depends on the order in which components were
    // added. The next check finds the same object as an Image, although its class is a subclass.
    EXPECT_EQ(FirstOfKind<Graphic>(*go, kind::Graphic), own);
    EXPECT_EQ(FirstOfKind<Image>(*go, kind::Image), own);
    // With no match the result is null, so callers have to test it before use.
    EXPECT_EQ(FirstOfKind<RectMask>(*go, kind::RectMask), nullptr);
}

}  // namespace
}  // namespace engine::testing
