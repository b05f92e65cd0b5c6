// The platform log: plain diagnostic lines on stderr, filtered by level. Never shown to players.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

struct Log {
    static inline LogLevel level = LogLevel::Info;
    /// Opens every line on stderr, as "tessera: [warn] …", so that a line read among others' says
    /// whose it is; empty for none.
    static inline std::string program;
    /// Where lines go; stderr when empty. Tests set it to read what was logged.
    static inline std::function<void(LogLevel, std::string_view)> sink;
    static void Write(LogLevel lvl, std::string_view text);

    /// Joins the arguments with `<<` into one line.
    template <class... Args>
    static void Debug(const Args&... args) {
        Emit(LogLevel::Debug, args...);
    }
    template <class... Args>
    static void Info(const Args&... args) {
        Emit(LogLevel::Info, args...);
    }
    template <class... Args>
    static void Warn(const Args&... args) {
        Emit(LogLevel::Warn, args...);
    }
    template <class... Args>
    static void Error(const Args&... args) {
        Emit(LogLevel::Error, args...);
    }

    /// Parses "debug", "info", "warn" or "error".
    static bool ParseLevel(std::string_view name, LogLevel& out);

private:
    template <class... Args>
    static void Emit(LogLevel lvl, const Args&... args) {
        if (lvl < level) return;
        std::ostringstream line;
        (line << ... << args);
        Write(lvl, line.str());
    }
};

}  // namespace engine
