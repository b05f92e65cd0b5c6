// The command line: `tessera [--headless] [--script FILE|-] [--seed N] …`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct LaunchOptions {
    bool headless = false;
    std::string script;  ///< "-" for standard input; empty for none
    std::optional<uint64_t> seed;
    std::string prefsPath;  ///< empty: the XDG default, or a throw-away file headless or in self-play
    std::string language;   ///< empty: from the locale
    int width = 540;
    int height = 1080;
    float timeScale = 1;
    bool timeScaleGiven = false;  ///< --timescale was on the command line
    long frames = -1;             ///< headless frames to run without a script; -1: the default
    std::string logLevel;         ///< empty: info in a window, warn headless or in self-play
    std::string artSheet;         ///< write the art sheet PNG and exit
    std::string ads = "none";     ///< the ad network: "none" (every load fails) or "placeholder"
    bool autoplay = false;        ///< the game plays itself
    int games = 0;                ///< headless self-play: games to play and summarise; 0: none asked for
    bool noRender = false;        ///< headless: draw no frames
    std::string leaderboard;      ///< the leaderboard server, "https://host[:port]"; empty: the game's own
    std::string caFile;           ///< PEM certificates to trust for HTTPS; empty: the system's
    /// The program that opens addresses (rating); none given: xdg-open in a window, none headless.
    std::optional<std::string> urlOpener;
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    LaunchOptions options;
    std::string error;  ///< one line saying what is wrong; empty when the command line is good
};

ParsedOptions ParseLaunchOptions(const std::vector<std::string>& args);
/// The `--help` text.
std::string LaunchUsage();

}  // namespace engine
