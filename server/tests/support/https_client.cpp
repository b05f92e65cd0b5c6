/*
 * Gives tests three ways to reach a server on loopback: whole requests through libcurl, chosen
 * bytes over an OpenSSL connection, and a bare TCP socket that stays silent. The calls that mimic
 * the game build their bodies and hand them to Request, which sets up the client's single curl
 * handle anew each time. A failed transfer is reported in the HttpResult, whereas the two raw
 * connections throw when they cannot be set up.
 */
#include "https_client.hpp"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace tessera::leaderboard::testing {

namespace {

// curl calls this for each piece of the body as it arrives. Returning anything but the full byte
// count would make it abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// Percent-encodes a form value so that characters in it cannot end the field: "a&b" becomes
// "a%26b". curl allocates the result, so it is copied and then released with curl_free.
std::string FormEscape(CURL* curl, const std::string& text) {
  char* escaped = curl_easy_escape(curl, text.data(), static_cast<int>(text.size()));
  std::string out = escaped;
  curl_free(escaped);
  return out;
}

}  // namespace

HttpsClient::HttpsClient(std::filesystem::path caFile, unsigned short port)
    : caFile_(std::move(caFile)), port_(port) {
  static std::once_flag once;
  // Runs once per process, before the first handle is made, even when clients are created on
  // several threads.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  curl_ = curl_easy_init();
  if (!curl_) throw std::runtime_error("curl_easy_init failed");
}

HttpsClient::~HttpsClient() { curl_easy_cleanup(static_cast<CURL*>(curl_)); }

HttpResult HttpsClient::Request(const std::string& method, const std::string& path,
                                const std::string& body, const std::string& contentType) {
  CURL* curl = static_cast<CURL*>(curl_);
  // Clears the options of the previous request but keeps the handle's open connections, so a later
  // request can reuse one.
  curl_easy_reset(curl);
  HttpResult result;
  const std::string host = useHostName_ ? "localhost" : "127.0.0.1";
  const std::string url = "https://" + host + ":" + std::to_string(port_) + path;
  // Pins localhost to the IPv4 loopback address, so the name check does not depend on the
  // machine's resolver or end up at ::1.
  const std::string resolve = "localhost:" + std::to_string(port_) + ":127.0.0.1";
  curl_slist* resolves = curl_slist_append(nullptr, resolve.c_str());
  curl_slist* headers = nullptr;
  // An empty Content-Type: line makes curl send none at all, not its form default.
  headers = curl_slist_append(headers, ("Content-Type: " + contentType).c_str());
  // A header without a value removes it. Otherwise curl may send Expect: 100-continue with a
  // larger body and hold the body back while it waits for the answer.
  headers = curl_slist_append(headers, "Expect:");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_RESOLVE, resolves);
  curl_easy_setopt(curl, CURLOPT_CAINFO, caFile_.c_str());
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // Sets the lowest version accepted; TLS 1.3 can still be negotiated.
  curl_easy_setopt(curl, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
  // curl_easy_setopt is variadic and reads a long here, hence the cast. 60,000 ms become 60
  // seconds.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(kPatienceMs / 1000));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (method != "GET") {
    // curl keeps this pointer without copying, so `body` must live until the transfer is done.
    // Setting POSTFIELDS implies POST, and the custom method above replaces the verb, which is how
    // a PUT gets its body. The explicit size allows zero bytes inside it.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  }
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
  const CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    // Counts the connections opened for this transfer: 0 means an earlier one was reused.
    curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &result.newConnections);
  } else {
    result.error = curl_easy_strerror(code);
  }
  // curl uses both lists during the transfer without copying them, so they are freed only after
  // it.
  curl_slist_free_all(headers);
  curl_slist_free_all(resolves);
  return result;
}

HttpResult HttpsClient::GetTop(const std::string& deviceId, long long bestscore) {
  CURL* curl = static_cast<CURL*>(curl_);
  const std::string body =
      "device_id=" + FormEscape(curl, deviceId) + "&bestscore=" + std::to_string(bestscore);
  return Request("POST", "/api/leaderboards/getTop", body, "application/x-www-form-urlencoded");
}

HttpResult HttpsClient::GetTop(const std::string& deviceId, long long bestscore,
                               const std::string& replay) {
  CURL* curl = static_cast<CURL*>(curl_);
  const std::string body = "device_id=" + FormEscape(curl, deviceId) +
                           "&bestscore=" + std::to_string(bestscore) +
                           "&replay=" + FormEscape(curl, replay);
  return Request("POST", "/api/leaderboards/getTop", body, "application/x-www-form-urlencoded");
}

HttpResult HttpsClient::NewGame(const std::string& deviceId) {
  CURL* curl = static_cast<CURL*>(curl_);
  return Request("POST", "/api/leaderboards/newGame", "device_id=" + FormEscape(curl, deviceId),
                 "application/x-www-form-urlencoded");
}

