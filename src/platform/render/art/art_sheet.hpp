// One picture of all the game's art: every palette colour at its five gray levels, the sprites,
// the icons and the leaderboard labels of every language. Used to look the art over and to
// check that every script renders.
#pragma once

#include <string>

#include "platform/render/bitmap.hpp"

namespace engine::art {

/// The art sheet drawn at `density` pixels per point (1: blocks 96 pixels wide).
Bitmap ComposeArtSheet(float density = 1);
/// Writes the sheet as a PNG; false with `error` on failure.
bool WriteArtSheet(const std::string& path, float density, std::string& error);

}  // namespace engine::art
