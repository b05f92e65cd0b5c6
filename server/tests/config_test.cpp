/*
 * Checks how command lines become a Config. Each test hands its arguments to Parse, which fixes
 * the data directory at /data, and then looks at the resulting action. Config fields are compared
 * for lines that are accepted, while refused lines must give the Error action. The tests share no
 * state, so they can run in any order.
 */
#include "config.hpp"

#include <gtest/gtest.h>

namespace tessera::leaderboard {
namespace {

// The second argument is the data directory, from which the default database and key file paths
// are built.
CommandLine Parse(std::vector<std::string> args) { return ParseCommandLine(args, "/data"); }

TEST(Config, DefaultsFollowTheProtocolAndTheDataDirectory) {
  // A certificate source has to be named even to see the defaults: an empty command line is an
  // error, as RefusesBadCommandLines checks.
  const CommandLine line = Parse({"--self-signed", "/tls"});
  // ASSERT stops the test here, since the fields below mean nothing when parsing failed; the
  // parser's message is printed instead.
  ASSERT_EQ(line.action, CommandLine::Action::Run) << line.error;
  EXPECT_EQ(line.config.server.address, "127.0.0.1");
  EXPECT_EQ(line.config.server.port, 444);
  EXPECT_EQ(line.config.rankings.topCount, 50);
  EXPECT_EQ(line.config.database, "/data/leaderboard.db");
  EXPECT_EQ(line.config.idKeyFile, "/data/id-key");
  EXPECT_FALSE(line.config.redisUrl);
  EXPECT_EQ(line.config.scores, ScorePolicy::Proven);
  EXPECT_EQ(line.config.limits.devicePerMinute, 30);
  EXPECT_EQ(line.config.limits.deviceBurst, 10);
  EXPECT_EQ(line.config.limits.addressPerMinute, 6000);
  EXPECT_EQ(line.config.limits.addressBurst, 200);
  // Zero is the default that leaves the cap to be worked out from the descriptor limit. It cannot
  // be typed: --max-connections 0 is among the refused lines below.
  EXPECT_EQ(line.config.server.maxConnections, 0u) << "from the descriptor limit";
  EXPECT_EQ(line.config.server.maxConnectionsPerAddress, 200u);
}

TEST(Config, ScorePolicyAndReplayCheck) {
  EXPECT_EQ(Parse({"--self-signed", "/tls", "--scores", "open"}).config.scores, ScorePolicy::Open);
  // An unknown policy word is an error and does not fall back to the default, Proven.
  EXPECT_EQ(Parse({"--self-signed", "/tls", "--scores", "trusting"}).action,
            CommandLine::Action::Error);
  // Checking a replay needs no certificate option, unlike running the server.
  const CommandLine check = Parse({"--check-replay", "game.z", "--claim", "120"});
  EXPECT_EQ(check.action, CommandLine::Action::CheckReplay) << check.error;
  EXPECT_EQ(*check.config.replayFile, "game.z");
  EXPECT_EQ(*check.config.claim, 120);
  // --claim belongs to --check-replay; beside the options of a normal run it is refused.
  EXPECT_EQ(Parse({"--self-signed", "/tls", "--claim", "5"}).action, CommandLine::Action::Error);
}

TEST(Config, ReadsEveryOption) {
  // Where DefaultsFollowTheProtocolAndTheDataDirectory pins a default, the value here differs from
  // it, so an option that was parsed but not stored would show. For example the port is 8443
  // against 444, and the device burst 4 against 10.
  const CommandLine line = Parse({"--listen",
                                  "0.0.0.0",
                                  "--port",
                                  "8443",
                                  "--cert",
                                  "c.pem",
                                  "--key",
                                  "k.pem",
                                  "--db",
                                  "/x.db",
                                  "--redis",
                                  "redis://r:6380",
                                  "--top",
                                  "10",
                                  "--threads",
                                  "3",
                                  "--workers",
                                  "9",
                                  "--id-key",
                                  "/k",
                                  "--top-cache-ms",
                                  "0",
                                  "--device-rate",
                                  "5",
                                  "--address-rate",
                                  "0",
                                  "--device-burst",
                                  "4",
                                  "--address-burst",
                                  "70",
                                  "--header-timeout-ms",
                                  "500",
                                  "--body-timeout-ms",
                                  "700",
                                  "--max-connections",
                                  "500",
                                  "--connections-per-address",
                                  "0"});
  ASSERT_EQ(line.action, CommandLine::Action::Run) << line.error;
  const Config& c = line.config;
  EXPECT_EQ(c.server.address, "0.0.0.0");
  EXPECT_EQ(c.server.port, 8443);
  EXPECT_EQ(*c.certificate, "c.pem");
  EXPECT_EQ(*c.key, "k.pem");
  EXPECT_EQ(c.database, "/x.db");
  EXPECT_EQ(*c.redisUrl, "redis://r:6380");
  EXPECT_EQ(c.rankings.topCount, 10);
  EXPECT_EQ(c.server.threads, 3);
  EXPECT_EQ(c.server.workers, 9);
  EXPECT_EQ(c.idKeyFile, "/k");
  // Zero is a valid value for the cache time, the address rate and the connections per address,
  // though not for the bursts, the top count or --max-connections.
  EXPECT_EQ(c.rankings.topCacheTtl.count(), 0);
  EXPECT_EQ(c.limits.devicePerMinute, 5);
  EXPECT_EQ(c.limits.addressPerMinute, 0);
  EXPECT_EQ(c.limits.deviceBurst, 4);
  EXPECT_EQ(c.limits.addressBurst, 70);
  EXPECT_EQ(c.server.limits.headerTimeout.count(), 500);
  EXPECT_EQ(c.server.limits.bodyTimeout.count(), 700);
  EXPECT_EQ(c.server.maxConnections, 500u);
  EXPECT_EQ(c.server.maxConnectionsPerAddress, 0u);
}

TEST(Config, HelpAndVersion) {
  // Both work alone, without a certificate source.
  EXPECT_EQ(Parse({"--help"}).action, CommandLine::Action::Help);
  EXPECT_EQ(Parse({"--version"}).action, CommandLine::Action::Version);
  // Looks for each option together with its placeholder, so renaming either one in the usage text
  // fails here.
  for (const char* option :
       {"--self-signed DIR", "--device-rate N", "--device-burst N", "--address-burst N",
        "--max-connections N", "--connections-per-address N"})
    EXPECT_NE(UsageText().find(option), std::string::npos) << option;
}

TEST(Config, RefusesBadCommandLines) {
  // The rows cover no certificate source, half of a pair, two sources at once, a port above 65535,
  // trailing letters, an unknown option and a missing value. The rest are numbers below their
  // minimum or not whole. Apart from the rows about the certificate itself, each names a valid
  // source, so the error comes from the option under test.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"--cert", "c.pem"},
      {"--cert", "c", "--key", "k", "--self-signed", "d"},
      {"--self-signed", "d", "--port", "70000"},
      {"--self-signed", "d", "--port", "44x"},
      {"--self-signed", "d", "--top", "0"},
      {"--self-signed", "d", "--bogus", "1"},
      {"--self-signed"},
      {"--self-signed", "d", "--device-burst", "0"},
      {"--self-signed", "d", "--address-burst", "-1"},
      {"--self-signed", "d", "--device-burst", "2.5"},
      {"--self-signed", "d", "--max-connections", "0"},
      {"--self-signed", "d", "--connections-per-address", "-1"},
  };
  for (const auto& args : bad) {
    const CommandLine line = Parse(args);
    // Prints the arguments, as the loop gives no other sign of which row failed.
    EXPECT_EQ(line.action, CommandLine::Action::Error) << ::testing::PrintToString(args);
    // A refusal must also carry a message to show the user.
    EXPECT_FALSE(line.error.empty());
  }
}

}  // namespace
}  // namespace tessera::leaderboard
