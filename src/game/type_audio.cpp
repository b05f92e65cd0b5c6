// Names of the sound identifiers, for the state dump and the logs.
#include "game/type_audio.hpp"

#include <array>

namespace tessera {
namespace {

constexpr std::array<std::string_view, kTypeAudioCount> kNames = {
    "SoundBG",   "SoundScore",   "SoundClick",   "SoundLose",        "SoundStop",    "SoundCollect", "SoundPutFall",
    "SoundBoom", "SoundBop",     "SoundPopup",   "SoundFinishVideo", "SounCollect1", "SounCollect2", "SounCollect3",
    "SounReady", "SounCollect4", "SounCollect5", "SoundOverBest",    "SoundGood",    "SoundExelent", "SoundPerfect",
};

}  // namespace

std::string_view TypeAudioName(TypeAudio type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kTypeAudioCount ? kNames[static_cast<size_t>(i)] : std::string_view("Unknown");
}

}  // namespace tessera
