// What the game knows of the application and the device, and what it may ask of the system.
#pragma once

#include <string>

namespace engine {

struct Application {
    /// The application's store identifier; a setting.
    static inline std::string identifier = "com.tessera.puzzle";
    static inline std::string version = TESSERA_VERSION;
    /// The device's language, named as the engine names languages ("English", "Vietnamese",
    /// "ChineseSimplified", …; "Unknown" when not recognised).
    static inline std::string systemLanguage = "English";
    static inline std::string deviceModel = "Linux desktop";
    /// Whether the application is running without a window.
    static inline bool isHeadless = false;
    /// The program that opens an address given as its one argument, looked up on PATH unless it
    /// names a path; empty: addresses are only logged. A setting (`--url-opener`); a window opens
    /// with xdg-open, the headless runner with none, so that tests never start a browser.
    static inline std::string urlOpener = "xdg-open";

    /// A random UUID made on the first run and kept in the preferences.
    static std::string deviceUniqueIdentifier();
    /// Opens an address in the system's browser: starts `urlOpener` with the address as its one
    /// argument (no shell) and returns at once; the opener may take as long as it likes.
    static void OpenURL(const std::string& url);
    /// Collects the openers that have ended, so that none is left a zombie; call once per frame.
    static void CollectOpeners();
    /// Asks the frame loop to end after this frame.
    static void Quit() { quitRequested = true; }
    static inline bool quitRequested = false;

    /// The language name for a POSIX locale such as "vi_VN.UTF-8" or "zh_TW".
    static std::string LanguageFromLocale(const std::string& locale);
    /// The language of LC_ALL, LC_MESSAGES or LANG, the first one set.
    static std::string LanguageFromEnvironment();
    /// Whether `name` is one of the language names.
    static bool IsLanguageName(const std::string& name);
    /// The language name for an ISO 639-1 code ("de", "ja", "ar"), optionally with a region or
    /// script ("pt-BR", "zh-Hant", "zh_TW"); empty when the code names no language we know.
    static std::string LanguageFromCode(const std::string& code);
    /// The key under which the device identifier is kept.
    static constexpr const char* deviceIdKey = "deviceid";
};

}  // namespace engine
