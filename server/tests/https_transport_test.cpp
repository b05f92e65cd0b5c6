// The HTTP and TLS side over real connections: time-outs, keep-alive, rate limits,
// certificates, the listening port, store failures and the graceful shutdown.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <sstream>

#include "config.hpp"
#include "test_server.hpp"
#include "tls.hpp"

namespace tessera::leaderboard::testing {
namespace {

using namespace std::chrono_literals;

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Ends after a header line, not after the blank line, so that each test can add its own headers
// and must close the header itself.
const std::string kRequestHead =
    "POST /api/leaderboards/getTop HTTP/1.1\r\nHost: 127.0.0.1\r\n"
    "Content-Type: application/x-www-form-urlencoded\r\n";

// Whether a TLS 1.2 client offering only `suite` gets through the handshake. The client's own
// security level is lowered so that what refuses a weak suite is the server.
bool Tls12HandshakeSucceeds(const std::filesystem::path& caFile, unsigned short port,
                            const std::string& suite) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return false;
  }
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());
  // Both bounds pin TLS 1.2. The cipher list does not govern TLS 1.3 suites, so a 1.3 handshake
  // would succeed whatever suite was named.
  SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
  SSL_CTX_set_max_proto_version(context, TLS1_2_VERSION);
  // The call fails when the local library knows no such suite; the handshake is then skipped and
  // the answer is false.
  const bool offered = SSL_CTX_set_cipher_list(context, (suite + ":@SECLEVEL=0").c_str()) == 1;
  SSL_CTX_load_verify_locations(context, caFile.c_str(), nullptr);
  // The server's certificate must verify against caFile too, so a true result means more than an
  // agreed suite.
  SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
  SSL* ssl = SSL_new(context);
  // SSL_set_fd leaves the socket's ownership with the caller: SSL_free does not close it, hence
  // the close at the end.
  SSL_set_fd(ssl, fd);
  const bool connected = offered && SSL_connect(ssl) == 1;
  SSL_free(ssl);
  SSL_CTX_free(context);
  ::close(fd);
  return connected;
}

// Cuts both waits to 300 ms so that a test can sit through a time-out.
void ShortTimeouts(Config& config) {
  config.server.limits.headerTimeout = 300ms;
  config.server.limits.bodyTimeout = 300ms;
}

