/*
 * Keeps the server's counts in atomics and writes them out as text on request. Each recording
 * method finds its slot by route, verdict or store call and increments it, and a duration goes
 * into one histogram bucket. Render walks the same slots and adds the buckets up as it goes, so
 * the work of cumulative totals falls on the reader and not on the request being timed. Enum
 * values serve as array indexes, which ties the tables here to the order of those enums. Routes
 * must be labelled before requests are counted, because that step rebuilds the list the other
 * methods read without a lock.
 */
#include "metrics.hpp"

#include <cstdio>

namespace tessera::leaderboard {

namespace {

constexpr unsigned kFirstStatus = 100;
// Covers statuses 100 to 599, each stored at its value less 100: a 404 is at index 304.
constexpr unsigned kStatuses = 500;

const std::vector<double> kRequestBounds = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05,
                                            0.1,    0.25,  0.5,    1,     2.5,  5,     10};
const std::vector<double> kReplayBounds = {0.00001, 0.000025, 0.00005, 0.0001, 0.00025,
                                           0.0005,  0.001,    0.0025,  0.005,  0.01};
const std::vector<double> kStoreBounds = {0.0001, 0.00025, 0.0005, 0.001, 0.0025, 0.005,
                                          0.01,   0.025,   0.05,   0.1,   0.25,   1};

// Indexed by the value of StoreCall, so the order must match that enum: Kept is 3 and finds
// "kept". A call added there needs a name here and a higher kStoreCalls.
constexpr std::array<std::string_view, kStoreCalls> kStoreCallNames = {
    "record", "top", "rename", "kept", "hide", "healthy", "holds_players"};

// Render lists verdicts from this table, so one missing here would be counted but never shown. Its
// values also index verdicts_, whose size, kVerdicts, has to grow with it.
constexpr std::array<ReplayVerdict, 8> kAllVerdicts = {
    ReplayVerdict::Proven,       ReplayVerdict::Malformed, ReplayVerdict::UnknownVersion,
    ReplayVerdict::BoardSize,    ReplayVerdict::TooLarge,  ReplayVerdict::IllegalMove,
    ReplayVerdict::DealMismatch, ReplayVerdict::BelowClaim};

// Nine significant digits without trailing zeros: 0.0005 stays 0.0005, 0.00001 becomes 1e-05 and 3
// prints as 3.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// Route paths are the router's own, so they hold nothing a label value must escape but these.
std::string LabelValue(std::string_view value) {
  std::string out;
  for (const char c : value) {
    if (c == '\\' || c == '"') out += '\\';
    // A raw line break would end the sample line in the middle of its label, so it is written as a
    // backslash and an n.
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out;
}

void Header(std::string& out, std::string_view name, std::string_view type, std::string_view help) {
  out.append("# HELP ").append(name).append(" ").append(help).append("\n");
  out.append("# TYPE ").append(name).append(" ").append(type).append("\n");
}

void Sample(std::string& out, std::string_view name, std::string_view labels, double value) {
  out.append(name);
  if (!labels.empty()) out.append("{").append(labels).append("}");
  out.append(" ").append(Number(value)).append("\n");
}

// Relaxed order is enough, here and in Add: each counter stands alone, and no other data is
// published through it.
uint64_t Read(const std::atomic<uint64_t>& counter) {
  return counter.load(std::memory_order_relaxed);
}

void Add(std::atomic<uint64_t>& counter, uint64_t n = 1) {
  counter.fetch_add(n, std::memory_order_relaxed);
}

}  // namespace

// One counter more than there are bounds, the last for durations above them all. make_unique
// starts them at zero.
Histogram::Histogram(std::vector<double> bounds)
    : bounds_(std::move(bounds)),
      counts_(std::make_unique<std::atomic<uint64_t>[]>(bounds_.size() + 1)) {}

// A bound belongs to its own bucket. With kRequestBounds, 2500 micros is 0.0025 s and lands at
// index 2, 3000 micros at index 3, and 12 seconds passes all 14 bounds to land at index 14.
void Histogram::Observe(int64_t micros) {
  const double seconds = static_cast<double>(micros) / 1e6;
  std::size_t bucket = 0;
  while (bucket < bounds_.size() && seconds > bounds_[bucket]) ++bucket;
  Add(counts_[bucket]);
  Add(count_);
  // A negative duration adds nothing, as casting it to unsigned would make the sum jump by a huge
  // amount.
  Add(sumMicros_, static_cast<uint64_t>(std::max<int64_t>(0, micros)));
}

void Histogram::Render(std::string& out, std::string_view name, std::string_view labels) const {
  const std::string bucket = std::string(name) + "_bucket";
  uint64_t cumulative = 0;
  for (std::size_t i = 0; i <= bounds_.size(); ++i) {
    // The format wants each bucket to include those below it: stored counts of 3, 0 and 2 are
    // written as 3, 3 and 5.
    cumulative += Read(counts_[i]);
    const std::string le = i < bounds_.size() ? Number(bounds_[i]) : "+Inf";
    Sample(out, bucket, std::string(labels) + "le=\"" + le + "\"", static_cast<double>(cumulative));
  }
  std::string plain(labels);
  // Labels arrive ending in a comma so that le can follow them; _sum and _count have no le, so
  // route="other", becomes route="other".
  if (!plain.empty()) plain.pop_back();  // the trailing comma
  Sample(out, std::string(name) + "_sum", plain, static_cast<double>(Read(sumMicros_)) / 1e6);
  Sample(out, std::string(name) + "_count", plain, static_cast<double>(Read(count_)));
}

// Held through a pointer in routes_, because the atomics inside can be neither copied nor moved
// when the vector grows.
struct Metrics::Route {
  explicit Route(std::string path) : name(std::move(path)), latency(kRequestBounds) {}
  std::string name;
  std::array<std::atomic<uint64_t>, kStatuses> statuses{};
  std::atomic<uint64_t> limited{0};
  Histogram latency;
};

Metrics::Metrics() : replayTime_(kReplayBounds) {
  // Gives RouteIndex its fallback even before LabelRoutes is called.
  routes_.push_back(std::make_unique<Route>("other"));
  for (int i = 0; i < kStoreCalls; ++i)
    storeTime_.push_back(std::make_unique<Histogram>(kStoreBounds));
}

void Metrics::LabelRoutes(const std::vector<std::string>& paths) {
  // Drops the old routes together with their counts, and frees objects another thread could be
  // using, hence the need to call this before serving.
  routes_.clear();
  for (const std::string& path : paths) routes_.push_back(std::make_unique<Route>(path));
  routes_.push_back(std::make_unique<Route>("other"));
}

// Defined here, where Route is complete; the header only declares it, and the unique_ptrs need the
// whole type to delete it.
Metrics::~Metrics() = default;

// Exact match over all but the last entry, which is "other" and takes what matches nothing.
// Unknown paths therefore cannot add new series.
std::size_t Metrics::RouteIndex(std::string_view path) const {
  const std::size_t other = routes_.size() - 1;
  for (std::size_t i = 0; i < other; ++i) {
    if (routes_[i]->name == path) return i;
  }
  return other;
}

// A status outside the counted range is left out of the totals, but its time still enters the
// route's latency.
void Metrics::Request(std::string_view path, unsigned status, int64_t micros) {
  Route& route = *routes_[RouteIndex(path)];
  if (status >= kFirstStatus && status < kFirstStatus + kStatuses)
    Add(route.statuses[status - kFirstStatus]);
  route.latency.Observe(micros);
}

void Metrics::ReplayChecked(ReplayVerdict verdict, bool played, int64_t micros) {
  Add(verdicts_[static_cast<std::size_t>(verdict)]);
  Add(replayPlayed_[played ? 1 : 0]);
  replayTime_.Observe(micros);
}

// Failed calls are timed too, so the histogram's count includes the errors counted beside it.
void Metrics::StoreCalled(StoreCall call, int64_t micros, bool failed) {
  storeTime_[static_cast<std::size_t>(call)]->Observe(micros);
  if (failed) Add(storeErrors_[static_cast<std::size_t>(call)]);
}

void Metrics::RateLimited(std::string_view path) { Add(routes_[RouteIndex(path)]->limited); }

std::string Metrics::Render() const {
  std::string out;
  Header(out, "tessera_build_info", "gauge", "The server's version.");
  Sample(out, "tessera_build_info", "version=\"" TESSERA_LEADERBOARD_VERSION "\"", 1);

  Header(out, "tessera_http_requests_total", "counter", "Requests answered, by route and status.");
  for (const auto& route : routes_) {
    for (unsigned i = 0; i < kStatuses; ++i) {
      const uint64_t n = Read(route->statuses[i]);
      // Leaves out statuses a route has never answered with, which would otherwise cost 500 lines
      // for each route.
      if (n == 0) continue;
      Sample(out, "tessera_http_requests_total",
             "route=\"" + LabelValue(route->name) + "\",status=\"" +
                 std::to_string(kFirstStatus + i) + "\"",
             static_cast<double>(n));
    }
  }
  Header(out, "tessera_http_request_duration_seconds", "histogram",
         "Time from a request's complete header to its written reply.");
  for (const auto& route : routes_) {
    route->latency.Render(out, "tessera_http_request_duration_seconds",
                          "route=\"" + LabelValue(route->name) + "\",");
  }
  Header(out, "tessera_rate_limited_requests_total", "counter",
         "Requests refused with 429 for their client's rate, by route.");
  for (const auto& route : routes_) {
    Sample(out, "tessera_rate_limited_requests_total", "route=\"" + LabelValue(route->name) + "\"",
           static_cast<double>(Read(route->limited)));
  }

  Header(out, "tessera_replay_checks_total", "counter",
         "Reported games checked, by verdict: proven, or the reason for the refusal.");
  for (const ReplayVerdict verdict : kAllVerdicts) {
    Sample(out, "tessera_replay_checks_total",
           "verdict=\"" + std::string(VerdictName(verdict)) + "\"",
           static_cast<double>(Read(verdicts_[static_cast<std::size_t>(verdict)])));
  }
  Header(out, "tessera_replay_checks_played_total", "counter",
         "Reported games played move by move rather than known by their hash.");
  Sample(out, "tessera_replay_checks_played_total", "",
         static_cast<double>(Read(replayPlayed_[1])));
  Header(out, "tessera_replay_check_duration_seconds", "histogram",
         "Time to check a reported game.");
  replayTime_.Render(out, "tessera_replay_check_duration_seconds", "");

  Header(out, "tessera_store_call_duration_seconds", "histogram",
         "Time of each call to the store, by operation.");
  for (int i = 0; i < kStoreCalls; ++i) {
    storeTime_[static_cast<std::size_t>(i)]->Render(
        out, "tessera_store_call_duration_seconds",
        "operation=\"" + std::string(kStoreCallNames[static_cast<std::size_t>(i)]) + "\",");
  }
  Header(out, "tessera_store_errors_total", "counter", "Store calls that failed, by operation.");
  for (int i = 0; i < kStoreCalls; ++i) {
    Sample(out, "tessera_store_errors_total",
           "operation=\"" + std::string(kStoreCallNames[static_cast<std::size_t>(i)]) + "\"",
           static_cast<double>(Read(storeErrors_[static_cast<std::size_t>(i)])));
  }

  Header(out, "tessera_open_connections", "gauge", "Client connections open now.");
  // Reads 0 until CountConnectionsWith has supplied a source.
  Sample(out, "tessera_open_connections", "",
         openConnections_ ? static_cast<double>(openConnections_()) : 0);
  return out;
}

}  // namespace tessera::leaderboard
