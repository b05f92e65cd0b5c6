// The blinking light's rhythm: hidden through the first delay, then shown and hidden in turn.
#include "effects/ui_light_repeat.hpp"
#include "platform/engine_fixture.hpp"

namespace tessera {
namespace {

class UILightRepeatTest : public engine::testing::EngineTest {};

TEST_F(UILightRepeatTest, HidesThroughTheDelayThenBlinks) {
    GameObject* go = scene.CreateObject("light");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* light = go->AddComponent<UILightRepeat>();
    light->delayStart = 0.5f;
    light->liveTime = 0.25f;
    light->delayLoop = 1;
    Step();
    EXPECT_EQ(light->image, sprite);
    EXPECT_FALSE(sprite->enabled());
    Steps(28);
    EXPECT_FALSE(sprite->enabled());
    Steps(2);  // 0.5 s after start
    EXPECT_TRUE(sprite->enabled());
    Steps(15);
    EXPECT_FALSE(sprite->enabled());
    Steps(59);
    EXPECT_FALSE(sprite->enabled());
    Steps(1);
    EXPECT_TRUE(sprite->enabled());
}

}  // namespace
}  // namespace tessera
