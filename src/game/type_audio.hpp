// The game's sound identifiers, shared by everything that makes a sound; the numbers match the
// synthesised sound set's.
#pragma once

#include <string_view>

namespace tessera {

enum class TypeAudio : int {
    SoundBG = 0,
    SoundScore = 1,
    SoundClick = 2,
    SoundLose = 3,
    SoundStop = 4,
    SoundCollect = 5,
    SoundPutFall = 6,
    SoundBoom = 7,
    SoundBop = 8,
    SoundPopup = 9,
    SoundFinishVideo = 10,
    SounCollect1 = 11,
    SounCollect2 = 12,
    SounCollect3 = 13,
    SounReady = 14,
    SounCollect4 = 15,
    SounCollect5 = 16,
    SoundOverBest = 17,
    SoundGood = 18,
    SoundExelent = 19,
    SoundPerfect = 20,
};

/// Number of identifiers; they run from 0 to kTypeAudioCount − 1 without gaps.
constexpr int kTypeAudioCount = 21;

/// The identifier's name as written in the code ("SounCollect2"), or "Unknown".
std::string_view TypeAudioName(TypeAudio type);

}  // namespace tessera
