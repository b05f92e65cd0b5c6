// Log lines go to stderr so that stdout stays free for the headless runner's JSON.
#include "log.hpp"

#include <cstdio>

namespace engine {

void Log::Write(LogLevel lvl, std::string_view text) {
    if (sink) {
        sink(lvl, text);
        return;
    }
    static const char* names[] = {"debug", "info", "warn", "error"};
    std::fprintf(stderr, "%s%s[%s] %.*s\n", program.c_str(), program.empty() ? "" : ": ", names[static_cast<int>(lvl)],
                 static_cast<int>(text.size()), text.data());
}

bool Log::ParseLevel(std::string_view name, LogLevel& out) {
    if (name == "debug") out = LogLevel::Debug;
    else if (name == "info") out = LogLevel::Info;
    else if (name == "warn") out = LogLevel::Warn;
    else if (name == "error") out = LogLevel::Error;
    else return false;
    return true;
}

}  // namespace engine
