// Command-line parsing: every flag checked, every value validated, one error line on a mistake.
#include "launch_options.hpp"

#include <cctype>
#include <cmath>
#include <string>

#include "application.hpp"
#include "log.hpp"
#include "parse_number.hpp"

namespace engine {
namespace {
// A self-play summary longer than this is a typo rather than a measurement.
constexpr int kMostGames = 100000;
// Both failures of --lang share this text: no value given, and a word that is neither a known name
// nor a known code.
constexpr const char* kLanguageWanted =
    "--lang needs a language name such as English, Vietnamese or ChineseSimplified, or a code such as en, vi or "
    "zh-Hans";

// Splits at the first 'x' and reads both sides as whole numbers. "540x1080" gives w = 540 and h =
// 1080; in "540x1080x2" the second half is "1080x2", which ParseNumber refuses. On false, w and h
// may already have been overwritten.
bool ParseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    // The limits come last because && stops at the first failure, so they only judge numbers that
    // were read. Both 64 and 8192 are themselves allowed.
    return ParseNumber(s.substr(0, x), w) && ParseNumber(s.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 8192 &&
           h <= 8192;
}
// https://HOST or https://HOST:PORT and nothing more: the game adds the paths, and a plain http
// address would send the player's identity in the clear.
bool IsServerAddress(const std::string& url) {
    const std::string scheme = "https://";
    if (url.rfind(scheme, 0) != 0 || url.size() == scheme.size()) return false;
    for (size_t i = scheme.size(); i < url.size(); ++i) {
        const char ch = url[i];
        const bool allowed = std::isalnum(static_cast<unsigned char>(ch)) || ch == '.' || ch == '-' || ch == ':' ||
                             ch == '[' || ch == ']';
        if (!allowed) return false;
    }
    return true;
}

}  // namespace

// The text is written by hand and not derived from the parser, so a new flag, limit or default has
// to be changed here as well as in ParseLaunchOptions and LaunchOptions.
std::string LaunchUsage() {
    return "usage: tessera [options]\n"
           "  A block-placing puzzle: drag pieces onto the 8x8 board; full rows and columns clear.\n"
           "\n"
           "  --headless          run without a window, in fixed frames of 1/60 s\n"
           "  --script FILE|-     headless: run the commands in FILE (or standard input)\n"
           "  --frames N          headless without a script: run N frames\n"
           "  --seed N            seed the random source, so that a run replays\n"
           "  --prefs FILE        keep the preferences (best, saved game, name) in FILE (default\n"
           "                      $XDG_DATA_HOME/tessera/prefs.json; headless or with --autoplay a\n"
           "                      throw-away file in $TMPDIR/tessera-XXXXXX/, removed at exit, so that\n"
           "                      self-play never touches the player's)\n"
           "  --lang NAME|CODE    the system language, by name (English, Vietnamese, ChineseSimplified,\n"
           "                      ...) or ISO 639-1 code, with a region or script if wished (en, vi,\n"
           "                      zh-Hans, zh-TW, ...)\n"
           "  --size WxH          window or frame size in pixels (default 540x1080)\n"
           "  --timescale X       game speed (default 1)\n"
           "  --autoplay          the game plays itself\n"
           "  --games N           headless with --autoplay: play N games, print one JSON line per game\n"
           "                      (score, moves, sets, gameSeconds, realSeconds: wall-clock) and a last\n"
           "                      line with the mean, median and highest score and moves per real second\n"
           "  --no-render         headless: draw no frames (faster; no screenshots)\n"
           "  --ads none|placeholder\n"
           "                      ads: none (the desktop has no ad network; the default) or neutral\n"
           "                      placeholders, to see the ad flow\n"
           "  --leaderboard URL   the leaderboard server, https://HOST[:PORT] (default the game's own)\n"
           "  --ca-file FILE      trust the certificates in FILE (PEM) for HTTPS, e.g. a local\n"
           "                      server's self-signed cert.pem\n"
           "  --url-opener PROG   open addresses (rating the game) with PROG, given the address as\n"
           "                      its one argument (default xdg-open; headless: addresses are only\n"
           "                      logged unless this is given)\n"
           "  --art-sheet FILE    write every sprite, colour and text to FILE.png and exit\n"
           "  --log-level LEVEL   debug, info, warn or error (default info in a window; warn headless\n"
           "                      or with --autoplay)\n"
           "  --help              show this text\n"
           "  --version           show the version\n";
}

// Reads the words once from left to right, then checks the combinations. The loop starts at index
// 0, so `args` must not include the program's name. The first mistake ends the parse, and a flag
// given twice keeps its last value. Callers must look at `error` first: on failure the options
// hold whatever was read before the mistake.
ParsedOptions ParseLaunchOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    LaunchOptions& o = result.options;
    // Returns a copy of `result`, so a branch can record the error and leave the function in one
    // statement.
    auto fail = [&](const std::string& why) {
        result.error = why;
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word as the flag's value and moves `i` onto it, so that the loop does not
        // read it again as a flag. The word is taken even if it begins with dashes: "--script
        // --headless" names a script "--headless" and leaves headless off, which the check after
        // the loop then reports.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // Help and version only set a flag and parsing goes on, so a later mistake is still
        // reported.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--script") {
            // An empty name is refused because an empty `script` means that none was given.
            if (!value(o.script) || o.script.empty()) return fail("--script needs a file name or -");
        } else if (a == "--seed") {
            uint64_t seed = 0;
            // The unsigned type makes ParseNumber refuse a minus sign. Going through a local keeps
            // the optional unset until a good number is read, so "--seed 0" stays distinct from no
            // seed.
            if (!value(v) || !ParseNumber(v, seed)) return fail("--seed needs a non-negative integer");
            o.seed = seed;
        } else if (a == "--prefs") {
            if (!value(o.prefsPath) || o.prefsPath.empty()) return fail("--prefs needs a file name");
        } else if (a == "--lang") {
            if (!value(o.language)) return fail(kLanguageWanted);
            // A name is tried first and kept as typed; anything else is looked up as a code and
            // replaced by the result, where empty means unknown.
            if (!Application::IsLanguageName(o.language)) {
                o.language = Application::LanguageFromCode(o.language);
                if (o.language.empty()) return fail(kLanguageWanted);
            }
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.width, o.height)) return fail("--size needs WIDTHxHEIGHT, e.g. 540x1080");
        } else if (a == "--timescale") {
            // NaN would pass both range comparisons, since each is false for it, so the finite
            // test is what guarantees a real number. Zero is accepted.
            if (!value(v) || !ParseNumber(v, o.timeScale) || !std::isfinite(o.timeScale) || o.timeScale < 0 ||
                o.timeScale > 1000)
                return fail("--timescale needs a number from 0 to 1000");
            // Tells an explicit "--timescale 1" from the default of 1.
            o.timeScaleGiven = true;
        } else if (a == "--frames") {
            // Negative counts are refused because -1 stands for "not given".
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0)
                return fail("--frames needs a non-negative integer");
        } else if (a == "--log-level") {
            // `level` serves only to check the word; the options keep the word itself.
            LogLevel level;
            if (!value(o.logLevel) || !Log::ParseLevel(o.logLevel, level))
                return fail("--log-level needs debug, info, warn or error");
        } else if (a == "--ads") {
            if (!value(o.ads) || (o.ads != "none" && o.ads != "placeholder"))
                return fail("--ads needs none or placeholder");
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--games") {
            // Zero is refused because it stands for "no games asked for" in the checks below.
            if (!value(v) || !ParseNumber(v, o.games) || o.games < 1 || o.games > kMostGames)
                return fail("--games needs a whole number from 1 to " + std::to_string(kMostGames));
        } else if (a == "--no-render") {
            o.noRender = true;
        } else if (a == "--leaderboard") {
            if (!value(o.leaderboard) || !IsServerAddress(o.leaderboard))
                return fail("--leaderboard needs an address https://HOST or https://HOST:PORT");
        } else if (a == "--ca-file") {
            if (!value(o.caFile) || o.caFile.empty()) return fail("--ca-file needs a file name");
        } else if (a == "--url-opener") {
            // Read into `v` first, so `urlOpener` is set only by a usable value and otherwise
            // keeps its "none given" state.
            if (!value(v) || v.empty()) return fail("--url-opener needs a program");
            o.urlOpener = v;
        } else if (a == "--art-sheet") {
            if (!value(o.artSheet) || o.artSheet.empty()) return fail("--art-sheet needs a file name");
        } else {
            // Stray words end here, and so does "--seed=5": a flag and its value must be two
            // separate words.
            return fail("unknown option " + a + " (see --help)");
        }
    }
    // Combinations are checked after the loop so that the order of flags does not matter:
    // "--script a.txt --headless" is as good as the reverse.
    if (!o.script.empty() && !o.headless) return fail("--script needs --headless");
    if (o.games > 0 && (!o.headless || !o.autoplay)) return fail("--games needs --headless and --autoplay");
    if (o.games > 0 && !o.script.empty()) return fail("--games plays without a script; leave out --script");
    if (o.noRender && !o.headless) return fail("--no-render needs --headless");
    return result;
}

}  // namespace engine
