// Painted textures: nothing is painted until the pixels are asked for, the renderer's copy lets
// them go, and asking again paints the same picture; a texture made from pixels keeps them. The
// game's art is made without painting a single picture but the two drawn from text.
#include <gtest/gtest.h>

#include "platform/render/art/game_art.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/texture.hpp"

namespace engine {
namespace {

// Checks when a texture runs its painter and when it holds pixels. Each test builds a texture or
// sprite from a painter or a bitmap, then reads its size and holdsPixels before and after calls to
// image and Uploaded. Checker gives the same pixels for the same size, so a repainted picture can
// be compared byte for byte with the first one. The last test applies the same check to a whole
// built set of art.
Bitmap Checker(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.Set(x, y, (x + y) % 2 ? Color::white() : Color::Hex(0x336699));
    return b;
}

TEST(PaintedTexture, PaintsOnFirstUseLetsGoWhenUploadedAndPaintsTheSameAgain) {
    int paints = 0;
    const auto texture = Texture::Painted(3, 2, [&paints] {
        ++paints;
        return Checker(3, 2);
    });
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(paints, 0);
    EXPECT_FALSE(texture->holdsPixels());

    // Copied by value because Uploaded drops the texture's pixels below, and the copy must survive
    // to be compared with the second painting.
    const std::vector<uint8_t> first = texture->image().pixels;
    // A second read while the pixels are still held must not run the painter again, so the count
    // stays at 1.
    texture->image();
    EXPECT_EQ(paints, 1);
    texture->Uploaded();
    EXPECT_FALSE(texture->holdsPixels());
    EXPECT_EQ(texture->image().pixels, first);
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(first, Checker(3, 2).pixels);
}

TEST(PaintedTexture, ATextureMadeFromPixelsKeepsThem) {
    const auto texture = Texture::Create(Checker(4, 4));
    texture->Uploaded();
    EXPECT_TRUE(texture->holdsPixels());
    EXPECT_EQ(texture->image().pixels, Checker(4, 4).pixels);
}

TEST(PaintedTexture, NewPixelsReplaceThePainter) {
    const auto texture = Texture::Painted(2, 2, [] { return Checker(2, 2); });
    const uint64_t version = texture->version();
    // The new bitmap has another shape, 5 × 1 against 2 × 2, so the size checks show that width
    // and height follow the pixels.
    texture->SetPixels(Checker(5, 1));
    texture->Uploaded();
    EXPECT_TRUE(texture->holdsPixels());
    EXPECT_EQ(texture->width(), 5);
    EXPECT_EQ(texture->height(), 1);
    EXPECT_GT(texture->version(), version);
}

TEST(PaintedTexture, APaintedSpriteHasItsSizeBeforeItIsPainted) {
    const auto sprite = Sprite::Painted(40, 20, 20, {0.5f, 0}, [] { return Checker(40, 20); });
    EXPECT_FALSE(sprite->texture->holdsPixels());
    // 40 × 20 pixels at 20 pixels per unit give 2 × 1 units, worked out without painting.
    EXPECT_FLOAT_EQ(sprite->worldSize().x, 2);
    EXPECT_FLOAT_EQ(sprite->worldSize().y, 1);
    EXPECT_FLOAT_EQ(sprite->pivot.y, 0);
}

TEST(PaintedTexture, GameArtPaintsOnlyThePicturesMadeFromText) {
    const art::GameArt art = art::GameArt::Build(60, 0.5f);
    std::vector<const Sprite*> painted;
    for (const auto& block : art.blocks) painted.push_back(block.get());
    for (const auto& icon : art.icons) painted.push_back(icon.get());
    for (const auto* s : {&art.boardCell, &art.shadowCell, &art.hintMarker, &art.finger, &art.softDot, &art.spark,
                          &art.ring, &art.roundButton, &art.cup, &art.crown, &art.spinner})
        painted.push_back(s->get());
    for (const Sprite* s : painted) {
        // Stops the test on a missing sprite, since the next line would dereference it.
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->texture->holdsPixels());
    }
    // Painting on demand gives the size promised.
    const Bitmap& block = art.Block(2, 3)->texture->image();
    EXPECT_EQ(block.width, art.Block(2, 3)->texture->width());
    EXPECT_EQ(block.width, 60);
    EXPECT_TRUE(art.gameOverTitle->texture->holdsPixels());
}

}  // namespace
}  // namespace engine
