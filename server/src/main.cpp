// tessera-leaderboard: parses the command line and serves until SIGTERM.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app.hpp"
#include "log.hpp"
#include "paths.hpp"

int main(int argc, char** argv) {
  using namespace tessera::leaderboard;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const CommandLine line = ParseCommandLine(args, DataDirectory());
  switch (line.action) {
    case CommandLine::Action::Help:
      std::fputs(UsageText().c_str(), stdout);
      return 0;
    case CommandLine::Action::Version:
      std::puts("tessera-leaderboard " TESSERA_LEADERBOARD_VERSION);
      return 0;
    case CommandLine::Action::Error:
      std::fprintf(stderr, "tessera-leaderboard: %s (see --help)\n", line.error.c_str());
      return 2;
    case CommandLine::Action::Run:
      break;
  }
  try {
    const SystemClock clock;
    App app(line.config, clock);
    app.StopOnSignals();
    app.Run();
  } catch (const std::exception& error) {
    LogError("startup", error.what());
    std::fprintf(stderr, "tessera-leaderboard: %s\n", error.what());
    return 1;
  }
  return 0;
}
