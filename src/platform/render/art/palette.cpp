// Gem colours picked to stay apart in hue and close in brightness, so no colour shouts.
#include "palette.hpp"

namespace engine::art {
namespace {

struct Gem {
    const char* name;
    unsigned rgb;
};

constexpr std::array<Gem, kGemCount> kGems = {{
    {"ruby", 0xEC3D55},
    {"amber", 0xF57A1F},
    {"topaz", 0xF6C832},
    {"emerald", 0x34C46E},
    {"turquoise", 0x1FC3CF},
    {"sapphire", 0x3B74F2},
    {"amethyst", 0x9B55EA},
    {"rose", 0xEF58A8},
}};

int Clamp(int id) { return std::clamp(id, 0, kGemCount - 1); }

}  // namespace

Color GemColor(int id) { return Color::Hex(kGems[size_t(Clamp(id))].rgb); }

const char* GemName(int id) { return kGems[size_t(Clamp(id))].name; }

Color GemGray(int id, int level) {
    const Color c = GemColor(id);
    const float t = float(std::clamp(level, 0, kGrayLevels - 1)) / float(kGrayLevels - 1);
    const float luma = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    // The last level is a cool slate gray that still reads as a block on the dark background.
    const float g = 0.30f + 0.45f * luma;
    const Color gray(g * 0.96f, g * 0.98f, g * 1.04f, 1);
    return Color::Lerp(c, gray, t);
}

}  // namespace engine::art
