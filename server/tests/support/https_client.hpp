// A small libcurl client that verifies the server's certificate against a given CA file, plus
// a raw TLS connection for sending deliberately slow or broken requests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tessera::leaderboard::testing {

struct HttpResult {
  long status = 0;  ///< 0 when the transfer failed
  std::string body;
  std::string error;  ///< curl's text when status is 0
  long newConnections = 0;
  nlohmann::json Json() const { return nlohmann::json::parse(body); }
};

class HttpsClient {
public:
  /// caFile: the certificate to trust. Requests go to https://127.0.0.1:port.
  HttpsClient(std::filesystem::path caFile, unsigned short port);
  ~HttpsClient();
  HttpsClient(const HttpsClient&) = delete;
  HttpsClient& operator=(const HttpsClient&) = delete;

  HttpResult Request(const std::string& method, const std::string& path, const std::string& body,
                     const std::string& contentType);
  HttpResult Get(const std::string& path) { return Request("GET", path, "", ""); }

  /// POST getTop as the game sends it, without and with the replay of its best game.
  HttpResult GetTop(const std::string& deviceId, long long bestscore);
  HttpResult GetTop(const std::string& deviceId, long long bestscore, const std::string& replay);
  /// POST newGame as the game sends it when a game starts.
  HttpResult NewGame(const std::string& deviceId);
  /// PUT updateName as the game sends it.
  HttpResult UpdateName(const std::string& deviceId, const std::string& name);

  /// Uses https://localhost:port instead (resolved to 127.0.0.1), to check the name.
  void UseHostName(bool on) { useHostName_ = on; }

private:
  std::filesystem::path caFile_;
  unsigned short port_;
  void* curl_;
  bool useHostName_ = false;
};

/// Milliseconds longer than any busy machine takes to answer: a wait for an answer that should
/// come ends there only on a fault.
constexpr int kPatienceMs = 60'000;

/// A TLS connection over which the test writes raw bytes.
class RawTlsConnection {
public:
  RawTlsConnection(const std::filesystem::path& caFile, unsigned short port);
  ~RawTlsConnection();
  void Send(const std::string& bytes);
  /// Everything the server sends until it closes the connection or timeoutMs pass.
  std::string ReadUntilClosed(int timeoutMs);
  /// What the server sends until it holds `text`, it closes the connection or timeoutMs pass.
  std::string ReadUntil(const std::string& text, int timeoutMs);

private:
  struct State;
  std::unique_ptr<State> state_;
};

/// A plain TCP connection that sends nothing: what an idle or stalled client holds open.
class IdleConnection {
public:
  /// sourceAddress: the loopback address to connect from, to stand for another client.
  explicit IdleConnection(unsigned short port, const char* sourceAddress = "127.0.0.1");
  ~IdleConnection();
  IdleConnection(IdleConnection&& other) noexcept;
  IdleConnection& operator=(IdleConnection&& other) noexcept;

  /// Whether the server closes it (or resets it) within timeoutMs.
  bool ClosedByServer(int timeoutMs);

private:
  int fd_;
};

/// The status code in the first line of a raw HTTP response; 0 if there is none.
int StatusOf(const std::string& response);

}  // namespace tessera::leaderboard::testing
