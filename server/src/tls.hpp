// TLS for the server: the OpenSSL context (TLS 1.2 or later) and the self-signed certificate
// made for local play.
#pragma once

#include <filesystem>

#include <boost/asio/ssl/context.hpp>

namespace tessera::leaderboard {

/// A certificate chain and its private key, both PEM files.
struct TlsFiles {
  std::filesystem::path certificate;
  std::filesystem::path key;
};

/// The certificate in `dir` (cert.pem and key.pem), made on first use: a self-signed ECDSA P-256
/// certificate for the names localhost and 127.0.0.1, valid 825 days, key readable by the owner
/// only. Throws std::runtime_error when it cannot be made.
TlsFiles EnsureSelfSigned(const std::filesystem::path& dir);

/// A server context with the given certificate; TLS 1.2 is the oldest version it speaks, and it
/// speaks it only with ECDHE key exchange and AES-GCM or ChaCha20-Poly1305.
/// Throws std::runtime_error when the files cannot be loaded.
boost::asio::ssl::context MakeServerContext(const TlsFiles& files);

}  // namespace tessera::leaderboard
