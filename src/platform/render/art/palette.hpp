// The block colours: saturated gem tones, each with four ever grayer variants for the board's
// graying at game over, and the background's dark gradient colours.
#pragma once

#include <array>

#include "platform/core/math.hpp"

namespace engine::art {

/// Number of block colours; palette IDs run from 0 to kGemCount − 1 (a saved game stores one digit).
constexpr int kGemCount = 8;
/// Gray levels per colour: 0 the colour itself, 1–4 ever grayer.
constexpr int kGrayLevels = 5;

/// The block colour of palette ID `id` (0 ruby, 1 amber, 2 topaz, 3 emerald, 4 turquoise,
/// 5 sapphire, 6 amethyst, 7 rose).
Color GemColor(int id);
/// Colour `id` at gray level `level` (0–4): the saturation drains and the tone dims step by step.
Color GemGray(int id, int level);
/// The name of colour `id`, for the art sheet and logs.
const char* GemName(int id);

/// The background gradient: top and bottom of the screen.
constexpr Color kBackgroundTop = Color::Hex(0x232A4D);
constexpr Color kBackgroundBottom = Color::Hex(0x0D1020);

}  // namespace engine::art
