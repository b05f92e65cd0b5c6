// The game's preference entries, each under its fixed key. A getter with a default writes that
// default when the key is missing and then reads it; one without a default reads 0.
#pragma once

#include <string>

namespace tessera {

struct Settings {
    static bool HasKey(const std::string& key);

    static int GetBest();  ///< "best", default 0
    static void SetBest(int value);
    static int GetSound();  ///< "sound", default 1 (on)
    static void SetSound(int value);
    static int GetTimePlay();  ///< "timeplay", default 0 (the tutorial has not been finished)
    static void SetTimePlay(int value);
    static int GetContinue();  ///< "continue", default 0; 1 when a saved game waits
    static void SetContinue(int value);
    static std::string GetContinueData();  ///< "continuedata", default ""
    static void SetContinueData(const std::string& value);
    static std::string GetReplay();  ///< "replay", default "": the record of the saved game
    static void SetReplay(const std::string& value);
    static std::string GetBestReplay();  ///< "bestreplay", default "": the record of the best recorded game
    static void SetBestReplay(const std::string& value);
    /// "bestreplayscore": the score of the game in "bestreplay", which may stand below "best" (a
    /// best from before games were recorded, or from a game resumed without its record). A file
    /// from before this key holds its record beside the best it set: without the key, a record
    /// scores "best", and no record scores 0.
    static int GetBestReplayScore();
    /// "bestreplay" and "bestreplayscore", reaching the file together.
    static void SetBestRecordedGame(int score, const std::string& replay);
    /// The saved game: "continuedata", "replay" and "continue", reaching the file together.
    static void SetSavedGame(const std::string& data, const std::string& replay, int isContinue);
    static int GetMaxLevel();  ///< "maxlevel", default 1
    static void SetMaxLevel(int value);
    static int GetStar(int index);  ///< "star" + index, default 1
    static void SetStar(int value, int index);
    static int GetLevel();  ///< "level", default 1
    static void SetLevel(int value);
    static int GetBGSound();  ///< "soundbg", default 1
    static void SetBGSound(int value);
    static int GetMusic();  ///< "music", default 1
    static void SetMusic(int value);
    static int GetTypeMove();  ///< "typemove", no default (reads 0)
    static void SetTypeMove(int value);
    static int GetTime();  ///< "time", no default (reads 0)
    static void SetTime(int value);
};

}  // namespace tessera
