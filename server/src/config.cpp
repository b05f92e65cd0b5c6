/*
 * Turns the argument list into a CommandLine by looking options up in one table of setters, which
 * check a value and write it into Config. ParseCommandLine puts the data directory's defaults in
 * first, walks the arguments as option and value pairs, then checks which settings may stand
 * together and picks the action. Number does the strict reading behind the numeric options and the
 * metrics port, so a bad value ends in an error and is not clipped to the range. No file or socket
 * is opened here: paths and addresses are only taken as text.
 */
#include "config.hpp"

#include <charconv>
#include <functional>
#include <map>

namespace tessera::leaderboard {

namespace {

// Both bounds are inclusive. None stands for every failure alike: empty text, a stray character,
// overflow of long long or a value out of range.
std::optional<long long> Number(const std::string& text, long long low, long long high) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use and still reports success, so the end has
  // to be compared as well: "80x" yields 80 with end at the x and is refused. It skips no leading
  // space and takes no plus sign, so " 80" and "+80" fail too.
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<MetricsAddress> ParseMetricsAddress(const std::string& text) {
  // The last colon splits off the port, since an IPv6 address has colons of its own: "[::1]:9100"
  // splits into "[::1]" and "9100".
  const std::size_t colon = text.rfind(':');
  // A colon at index 0 means an empty address; refusing it here also keeps the front() below from
  // reading an empty string.
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  std::string address = text.substr(0, colon);
  if (address.front() == '[') {
    // At least one character must stand between the brackets, so "[]:80" is refused. The brackets
    // are then cut off, and "[::1]" is stored as "::1".
    if (address.size() < 3 || address.back() != ']') return std::nullopt;
    address = address.substr(1, address.size() - 2);
  } else if (address.find(':') != std::string::npos) {
    // Without brackets an IPv6 address is ambiguous: "::1:9100" could be an address with a port or
    // one longer address, so it is refused.
    return std::nullopt;
  }
  const auto port = Number(text.substr(colon + 1), 0, 65535);
  if (!port) return std::nullopt;
  return MetricsAddress{std::move(address), static_cast<unsigned short>(*port)};
}

namespace {

using Setter = std::function<bool(Config&, const std::string&)>;

// A second tool on one command line is refused rather than one of them silently dropped.
Setter ToolInto(Config::Tool::Kind kind) {
  // The setter outlives this call inside the table, so it captures the kind by copy.
  return [=](Config& config, const std::string& text) {
    if (config.tool || text.empty()) return false;
    config.tool = Config::Tool{kind, text};
    return true;
  };
}

// Makes a setter for a number two steps into Config: group picks the options struct and member the
// field within it. The member is an auto parameter so that one template serves fields of different
// integer types. The cast to the field's type is unchecked, so low and high must lie within what
// that type holds; Number has applied them by then.
template <typename T>
Setter NumberInto(T Config::*group, auto member, long long low, long long high) {
  return [=](Config& config, const std::string& text) {
    const auto value = Number(text, low, high);
    // Returning before the assignment leaves the field at its earlier value.
    if (!value) return false;
    using Field = std::remove_reference_t<decltype((config.*group).*member)>;
    (config.*group).*member = static_cast<Field>(*value);
    return true;
  };
}

// Time limits run from 1 ms to 3,600,000 ms, which is one hour. Zero is refused, so a limit can't
// be switched off this way.
Setter Millis(std::chrono::milliseconds SessionLimits::*member) {
  return [=](Config& config, const std::string& text) {
    const auto value = Number(text, 1, 3'600'000);
    if (!value) return false;
    config.server.limits.*member = std::chrono::milliseconds(*value);
    return true;
  };
}

// The table is built once, on the first call, and shared afterwards. A setter returns false to
// refuse its value. The path and text setters assign first and test for emptiness afterwards,
// which is harmless only because ParseCommandLine stops with an error on false. An option given
// twice keeps its last value, except for the tools, which ToolInto refuses. A new option needs an
// entry here and a paragraph in UsageText.
const std::map<std::string, Setter>& Setters() {
  static const std::map<std::string, Setter> setters = {
      {"--listen", [](Config& c, const std::string& v) { return !(c.server.address = v).empty(); }},
      {"--port", NumberInto(&Config::server, &ServerOptions::port, 0, 65535)},
      {"--threads", NumberInto(&Config::server, &ServerOptions::threads, 0, 1024)},
      {"--workers", NumberInto(&Config::server, &ServerOptions::workers, 1, 4096)},
      {"--max-connections",
       NumberInto(&Config::server, &ServerOptions::maxConnections, 1, 10'000'000)},
      {"--connections-per-address",
       NumberInto(&Config::server, &ServerOptions::maxConnectionsPerAddress, 0, 10'000'000)},
      {"--cert", [](Config& c, const std::string& v) { return !(c.certificate = v)->empty(); }},
      {"--key", [](Config& c, const std::string& v) { return !(c.key = v)->empty(); }},
      {"--self-signed",
       [](Config& c, const std::string& v) { return !(c.selfSignedDir = v)->empty(); }},
      {"--db", [](Config& c, const std::string& v) { return !(c.database = v).empty(); }},
      {"--redis", [](Config& c, const std::string& v) { return !(c.redisUrl = v)->empty(); }},
      {"--id-key", [](Config& c, const std::string& v) { return !(c.idKeyFile = v).empty(); }},
      {"--top", NumberInto(&Config::rankings, &RankingsOptions::topCount, 1, 1000)},
      {"--top-cache-ms",
       [](Config& c, const std::string& v) {
         const auto value = Number(v, 0, 60'000);
         if (value) c.rankings.topCacheTtl = std::chrono::milliseconds(*value);
         return value.has_value();
       }},
      {"--device-rate", NumberInto(&Config::limits, &ClientLimits::devicePerMinute, 0, 1'000'000)},
      {"--device-burst", NumberInto(&Config::limits, &ClientLimits::deviceBurst, 1, 1'000'000)},
      {"--address-rate",
       NumberInto(&Config::limits, &ClientLimits::addressPerMinute, 0, 100'000'000)},
      {"--address-burst", NumberInto(&Config::limits, &ClientLimits::addressBurst, 1, 100'000'000)},
      {"--scores",
       [](Config& c, const std::string& v) {
         // The names come from PolicyName, so the accepted spelling can't drift from it. A policy
         // added to the enum must be added to this list too before it can be chosen.
         for (const ScorePolicy policy :
              {ScorePolicy::Verified, ScorePolicy::Proven, ScorePolicy::Open}) {
           // The comma operator stores the policy first and then returns true.
           if (v == PolicyName(policy)) return c.scores = policy, true;
         }
         return false;
       }},
      {"--min-move-tenths", NumberInto(&Config::pace, &PaceFloors::moveTenths, 0, 600)},
      {"--min-mean-move-tenths", NumberInto(&Config::pace, &PaceFloors::meanMoveTenths, 0, 600)},
      {"--ticket-hours",
       [](Config& c, const std::string& v) {
         const auto value = Number(v, 1, 24 * 366);
         // Hours become milliseconds in 64-bit arithmetic: 168 hours give 604,800,000. The longest
         // allowed, 8,784 hours, gives 31,622,400,000, which would overflow 32 bits.
         if (value) c.tickets.maxAgeMillis = *value * 3'600'000LL;
         return value.has_value();
       }},
      {"--ticket-rate", NumberInto(&Config::limits, &ClientLimits::ticketsPerMinute, 0, 1'000'000)},
      {"--ticket-burst", NumberInto(&Config::limits, &ClientLimits::ticketBurst, 1, 1'000'000)},
      {"--kept-per-address",
       NumberInto(&Config::limits, &ClientLimits::keptPerAddressPerDay, 0, 100'000'000)},
      {"--body-memory-mb",
       [](Config& c, const std::string& v) {
         const auto value = Number(v, 0, 1'000'000);
         // Shifting by 20 multiplies by 1,048,576, so 256 becomes 268,435,456 bytes. Zero stays
         // zero, which the usage text defines as no cap.
         if (value) c.server.bodyMemoryBytes = static_cast<std::size_t>(*value) << 20;
         return value.has_value();
       }},
      {"--check-replay",
       [](Config& c, const std::string& v) { return !(c.replayFile = v)->empty(); }},
      {"--claim",
       [](Config& c, const std::string& v) {
         // The upper bound is the largest int32_t, so the cast below can't change the value.
         const auto value = Number(v, 0, 2147483647);
         if (value) c.claim = static_cast<int32_t>(*value);
         return value.has_value();
       }},
      {"--metrics-listen",
       [](Config& c, const std::string& v) {
         return (c.metricsListen = ParseMetricsAddress(v)).has_value();
       }},
      {"--hide", ToolInto(Config::Tool::Kind::Hide)},
      {"--unhide", ToolInto(Config::Tool::Kind::Unhide)},
      {"--export-replay", ToolInto(Config::Tool::Kind::ExportReplay)},
      {"--backup", ToolInto(Config::Tool::Kind::Backup)},
      {"--header-timeout-ms", Millis(&SessionLimits::headerTimeout)},
      {"--body-timeout-ms", Millis(&SessionLimits::bodyTimeout)},
  };
  return setters;
}

}  // namespace

// The defaults quoted in this text are typed by hand, not read from the option structs, so a
// changed default has to be changed here as well. The raw string ends at the first closing
// parenthesis followed by a double quote, so the text must not contain that pair.
std::string UsageText() {
  return R"(Usage: tessera-leaderboard [options]
The Tessera leaderboard: HTTPS rankings today, this week and all time.

  --listen ADDR          IP address to listen on (default 127.0.0.1)
  --port N               TCP port (default 444). A port below 1024 needs privileges: run
                         as root, or give the binary the capability once with
                         sudo setcap cap_net_bind_service=+ep tessera-leaderboard;
                         without either, use a port above 1023 (e.g. --port 8444)
  --cert FILE --key FILE certificate chain and private key, PEM
  --self-signed DIR      make (once) and use a certificate for localhost and 127.0.0.1 in DIR
  --db FILE              SQLite database (default $XDG_DATA_HOME/tessera-leaderboard/leaderboard.db)
  --redis URL            use Redis instead: redis://[[user]:password@]host[:port][/db]
  --id-key FILE          secret for public ids, made on first start
                         (default $XDG_DATA_HOME/tessera-leaderboard/id-key; share it between nodes)
  --scores POLICY        proven (default): rank every game its replay proves; verified: only
                         a proven game played on a seed this server handed out (newGame), a
                         proven game without one kept and shown to its player only; open: rank
                         the reported number, for clients that send no replay
  --min-move-tenths N    a timed replay's quickest move, tenths of a second (default 2)
  --min-mean-move-tenths N
                         a timed replay's quickest game, tenths of a second a move (default 5)
  --ticket-hours N       how long a newGame ticket ranks its game (default 168)
  --ticket-rate N        newGame tickets per minute per device, 0 for no limit (default 6)
  --ticket-burst N       newGame tickets a device may take at once after a pause (default 10)
  --kept-per-address N   new games kept for audit per IP address and day, 0 for no cap
                         (default 1000); past it a game still ranks but is not kept
  --body-memory-mb N     memory all request bodies still being read may hold, 0 for no cap
                         (default 256); past it a request is answered 503 before its body
  --top N                length of each top list (default 50)
  --top-cache-ms N       how long a top list is reused, 0 for never (default 1000)
  --threads N            I/O threads, 0 for one per core (default 0)
  --workers N            threads that run requests against the store (default 64)
  --max-connections N    open connections at most; past it new ones wait until one closes
                         (default: the descriptor limit less 32 and one per worker)
  --connections-per-address N
                         open connections from one IP address at most, 0 for no cap;
                         past it a new one is closed at once (default 200)
  --device-rate N        requests per minute per device, 0 for no limit (default 30)
  --device-burst N       requests a device may make at once after a pause (default 10);
                         beyond them it gets --device-rate, and 429 when it asks faster
  --address-rate N       requests per minute per IP address, 0 for no limit (default 6000)
  --address-burst N      requests an IP address may make at once after a pause (default 200)
  --header-timeout-ms N  time allowed for a request header (default 10000)
  --body-timeout-ms N    time allowed for a request body (default 10000)
  --metrics-listen ADDR:PORT
                         serve Prometheus metrics at http://ADDR:PORT/metrics, plain HTTP
                         (e.g. 127.0.0.1:9464; default: no metrics)
  --check-replay FILE    play a kept replay (text, or zlib as stored) and print its moves,
                         score and verdict, then exit; --claim N checks it against a score

Operator's tools, run beside a serving server on the same --db or --redis, then exit:
  --hide PUBLIC_ID       take a player off every top list (nothing is deleted)
  --unhide PUBLIC_ID     show a hidden player again
  --export-replay PUBLIC_ID
                         write the player's kept game to standard output, as replay text
  --backup FILE          copy the SQLite database, as of one moment, to a new FILE while it
                         serves (SQLite's online backup; with --redis use Redis' own BGSAVE)

  --help                 show this text
  --version              show the version
)";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args,
                             const std::filesystem::path& dataDir) {
  CommandLine line;
  // Set before the loop so that --db and --id-key can replace them.
  line.config.database = dataDir / "leaderboard.db";
  line.config.idKeyFile = dataDir / "id-key";
  // Captures line by reference and returns a copy of it, so a failure also carries the settings
  // read so far.
  const auto fail = [&](std::string message) {
    line.action = CommandLine::Action::Error;
    line.error = std::move(message);
    return line;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Help and version end the parsing at once, so what follows them is not checked: "--help
    // --bogus" shows the help, while "--bogus --help" is an unknown option.
    if (arg == "--help" || arg == "-h") return line.action = CommandLine::Action::Help, line;
    if (arg == "--version") return line.action = CommandLine::Action::Version, line;
    const auto setter = Setters().find(arg);
    if (setter == Setters().end()) return fail("unknown option " + arg);
    // Every option left at this point takes exactly one value. The next argument is used whatever
    // it looks like, so "--db --port" names a database file "--port".
    if (i + 1 >= args.size()) return fail(arg + " needs a value");
    // The increment moves i onto the value, which is why the message below reads args[i] for it,
    // while arg still refers to the option.
    if (!setter->second(line.config, args[++i]))
      return fail("bad value for " + arg + ": " + args[i]);
  }
  const Config& config = line.config;
  // Checking a replay needs no certificate, so this is decided before the rules on serving below.
  if (config.replayFile) return line.action = CommandLine::Action::CheckReplay, line;
  if (config.claim) return fail("--claim goes with --check-replay");
  if (config.tool) {
    if (config.tool->kind == Config::Tool::Kind::Backup && config.redisUrl) {
      return fail("--backup copies a SQLite database; back Redis up with its own BGSAVE");
    }
    // Returns ahead of the certificate checks: a tool works on the store and does not serve, so it
    // runs without --cert or --self-signed.
    return line.action = CommandLine::Action::Tool, line;
  }
  // True when exactly one of the two is given. Past this point a certificate implies a key, so the
  // checks below look at the certificate alone.
  if (config.certificate.has_value() != config.key.has_value()) {
    return fail("--cert and --key go together");
  }
  if (config.certificate && config.selfSignedDir) {
    return fail("give either --cert and --key or --self-signed, not both");
  }
  if (!config.certificate && !config.selfSignedDir) {
    return fail("no certificate: give --cert FILE --key FILE, or --self-signed DIR for local play");
  }
  // The action is still Run, its initial value, and exactly one source of the certificate is set.
  return line;
}

}  // namespace tessera::leaderboard
