// The metrics' text: names, labels and histogram lines as Prometheus reads them, and the
// --metrics-listen address.
#include <gtest/gtest.h>

#include "config.hpp"
#include "metrics.hpp"

namespace tessera::leaderboard {
namespace {

// Matches a whole line: with a newline on both sides, a count of 3 is not found in 30. The text's
// very first line has no newline before it and so never matches.
bool Has(const std::string& text, const std::string& line) {
  return text.find("\n" + line + "\n") != std::string::npos;
}

TEST(Metrics, RequestsAreCountedByRouteAndStatusWithCumulativeBuckets) {
  Metrics metrics;
  // Only the routes listed here get a label of their own. Other paths are counted together as
  // "other", so made-up paths cannot add series without end.
  metrics.LabelRoutes({"/api/leaderboards/getTop", "/"});
  // The last argument is in microseconds: 300, 3000 and 100 add up to the 0.0034 seconds expected
  // of the sum.
  metrics.Request("/api/leaderboards/getTop", 200, 300);
  metrics.Request("/api/leaderboards/getTop", 200, 3000);
  metrics.Request("/api/leaderboards/getTop", 429, 100);
  metrics.Request("/no/such/path", 404, 50);
  metrics.RateLimited("/api/leaderboards/getTop");
  const std::string text = metrics.Render();
  const std::string route = R"(route="/api/leaderboards/getTop")";
  EXPECT_TRUE(Has(text, "tessera_http_requests_total{" + route + R"(,status="200"} 2)")) << text;
  EXPECT_TRUE(Has(text, "tessera_http_requests_total{" + route + R"(,status="429"} 1)"));
  EXPECT_TRUE(Has(text, R"(tessera_http_requests_total{route="other",status="404"} 1)"));
  // Buckets are cumulative: 300 and 100 fall within 0.0005 s, which gives 2, and the 3000 joins
  // them at 0.005 s, which gives 3.
  EXPECT_TRUE(
      Has(text, "tessera_http_request_duration_seconds_bucket{" + route + R"(,le="0.0005"} 2)"));
  EXPECT_TRUE(
      Has(text, "tessera_http_request_duration_seconds_bucket{" + route + R"(,le="0.005"} 3)"));
  EXPECT_TRUE(
      Has(text, "tessera_http_request_duration_seconds_bucket{" + route + R"(,le="+Inf"} 3)"));
  EXPECT_TRUE(Has(text, "tessera_http_request_duration_seconds_count{" + route + "} 3"));
  EXPECT_TRUE(Has(text, "tessera_http_request_duration_seconds_sum{" + route + "} 0.0034"));
  EXPECT_TRUE(Has(text, "tessera_rate_limited_requests_total{" + route + "} 1"));
  EXPECT_TRUE(Has(text, "# TYPE tessera_http_request_duration_seconds histogram"));
}

TEST(Metrics, ReplayChecksAreCountedByVerdictAndStoreCallsByOperation) {
  Metrics metrics;
  // The flag says whether the replay was really played. Two of the three were, yet all three count
  // under their verdict and in the durations.
  metrics.ReplayChecked(ReplayVerdict::Proven, true, 8);
  metrics.ReplayChecked(ReplayVerdict::Proven, false, 1);
  metrics.ReplayChecked(ReplayVerdict::IllegalMove, true, 9);
  metrics.StoreCalled(StoreCall::Record, 400, false);
  // A failed call counts twice over: as a timed call, making 2, and as an error, making 1.
  metrics.StoreCalled(StoreCall::Record, 400, true);
  // The number of open connections is asked of this callback and not tallied by Metrics.
  metrics.CountConnectionsWith([] { return std::size_t{7}; });
  const std::string text = metrics.Render();
  EXPECT_TRUE(Has(text, R"(tessera_replay_checks_total{verdict="proven"} 2)")) << text;
  EXPECT_TRUE(Has(text, R"(tessera_replay_checks_total{verdict="illegal-move"} 1)"));
  // A verdict that has not occurred still has its line, at 0.
  EXPECT_TRUE(Has(text, R"(tessera_replay_checks_total{verdict="below-claim"} 0)"));
  EXPECT_TRUE(Has(text, "tessera_replay_checks_played_total 2"));
  EXPECT_TRUE(Has(text, "tessera_replay_check_duration_seconds_count 3"));
  EXPECT_TRUE(Has(text, R"(tessera_store_call_duration_seconds_count{operation="record"} 2)"));
  EXPECT_TRUE(Has(text, R"(tessera_store_errors_total{operation="record"} 1)"));
  EXPECT_TRUE(Has(text, "tessera_open_connections 7"));
}

TEST(Metrics, TheListenAddressIsAnAddressAndAPort) {
  struct Case {
    std::string text;
    // Empty where the text must be refused; the port is then not compared.
    std::optional<std::string> address;
    unsigned short port;
  };
  // An IPv6 address needs brackets, which are stripped from the result, because its own colons
  // would hide where the port begins. Port 0 is accepted, while 70000 is past the 65535 a port can
  // hold.
  const Case cases[] = {
      {"127.0.0.1:9464", "127.0.0.1", 9464},
      {"[::1]:9100", "::1", 9100},
      {"0.0.0.0:0", "0.0.0.0", 0},
      {"127.0.0.1", std::nullopt, 0},
      {"::1:9100", std::nullopt, 0},
      {":9100", std::nullopt, 0},
      {"127.0.0.1:70000", std::nullopt, 0},
      {"127.0.0.1:port", std::nullopt, 0},
      {"[]:80", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseMetricsAddress(c.text);
    // Stops the test on a mismatch, so both optionals are known to be filled when they are read
    // below.
    ASSERT_EQ(parsed.has_value(), c.address.has_value()) << c.text;
    if (!parsed) continue;
    EXPECT_EQ(parsed->address, *c.address) << c.text;
    EXPECT_EQ(parsed->port, c.port) << c.text;
  }
}

}  // namespace
}  // namespace tessera::leaderboard
