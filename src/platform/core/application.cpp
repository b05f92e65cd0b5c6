// Device information and system requests on a Linux desktop.
#include "application.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "log.hpp"
#include "prefs.hpp"
#include "random.hpp"

extern char** environ;

namespace engine {
namespace {
// Language names and the ISO 639 codes that select them.
constexpr std::array<std::pair<const char*, const char*>, 33> kLanguages{{
    {"ar", "Arabic"},     {"bg", "Bulgarian"},  {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},
    {"de", "German"},     {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},   {"et", "Estonian"},
    {"fi", "Finnish"},    {"fr", "French"},     {"he", "Hebrew"},    {"iw", "Hebrew"},    {"hi", "Hindi"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nl", "Dutch"},     {"no", "Norwegian"}, {"nb", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},   {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
}};
constexpr std::array kExtraNames{"Vietnamese", "Chinese", "ChineseSimplified", "ChineseTraditional", "Unknown"};

// Openers started and not yet collected.
std::vector<pid_t> openers;

std::string NewUuid() {
    // Version 4: random bits, with the version and variant fields set.
    uint64_t hi = Random::Next(), lo = Random::Next();
    if (std::ifstream urandom("/dev/urandom", std::ios::binary); urandom) {
        urandom.read(reinterpret_cast<char*>(&hi), sizeof hi);
        urandom.read(reinterpret_cast<char*>(&lo), sizeof lo);
    }
    hi = (hi & ~0xF000ull) | 0x4000ull;
    lo = (lo & ~(0xC0ull << 56)) | (0x80ull << 56);
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", unsigned(hi >> 32), unsigned((hi >> 16) & 0xFFFF),
                  unsigned(hi & 0xFFFF), unsigned(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return text;
}
}  // namespace

std::string Application::deviceUniqueIdentifier() {
    std::string id = PlayerPrefs::GetString(deviceIdKey);
    if (id.empty()) {
        id = NewUuid();
        PlayerPrefs::SetString(deviceIdKey, id);
    }
    return id;
}

void Application::OpenURL(const std::string& url) {
    if (urlOpener.empty()) {
        Log::Info("open url: ", url);
        return;
    }
    // The opener reads nothing of ours and writes nothing to our standard output: the headless
    // runner reads its script from standard input and prints its dumps on standard output.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {urlOpener.c_str(), url.c_str(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, urlOpener.c_str(), &files, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        Log::Warn("cannot start ", urlOpener, " for ", url, ": ", std::strerror(failed));
        return;
    }
    // Not waited for: an opener may stay until the browser closes. Each frame collects those that
    // have ended, which a double fork would leave to whichever process adopts orphans (in a
    // container, not always one that reaps).
    openers.push_back(pid);
}

void Application::CollectOpeners() {
    std::erase_if(openers, [](pid_t pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno != EINTR);
    });
}

std::string Application::LanguageFromLocale(const std::string& locale) {
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "English";
    const std::string lang = locale.substr(0, locale.find_first_of("_.@"));
    const std::string region =
        locale.find('_') != std::string::npos ? locale.substr(locale.find('_') + 1, 2) : std::string();
    if (lang == "vi") return "Vietnamese";
    if (lang == "zh") {
        if (region == "TW" || region == "HK" || region == "MO" || locale.find("Hant") != std::string::npos)
            return "ChineseTraditional";
        if (region == "CN" || region == "SG" || locale.find("Hans") != std::string::npos) return "ChineseSimplified";
        return "Chinese";
    }
    for (auto& [code, name] : kLanguages)
        if (lang == code) return name;
    return "Unknown";
}

std::string Application::LanguageFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return LanguageFromLocale(v);
    return "English";
}

std::string Application::LanguageFromCode(const std::string& code) {
    // Two letters, then at most a separator and a region or script of two to four letters or
    // digits; anything else is no code, so that "C" and "POSIX" are not taken as locales.
    const auto letter = [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0; };
    if (code.size() < 2 || !letter(code[0]) || !letter(code[1])) return {};
    if (code.size() > 2) {
        const size_t rest = code.size() - 3;
        if ((code[2] != '-' && code[2] != '_') || rest < 2 || rest > 4) return {};
        for (size_t i = 3; i < code.size(); ++i)
            if (!std::isalnum(static_cast<unsigned char>(code[i]))) return {};
    }
    std::string locale = code;
    locale[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(locale[0])));
    locale[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(locale[1])));
    if (locale.size() > 2) locale[2] = '_';
    const std::string name = LanguageFromLocale(locale);
    return name == "Unknown" ? std::string() : name;
}

bool Application::IsLanguageName(const std::string& name) {
    for (auto& [code, n] : kLanguages)
        if (name == n) return true;
    for (const char* n : kExtraNames)
        if (name == n) return true;
    return false;
}

}  // namespace engine
