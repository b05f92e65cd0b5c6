// Settings over the preference store.
#include "board/settings.hpp"

#include "platform/core/prefs.hpp"

namespace tessera {
namespace {
using engine::PlayerPrefs;

// Reads and writes the settings as string keys in PlayerPrefs. Getters that go through the two
// helpers store the default when the key is missing, so a mere read can create a key; a few
// getters read with a plain fallback instead. Values that belong together, such as a save and its
// replay, have a common setter that writes them under one batch.
int IntWithDefault(const std::string& key, int defaultValue) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, defaultValue);
    return PlayerPrefs::GetInt(key, defaultValue);
}

// A missing key and a stored empty string look the same to the caller.
std::string StringOrEmpty(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetString(key, "");
    return PlayerPrefs::GetString(key);
}
}  // namespace

// Also true for a key that only a getter's default has created, so ask before the first read.
bool Settings::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }

int Settings::GetBest() { return IntWithDefault("best", 0); }
void Settings::SetBest(int value) { PlayerPrefs::SetInt("best", value); }
int Settings::GetSound() { return IntWithDefault("sound", 1); }
void Settings::SetSound(int value) { PlayerPrefs::SetInt("sound", value); }
int Settings::GetTimePlay() { return IntWithDefault("timeplay", 0); }
void Settings::SetTimePlay(int value) { PlayerPrefs::SetInt("timeplay", value); }
int Settings::GetContinue() { return IntWithDefault("continue", 0); }
void Settings::SetContinue(int value) { PlayerPrefs::SetInt("continue", value); }

std::string Settings::GetContinueData() { return StringOrEmpty("continuedata"); }
void Settings::SetContinueData(const std::string& value) { PlayerPrefs::SetString("continuedata", value); }
std::string Settings::GetReplay() { return StringOrEmpty("replay"); }
void Settings::SetReplay(const std::string& value) { PlayerPrefs::SetString("replay", value); }
std::string Settings::GetBestReplay() { return StringOrEmpty("bestreplay"); }
void Settings::SetBestReplay(const std::string& value) { PlayerPrefs::SetString("bestreplay", value); }

int Settings::GetBestReplayScore() {
    // Checked directly, not through IntWithDefault, which would store a 0 and so block the
    // fallback below for good.
    if (PlayerPrefs::HasKey("bestreplayscore")) return PlayerPrefs::GetInt("bestreplayscore", 0);
    // A replay stored without its score is taken to have reached the best score: with a best of
    // 500 the answer is 500, and without a replay it is 0.
    return GetBestReplay().empty() ? 0 : GetBest();
}

void Settings::SetBestRecordedGame(int score, const std::string& replay) {
    // Needs its name: an unnamed temporary would be destroyed before the first write, while this
    // one lasts until the method returns.
    const PlayerPrefs::Batch together;
    PlayerPrefs::SetInt("bestreplayscore", score);
    SetBestReplay(replay);
}

// The replay must belong to the same game as the data, or Restored rejects it and goes on without
// a record. Empty strings and 0 drop the save, as LoadDataSave does once it has read it.
void Settings::SetSavedGame(const std::string& data, const std::string& replay, int isContinue) {
    const PlayerPrefs::Batch together;
    SetContinueData(data);
    SetReplay(replay);
    SetContinue(isContinue);
}

int Settings::GetMaxLevel() { return IntWithDefault("maxlevel", 1); }
void Settings::SetMaxLevel(int value) { PlayerPrefs::SetInt("maxlevel", value); }
// Every index has its own key, so index 3 reads "star3", and one never set reads as 1.
int Settings::GetStar(int index) { return IntWithDefault("star" + std::to_string(index), 1); }
// The value comes first and the index second; both are int, so swapped arguments would compile.
void Settings::SetStar(int value, int index) { PlayerPrefs::SetInt("star" + std::to_string(index), value); }
int Settings::GetLevel() { return IntWithDefault("level", 1); }
void Settings::SetLevel(int value) { PlayerPrefs::SetInt("level", value); }
int Settings::GetBGSound() { return IntWithDefault("soundbg", 1); }
void Settings::SetBGSound(int value) { PlayerPrefs::SetInt("soundbg", value); }
int Settings::GetMusic() { return IntWithDefault("music", 1); }
void Settings::SetMusic(int value) { PlayerPrefs::SetInt("music", value); }
// Falls back to 0 without storing it, so reading leaves the key missing.
int Settings::GetTypeMove() { return PlayerPrefs::GetInt("typemove", 0); }
void Settings::SetTypeMove(int value) { PlayerPrefs::SetInt("typemove", value); }
int Settings::GetTime() { return PlayerPrefs::GetInt("time", 0); }
void Settings::SetTime(int value) { PlayerPrefs::SetInt("time", value); }

}  // namespace tessera