TEST(Transport, SlowHeaderGets408AndTheServerStaysUp) {
  TestServer server(Backend::Sqlite, ShortTimeouts);
  RawTlsConnection slow(server.CaFile(), server.Port());
  // The blank line that ends a header never comes, so the header time-out is what must answer.
  slow.Send("POST /api/leaderboards/getTop HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  const std::string response = slow.ReadUntilClosed(kPatienceMs);
  EXPECT_EQ(StatusOf(response), 408) << response;
  EXPECT_EQ(server.Client()->Get("/healthz").status, 200);
}

TEST(Transport, SlowBodyGets408) {
  TestServer server(Backend::Sqlite, ShortTimeouts);
  RawTlsConnection slow(server.CaFile(), server.Port());
  // Announces 40 bytes and sends 14. The header is complete, so it is the wait for the other 26
  // that runs out.
  slow.Send(kRequestHead + "Content-Length: 40\r\n\r\ndevice_id=slow");
  const std::string response = slow.ReadUntilClosed(kPatienceMs);
  EXPECT_EQ(StatusOf(response), 408) << response;
  EXPECT_EQ(server.Client()->GetTop("slow", 1).Json()["posAllTime"], 1);
}

TEST(Transport, IdleConnectionIsClosedWithoutAReply) {
  TestServer server(Backend::Sqlite, ShortTimeouts);
  RawTlsConnection idle(server.CaFile(), server.Port());
  // Nothing is sent after the handshake, so there is no request to answer: the server closes
  // without the 408 that a half-sent header gets.
  EXPECT_EQ(idle.ReadUntilClosed(kPatienceMs), "");
}

TEST(Transport, MalformedRequestLineGets400) {
  TestServer server(Backend::Sqlite);
  RawTlsConnection broken(server.CaFile(), server.Port());
  // The control byte cannot stand in a method name, which makes the request line unreadable. The
  // space after \x01 also ends the hex escape.
  broken.Send("POST\x01 /api HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(StatusOf(broken.ReadUntilClosed(kPatienceMs)), 400);
}

TEST(Transport, OversizedDeclaredBodyGets413BeforeItIsSent) {
  TestServer server(Backend::Sqlite);
  RawTlsConnection big(server.CaFile(), server.Port());
  // One byte over the limit is announced and none is sent, so the 413 can only come from the
  // header.
  big.Send(kRequestHead + "Content-Length: " + std::to_string(kMaxGetTopBodyBytes + 1) +
           "\r\nExpect: 100-continue\r\n\r\n");
  EXPECT_EQ(StatusOf(big.ReadUntilClosed(kPatienceMs)), 413);
}

// An address past its rate is answered from the header: the body it announces is never waited
// for.
TEST(Transport, AnAddressPastItsRateIsRefusedBeforeItsBody) {
  TestServer server(Backend::Sqlite, [](Config& config) {
    config.limits.addressPerMinute = 1;
    config.limits.addressBurst = 1;
  });
  // Spends the address's only token. The next request comes over a new connection and names no
  // device, so the refusal hangs on the address alone.
  ASSERT_EQ(server.Client()->GetTop("first", 1).status, 200);
  RawTlsConnection eager(server.CaFile(), server.Port());
  eager.Send(kRequestHead + "Content-Length: 60000\r\nExpect: 100-continue\r\n\r\n");
  EXPECT_EQ(StatusOf(eager.ReadUntilClosed(kPatienceMs)), 429);
}

// Bodies still arriving hold the server's body memory: past its cap the next is refused with a
// 503 from its header, and a finished body gives its share back.
TEST(Transport, UnfinishedBodiesShareOneCap) {
  // The body below is 50,031 bytes: one fits under the 70,000 cap, two would need 100,062. The
  // share is taken by the announced length, since only 100 bytes of the slow body have been sent
  // when the next one is refused.
  TestServer server(Backend::Sqlite,
                    [](Config& config) { config.server.bodyMemoryBytes = 70'000; });
  const std::string body = "device_id=slow&bestscore=1&pad=" + std::string(50'000, 'x');
  RawTlsConnection slow(server.CaFile(), server.Port());
  slow.Send(kRequestHead + "Connection: close\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\n\r\n" + body.substr(0, 100));
  // The slow body's header may still be on its way when a next one comes: ask until it holds.
  std::string refusedStatus;
  // A next request that is not refused is dropped at the end of its turn, when its connection goes
  // out of scope, and another is tried, up to 50 times.
  for (int attempt = 0; attempt < 50 && refusedStatus.empty(); ++attempt) {
    RawTlsConnection next(server.CaFile(), server.Port());
    next.Send(kRequestHead + "Content-Length: " + std::to_string(body.size()) +
              "\r\nExpect: 100-continue\r\n\r\n");
    const std::string reply = next.ReadUntil("\r\n\r\n", kPatienceMs);
    if (StatusOf(reply) == 503) refusedStatus = "503";
  }
  EXPECT_EQ(refusedStatus, "503");
  // The remaining 49,931 bytes complete the body, after which its share is free again for the
  // request from "after".
  slow.Send(body.substr(100));
  EXPECT_LT(StatusOf(slow.ReadUntilClosed(kPatienceMs)), 500) << "the slow body is served";
  EXPECT_EQ(server.Client()->GetTop("after", 1).status, 200);
}

TEST(Transport, AnsweredContinueLetsTheBodyFollow) {
  TestServer server(Backend::Sqlite);
  RawTlsConnection polite(server.CaFile(), server.Port());
  const std::string body = "device_id=polite&bestscore=3";
  polite.Send(kRequestHead + "Connection: close\r\nExpect: 100-continue\r\nContent-Length: " +
              std::to_string(body.size()) + "\r\n\r\n");
  // The interim 100 reply ends at its blank line, and only then is the body sent. StatusOf reads
  // the first status line, the 100, so the final 200 is looked for in the text instead.
  std::string response = polite.ReadUntil("\r\n\r\n", kPatienceMs);
  polite.Send(body);
  response += polite.ReadUntilClosed(kPatienceMs);
  EXPECT_EQ(StatusOf(response), 100) << response;
  EXPECT_NE(response.find("HTTP/1.1 200 OK"), std::string::npos) << response;
}

TEST(Transport, KeepAliveServesManyRequestsOnOneConnection) {
  TestServer server(Backend::Sqlite);
  const auto client = server.Client();
  // newConnections counts the connections opened for that one request: 1 for the first, then 0 as
  // long as the server keeps the connection open.
  EXPECT_EQ(client->GetTop("kept", 1).newConnections, 1);
  for (int i = 0; i < 3; ++i) {
    const HttpResult again = client->GetTop("kept", 2 + i);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.newConnections, 0);
  }
}

TEST(Transport, DeviceRateLimitAnswers429ForThatDeviceOnly) {
  TestServer server(Backend::Sqlite, [](Config& config) {
    // The burst of 2 is shared between routes: getTop and the name change take one token each, so
    // the third request is refused.
    config.limits.devicePerMinute = 1;
    config.limits.deviceBurst = 2;
  });
  const auto client = server.Client();
  EXPECT_EQ(client->GetTop("eager", 1).status, 200);
  EXPECT_EQ(client->UpdateName("eager", "Eager").status, 200);
  const HttpResult limited = client->GetTop("eager", 5);
  EXPECT_EQ(limited.status, 429);
  EXPECT_EQ(limited.Json()["code"], 3);
  EXPECT_EQ(client->GetTop("calm", 1).status, 200);
  // Both devices stand at 1. Had the refused 5 been kept, "eager" would lead and "calm" would be
  // second.
  EXPECT_EQ(client->GetTop("calm", 0).Json()["posAllTime"], 1) << "the refused 5 was not kept";
}

// The burst given on the command line is what a device gets before its first 429, whatever the
// default: --help says what the server does.
TEST(Transport, DeviceBurstFromTheCommandLineIsWhatADeviceMayAskAtOnce) {
  for (const int burst : {1, 4, 12}) {
    // The limits pass through the real parser. Only the two of them are copied into the test
    // server's settings, so the paths given here are never used by it.
    const CommandLine line = ParseCommandLine(
        {"--self-signed", "/tls", "--device-rate", "1", "--device-burst", std::to_string(burst)},
        "/data");
    ASSERT_EQ(line.action, CommandLine::Action::Run) << line.error;
    TestServer server(Backend::Sqlite, [&](Config& config) {
      config.limits.devicePerMinute = line.config.limits.devicePerMinute;
      config.limits.deviceBurst = line.config.limits.deviceBurst;
    });
    const auto client = server.Client();
    // With a burst of 4, requests 0 to 3 are answered and the fifth gets the 429.
    for (int i = 0; i < burst; ++i)
      EXPECT_EQ(client->GetTop("keen", i).status, 200) << burst << " #" << i;
    const HttpResult refused = client->GetTop("keen", burst);
    EXPECT_EQ(refused.status, 429) << burst;
    EXPECT_EQ(refused.Json()["code"], 3);
  }
}

TEST(Transport, AddressRateLimitAnswers429) {
  TestServer server(Backend::Sqlite, [](Config& config) {
    config.limits.addressPerMinute = 1;
    // Each request names a different device, so no device limit can be what refuses the fourth.
    // The health check is still answered afterwards: it does not count against the address.
    config.limits.addressBurst = 3;
  });
  const auto client = server.Client();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(client->GetTop(std::string("d").append(std::to_string(i)), 1).status, 200);
  EXPECT_EQ(client->GetTop("d9", 1).status, 429);
  EXPECT_EQ(client->Get("/healthz").status, 200);
}

TEST(Transport, SelfSignedCertificateVerifiesForLocalhostAndIsReused) {
  TestServer server(Backend::Sqlite);
  const auto client = server.Client();
  client->UseHostName(true);
  EXPECT_EQ(client->Get("/healthz").status, 200);
  const std::string first = ReadFile(server.CaFile());
  // The private key must be readable and writable by its owner and by nobody else, mode 0600
  // exactly.
  EXPECT_EQ(std::filesystem::status(server.Dir() / "tls" / "key.pem").permissions() &
                std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The restart uses the same directory and must find the certificate there. A new one would break
  // clients that already trust the first.
  server.Stop();
  server.Start();
  EXPECT_EQ(ReadFile(server.CaFile()), first);
  EXPECT_EQ(server.Client()->Get("/healthz").status, 200);
}

TEST(Transport, Tls12TakesOnlyForwardSecretAeadSuites) {
  TestServer server(Backend::Sqlite);
  // All the suites use ECDHE and ECDSA, so neither the key exchange nor the certificate's key type
  // explains a refusal. What differs is the cipher: GCM and ChaCha20-Poly1305 are AEAD, the
  // refused ones are CBC with an HMAC.
  const struct {
    const char* suite;
    bool accepted;
  } cases[] = {
      {"ECDHE-ECDSA-AES128-GCM-SHA256", true}, {"ECDHE-ECDSA-AES256-GCM-SHA384", true},
      {"ECDHE-ECDSA-CHACHA20-POLY1305", true}, {"ECDHE-ECDSA-AES128-SHA", false},
      {"ECDHE-ECDSA-AES256-SHA", false},       {"ECDHE-ECDSA-AES128-SHA256", false},
      {"ECDHE-ECDSA-AES256-SHA384", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tls12HandshakeSucceeds(server.CaFile(), server.Port(), c.suite), c.accepted)
        << c.suite;
  }
  EXPECT_EQ(server.Client()->Get("/healthz").status, 200) << "TLS 1.3 as before";
}

TEST(Transport, PastTheConnectionCapANewClientWaitsUntilOneCloses) {
  TestServer server(Backend::Sqlite, [](Config& config) {
    config.server.maxConnections = 3;
    // Zero turns the cap per address off. All the connections here come from one address, and that
    // cap could otherwise close them before the total of 3 matters.
    config.server.maxConnectionsPerAddress = 0;
  });
  std::vector<IdleConnection> idle;
  for (int i = 0; i < 3; ++i) idle.emplace_back(server.Port());
  // The request blocks until a slot is free, so it needs its own thread. Without launch::async it
  // might be deferred, and wait_for would then not report a timeout.
  auto waiting =
      std::async(std::launch::async, [&] { return server.Client()->GetTop("patient", 4); });
  EXPECT_EQ(waiting.wait_for(500ms), std::future_status::timeout) << "served past the cap";
  idle.pop_back();
  const HttpResult served = waiting.get();
  EXPECT_EQ(served.status, 200) << served.error;
  EXPECT_FALSE(idle.front().ClosedByServer(0)) << "the open ones are kept";
}

TEST(Transport, PastItsCapAnAddressIsClosedAtOnceAndOthersAreServed) {
  TestServer server(Backend::Sqlite,
                    [](Config& config) { config.server.maxConnectionsPerAddress = 2; });
  std::vector<IdleConnection> idle;
  for (int i = 0; i < 2; ++i) idle.emplace_back(server.Port());
  IdleConnection third(server.Port());
  EXPECT_TRUE(third.ClosedByServer(kPatienceMs));
  // A second loopback address stands for another client, which has a count of its own.
  IdleConnection elsewhere(server.Port(), "127.0.0.2");
  EXPECT_FALSE(elsewhere.ClosedByServer(300));
  // Status 0 means no HTTP reply at all: the connection is closed before a request is answered.
  EXPECT_EQ(server.Client()->Get("/healthz").status, 0) << "a third from the same address";
  idle.pop_back();
  // The server frees the slot once it sees the close, a moment after it is made.
  long status = 0;
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
       status != 200 && std::chrono::steady_clock::now() < until;) {
    status = server.Client()->Get("/healthz").status;
    if (status != 200) std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(status, 200);
}

TEST(Transport, CertificateAndKeyFilesAreServed) {
  TempDir other;
  const TlsFiles files = EnsureSelfSigned(other.Path());
  TestServer server(Backend::Sqlite, [&](Config& config) {
    // Without a self-signed directory the server has to use the two files, and the last check
    // confirms that it made no tls directory of its own.
    config.selfSignedDir.reset();
    config.certificate = files.certificate;
    config.key = files.key;
  });
  HttpsClient client(files.certificate, server.Port());
  EXPECT_EQ(client.Get("/healthz").status, 200);
  EXPECT_FALSE(std::filesystem::exists(server.Dir() / "tls"));
}

TEST(Transport, TakenPortIsAClearError) {
  TestServer first(Backend::Sqlite);
  TempDir dir;
  Config config = first.Settings();
  config.server.port = first.Port();
  // The second server gets its own database, so the taken port is the only thing the two contend
  // for.
  config.database = dir.Path() / "second.db";
  const ManualClock clock(kWednesdayNoon);
  try {
    // The port is bound in the constructor, so the error surfaces here without the server being
    // run.
    App second(config, clock);
    FAIL() << "a second server bound the same port";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what())
                  .find("cannot listen on 127.0.0.1 port " + std::to_string(first.Port())),
              std::string::npos)
        << error.what();
  }
}

TEST(Transport, ShutdownLetsTheRequestInFlightFinish) {
  TestServer server(Backend::Sqlite);
  RawTlsConnection inFlight(server.CaFile(), server.Port());
  const std::string body = "device_id=last-one&bestscore=77";
  // The server's 100 Continue says it has read the header: the request is in flight.
  inFlight.Send(kRequestHead + "Expect: 100-continue\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\n\r\n");
  ASSERT_EQ(StatusOf(inFlight.ReadUntil("\r\n\r\n", kPatienceMs)), 100);
  const unsigned short port = server.Port();
  // Stop waits for the request in flight, whose body this thread has yet to send, so calling it
  // here directly would leave each waiting for the other.
  std::thread stopper([&] { server.Stop(); });
  // A refused connection says the shutdown has begun; the body comes only after it.
  for (bool refused = false; !refused;) {
    try {
      // While the port still listens, the probe connects and the loop tries again 5 ms later; once
      // the listener is gone, the constructor throws.
      IdleConnection probe(port);
      std::this_thread::sleep_for(5ms);
    } catch (const std::runtime_error&) {
      refused = true;
    }
  }
  inFlight.Send(body);
  const std::string response = inFlight.ReadUntilClosed(kPatienceMs);
  stopper.join();
  EXPECT_EQ(StatusOf(response), 200) << response;
  EXPECT_NE(response.find("Connection: close"), std::string::npos) << response;
  EXPECT_NE(response.find("\"score\":77"), std::string::npos);
}

TEST(Transport, LostRedisGives503AndTheServerStaysUp) {
  TestServer server(Backend::Redis);
  const auto client = server.Client();
  ASSERT_EQ(client->GetTop("steady", 1).status, 200);
  // The store is lost between two requests. The health check turns to 503 as well, but it is still
  // an answer, which shows that the server runs on.
  server.StopRedis();
  const HttpResult down = client->GetTop("steady", 2);
  EXPECT_EQ(down.status, 503);
  EXPECT_EQ(down.Json()["code"], 9);
  EXPECT_EQ(client->Get("/healthz").status, 503);
}

}  // namespace
}  // namespace tessera::leaderboard::testing
