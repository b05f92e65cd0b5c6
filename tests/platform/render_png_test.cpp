// The PNG writer: a file that a decoder (zlib inflate plus the PNG row filters) reads back
// pixel for pixel, with valid chunk checksums.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/render/png.hpp"

namespace engine {
namespace {

// PNG stores its numbers with the highest byte first. The casts come before the shifts so that a
// high byte of 128 or more does not run into the sign bit of an int.
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// A minimal decoder for what EncodePng writes: 8-bit RGBA, one or more IDAT chunks.
Bitmap Decode(const std::vector<uint8_t>& png) {
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));
    size_t at = 8;
    int w = 0, h = 0;
    std::vector<uint8_t> packed;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so it takes 12
    // bytes more than its data. The length counts the data alone.
    while (at + 12 <= png.size()) {
        const uint32_t len = U32(&png[at]);
        const std::string type(png.begin() + long(at) + 4, png.begin() + long(at) + 8);
        const uint32_t crc = U32(&png[at + 8 + len]);
        // The checksum covers the type and the data but not the length, hence the start at offset
        // 4 and the 4 extra bytes.
        EXPECT_EQ(crc, uint32_t(crc32(0, &png[at + 4], len + 4))) << type;
        const uint8_t* data = &png[at + 8];
        if (type == "IHDR") {
            w = int(U32(data));
            h = int(U32(data + 4));
            // Bit depth 8 and, on the next line, colour type 6, which is RGBA. The four bytes per
            // pixel used below rest on both.
            EXPECT_EQ(data[8], 8);
            EXPECT_EQ(data[9], 6);
        } else if (type == "IDAT") {
            // The IDAT chunks are pieces of a single zlib stream, so they are joined first and
            // unpacked once.
            packed.insert(packed.end(), data, data + len);
        }
        at += 12 + len;
    }
    const size_t stride = size_t(w) * 4;
    // Every row begins with one byte naming its filter. The 37 × 23 test picture needs (148 + 1) ×
    // 23 = 3,427 bytes.
    std::vector<uint8_t> raw((stride + 1) * size_t(h));
    uLongf rawSize = uLongf(raw.size());
    EXPECT_EQ(uncompress(raw.data(), &rawSize, packed.data(), uLong(packed.size())), Z_OK);
    Bitmap out(w, h);
    for (int y = 0; y < h; ++y) {
        const uint8_t filter = raw[size_t(y) * (stride + 1)];
        const uint8_t* in = &raw[size_t(y) * (stride + 1) + 1];
        uint8_t* row = out.At(0, y);
        const uint8_t* up = y > 0 ? out.At(0, y - 1) : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            // The neighbours are the same channel of the pixel to the left, above, and above left,
            // with 0 outside the picture. They come from rows already decoded, so rows and bytes
            // must be handled in order.
            const int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = (up && i >= 4) ? up[i - 4] : 0;
            int pred = 0;
            if (filter == 1) pred = a;
            if (filter == 2) pred = b;
            if (filter == 3) pred = (a + b) / 2;
            // The Paeth filter takes whichever neighbour is closest to left + above - corner, with
            // ties going to left, then above. For 10, 20 and 15 the estimate is 15, so the corner
            // wins with distance 0.
            if (filter == 4) {
                const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                pred = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
            }
            // Filtered bytes wrap at 256, so 250 plus a prediction of 10 gives 4. The narrowing
            // cast does that.
            row[i] = uint8_t(in[i] + pred);
        }
    }
    return out;
}

TEST(Png, DecodesBackToTheSamePixels) {
    // Gradients, flat areas and noise so that every row filter gets chosen somewhere.
    Bitmap img(37, 23);
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    unsigned seed = 7;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            seed = seed * 1103515245u + 12345u;
            uint8_t* p = img.At(x, y);
            // The factors keep both gradients inside a byte for this size: 36 × 7 = 252 across and
            // 22 × 11 = 242 down. A larger picture would wrap, which is harmless here but no
            // longer smooth.
            p[0] = uint8_t(x * 7);
            p[1] = uint8_t(y * 11);
            p[2] = y < 8 ? 200 : uint8_t(seed >> 16);
            p[3] = uint8_t(255 - x);
        }
    const Bitmap back = Decode(EncodePng(img));
    ASSERT_EQ(back.width, img.width);
    ASSERT_EQ(back.height, img.height);
    EXPECT_EQ(back.pixels, img.pixels);
}

TEST(Png, WriteReportsAnUnwritablePath) {
    std::string error;
    EXPECT_FALSE(WritePng(Bitmap(2, 2), "/nonexistent-dir/x.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
    // An empty picture is refused even though the directory exists, so the path is not the reason
    // this time.
    EXPECT_FALSE(WritePng(Bitmap(), (std::filesystem::temp_directory_path() / "empty.png").string(), error));
}

}  // namespace
}  // namespace engine
