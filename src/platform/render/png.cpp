// The PNG container: signature, IHDR, one IDAT with the filtered rows deflated by zlib, IEND.
// Each row takes the filter whose output has the smallest sum of absolute values, the usual
// heuristic that keeps smooth gradients and flat art small.
#include "png.hpp"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

// Most significant byte first, the order PNG uses for its integers: 0x01020304 goes out as 01 02
// 03 04.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// The length counts the data alone, while the CRC covers the type and the data but not the length;
// that is why `start` is taken after the length is written.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutU32(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, uInt(out.size() - start));
    PutU32(out, uint32_t(crc));
}

// Returns whichever neighbour lies nearest to a + b - c. Ties go to a, then b, then c, and a
// decoder repeats the same choice, so the order of the tests must stay. With a = 10, b = 20, c =
// 15 the estimate is 15 and c wins.
uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    return uint8_t(pb <= pc ? b : c);
}

// Appends the filter byte and the filtered bytes of one row.
void FilterRow(const uint8_t* row, const uint8_t* above, size_t n, std::vector<uint8_t>& out) {
    constexpr int bpp = 4;
    std::array<std::vector<uint8_t>, 5> trial;
    size_t best = 0;
    uint64_t bestCost = UINT64_MAX;
    for (size_t f = 0; f < trial.size(); ++f) {
        std::vector<uint8_t>& t = trial[f];
        t.resize(n);
        uint64_t cost = 0;
        for (size_t i = 0; i < n; ++i) {
            // Left, above and above-left bytes of the same channel, hence the step of one whole
            // pixel; neighbours outside the image count as 0.
            const int a = i >= bpp ? row[i - bpp] : 0;
            const int b = above ? above[i] : 0;
            const int c = (above && i >= bpp) ? above[i - bpp] : 0;
            int pred = 0;
            if (f == 1) pred = a;
            else if (f == 2) pred = b;
            else if (f == 3) pred = (a + b) / 2;
            else if (f == 4) pred = Paeth(a, b, c);
            // The difference wraps modulo 256 and a decoder's addition wraps back. A byte 2
            // predicted as 5 is stored as 253, which the cost reads as -3 and counts as 3.
            t[i] = uint8_t(row[i] - pred);
            cost += uint64_t(std::abs(int(int8_t(t[i]))));
        }
        // Strictly less, so a tie keeps the lower filter number.
        if (cost < bestCost) {
            bestCost = cost;
            best = f;
        }
    }
    out.push_back(uint8_t(best));
    out.insert(out.end(), trial[best].begin(), trial[best].end());
}

}  // namespace

std::vector<uint8_t> EncodePng(const Bitmap& image) {
    const size_t stride = size_t(image.width) * 4;
    std::vector<uint8_t> raw;
    // One extra byte per row for the filter number: a 2 × 2 image needs 2 × (8 + 1) = 18 bytes.
    raw.reserve((stride + 1) * size_t(image.height));
    for (int y = 0; y < image.height; ++y) FilterRow(image.At(0, y), y > 0 ? image.At(0, y - 1) : nullptr, stride, raw);

    // Goes in as the buffer's capacity, the worst case for this input, and comes back from
    // compress2 as the length used, to which the buffer is then cut.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 6);
    packed.resize(packedSize);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, uint32_t(image.width));
    PutU32(header, uint32_t(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

bool WritePng(const Bitmap& image, const std::string& path, std::string& error) {
    // Tested before the file is opened, so an empty image leaves a file already at `path`
    // untouched.
    if (image.empty()) {
        error = "empty image";
        return false;
    }
    const std::vector<uint8_t> bytes = EncodePng(image);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    // The flush brings out errors in writing buffered bytes while they can still be reported; the
    // result of the closing fclose is dropped.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || std::fflush(file.get()) != 0) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