HttpResult HttpsClient::UpdateName(const std::string& deviceId, const std::string& name) {
  // dump() escapes quotes and control characters, but throws on invalid UTF-8. To send a name with
  // broken bytes, build the body by hand and call Request.
  const std::string body = nlohmann::json{{"device_id", deviceId}, {"name", name}}.dump();
  return Request("PUT", "/api/leaderboards/updateName", body, "application/json");
}

struct RawTlsConnection::State {
  int fd = -1;
  SSL_CTX* context = nullptr;
  SSL* ssl = nullptr;
};

RawTlsConnection::RawTlsConnection(const std::filesystem::path& caFile, unsigned short port)
    : state_(std::make_unique<State>()) {
  state_->fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(state_->fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("connect failed");
  }
  state_->context = SSL_CTX_new(TLS_client_method());
  SSL_CTX_load_verify_locations(state_->context, caFile.c_str(), nullptr);
  // Makes SSL_connect fail unless the server's certificate verifies against caFile.
  SSL_CTX_set_verify(state_->context, SSL_VERIFY_PEER, nullptr);
  state_->ssl = SSL_new(state_->context);
  SSL_set_fd(state_->ssl, state_->fd);
  SSL_set1_host(state_->ssl, "127.0.0.1");
  if (SSL_connect(state_->ssl) != 1) throw std::runtime_error("TLS handshake failed");
}

RawTlsConnection::~RawTlsConnection() {
  // SSL_set_fd leaves the descriptor with the caller, so it is closed separately at the end.
  // SSL_free sends no close_notify, so the server sees the TCP connection end without a TLS
  // goodbye.
  SSL_free(state_->ssl);
  SSL_CTX_free(state_->context);
  ::close(state_->fd);
}

void RawTlsConnection::Send(const std::string& bytes) {
  if (SSL_write(state_->ssl, bytes.data(), static_cast<int>(bytes.size())) <= 0) {
    throw std::runtime_error("TLS write failed");
  }
}

// An empty text never ends the loop in ReadUntil, which leaves only the close, an error or the
// timeout.
std::string RawTlsConnection::ReadUntilClosed(int timeoutMs) { return ReadUntil({}, timeoutMs); }

// The timeout applies to each wait and not to the whole call, so a server that trickles bytes can
// keep it running longer. Whatever arrived before a timeout or close is returned, so callers must
// check for the text themselves.
std::string RawTlsConnection::ReadUntil(const std::string& text, int timeoutMs) {
  std::string received;
  char chunk[4096];
  while (text.empty() || received.find(text) == std::string::npos) {
    // Decrypted bytes may already lie inside OpenSSL, where poll cannot see them. Polling the
    // socket first could then wait out the timeout with data at hand.
    if (SSL_pending(state_->ssl) == 0) {
      pollfd ready{state_->fd, POLLIN, 0};
      if (::poll(&ready, 1, timeoutMs) <= 0) return received;
    }
    const int n = SSL_read(state_->ssl, chunk, sizeof chunk);
    if (n <= 0) return received;
    received.append(chunk, static_cast<size_t>(n));
  }
  return received;
}

// Binding before connecting sets the address the server sees. The source port stays 0, so the
// system picks a free one.
IdleConnection::IdleConnection(unsigned short port, const char* sourceAddress)
    : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in source{};
  source.sin_family = AF_INET;
  ::inet_pton(AF_INET, sourceAddress, &source.sin_addr);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
      ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    // The destructor does not run when a constructor throws, so the socket must be closed here.
    if (fd_ >= 0) ::close(fd_);
    throw std::runtime_error("connect failed");
  }
}

IdleConnection::~IdleConnection() {
  if (fd_ >= 0) ::close(fd_);
}

// The source is left with -1, which its destructor skips; otherwise both objects would close the
// same descriptor.
IdleConnection::IdleConnection(IdleConnection&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

// The socket held here before passes to `other` and is closed when that object is destroyed.
IdleConnection& IdleConnection::operator=(IdleConnection&& other) noexcept {
  std::swap(fd_, other.fd_);
  return *this;
}

bool IdleConnection::ClosedByServer(int timeoutMs) {
  pollfd ready{fd_, POLLIN, 0};
  if (::poll(&ready, 1, timeoutMs) <= 0) return false;
  char byte = 0;
  // poll also reports a socket as readable when the peer has closed it. recv then gives 0 for an
  // orderly close and -1 for a reset, while a byte of data means the server has answered and not
  // closed.
  return ::recv(fd_, &byte, 1, MSG_DONTWAIT) <= 0;
}

// In "HTTP/1.1 404 Not Found" the prefix takes nine characters, so the code is at 9 to 11 and the
// text must have at least 12.
int StatusOf(const std::string& response) {
  if (response.rfind("HTTP/1.1 ", 0) != 0 || response.size() < 12) return 0;
  return std::stoi(response.substr(9, 3));
}

}  // namespace tessera::leaderboard::testing
