// tessera-leaderboard: parses the command line and serves until SIGTERM.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app.hpp"
#include "compression.hpp"
#include "log.hpp"
#include "operator_tools.hpp"
#include "paths.hpp"
#include "replay_check.hpp"

namespace {

// A kept replay as the store holds it (zlib) or as plain text; exit status 0 when it proves.
int CheckReplayFile(const tessera::leaderboard::Config& config) {
  using namespace tessera::leaderboard;
  // Binary mode, since a kept replay may be zlib data, whose bytes must arrive unchanged.
  std::ifstream file(*config.replayFile, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "tessera-leaderboard: cannot read %s\n", config.replayFile->c_str());
    return 2;
  }
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration.
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (LooksCompressed(bytes)) {
    auto text = Inflate(bytes, kMaxReplayBytes + 1);
    if (!text) {
      std::fprintf(stderr, "tessera-leaderboard: %s is not a whole zlib stream\n",
                   config.replayFile->c_str());
      return 2;
    }
    bytes = std::move(*text);
  }
  while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.pop_back();
  const ReplayChecker checker(ShippedBoardRules());
  // Stays false unless DescribeReplay sets it, giving exit status 1. Status 2 is kept for a file
  // that cannot be read or inflated, so a script can tell a replay that does not prove from a
  // check that never ran.
  bool proven = false;
  std::fputs(DescribeReplay(checker.Rules(), bytes, config.claim, &proven).c_str(), stdout);
  return proven ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tessera::leaderboard;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const CommandLine line = ParseCommandLine(args, DataDirectory());
  switch (line.action) {
    case CommandLine::Action::Help: std::fputs(UsageText().c_str(), stdout); return 0;
    case CommandLine::Action::Version:
      std::puts("tessera-leaderboard " TESSERA_LEADERBOARD_VERSION);
      return 0;
    case CommandLine::Action::Error:
      std::fprintf(stderr, "tessera-leaderboard: %s (see --help)\n", line.error.c_str());
      return 2;
    case CommandLine::Action::CheckReplay: return CheckReplayFile(line.config);
    case CommandLine::Action::Tool: return RunOperatorTool(line.config, std::cout, std::cerr);
    // The one action that leaves the switch without returning; the serving code below belongs to
    // it alone.
    case CommandLine::Action::Run: break;
  }
  try {
    // Declared before the app, so it is destroyed after the app that was given it.
    const SystemClock clock;
    App app(line.config, clock);
    app.StopOnSignals();
    app.Run();
  } catch (const std::exception& error) {
    // Reached for an exception from building the App as well as from Run. The failure is told
    // twice, as a log line and as plain text for whoever started the program.
    LogError("startup", error.what());
    std::fprintf(stderr, "tessera-leaderboard: %s\n", error.what());
    return 1;
  }
  return 0;
}
