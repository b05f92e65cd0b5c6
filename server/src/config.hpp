// The command line of tessera-leaderboard and the settings it yields.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "handlers.hpp"
#include "rankings.hpp"
#include "replay_check.hpp"
#include "server.hpp"

namespace tessera::leaderboard {

/// Where the metrics are served: an IP address and a port.
struct MetricsAddress {
  std::string address;
  unsigned short port = 0;
};

/// Reads ADDR:PORT, an IPv6 address in brackets ([::1]:9100); none when it is not one.
std::optional<MetricsAddress> ParseMetricsAddress(const std::string& text);

struct Config {
  ServerOptions server;
  RankingsOptions rankings;
  ClientLimits limits;
  std::optional<std::filesystem::path> certificate;
  std::optional<std::filesystem::path> key;
  std::optional<std::filesystem::path> selfSignedDir;
  std::filesystem::path database;
  /// Set for the Redis back end; may carry a password, so it is never logged.
  std::optional<std::string> redisUrl;
  std::filesystem::path idKeyFile;
  ScorePolicy scores = ScorePolicy::Proven;
  PaceFloors pace;
  TicketRules tickets;
  /// --metrics-listen: where /metrics is served over plain HTTP; none (the default) for no metrics.
  std::optional<MetricsAddress> metricsListen;
  /// --check-replay: the replay file to play and describe instead of serving.
  std::optional<std::filesystem::path> replayFile;
  /// --claim: the score the checked replay must reach.
  std::optional<int32_t> claim;
  /// An operator's tool run against the store instead of serving (one at a time).
  struct Tool {
    enum class Kind { Hide, Unhide, ExportReplay, Backup };
    Kind kind = Kind::Hide;
    /// The player's public id, or the backup's file.
    std::string argument;
  };
  std::optional<Tool> tool;
};

struct CommandLine {
  enum class Action { Run, CheckReplay, Tool, Help, Version, Error };
  Action action = Action::Run;
  Config config;
  std::string error;  ///< what is wrong, for Action::Error
};

/// Reads the arguments (without the program name); defaults come from dataDir.
CommandLine ParseCommandLine(const std::vector<std::string>& args,
                             const std::filesystem::path& dataDir);

/// The text --help prints.
std::string UsageText();

}  // namespace tessera::leaderboard
