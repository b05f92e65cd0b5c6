/*
 * Provides the server's TLS setup in two steps. EnsureSelfSigned returns the certificate and key
 * paths in a directory, first making a P-256 key and a certificate signed with it unless both
 * files exist. MakeServerContext then loads such a pair into a context that accepts TLS 1.2 and
 * later. Failures on the way surface as exceptions, so a caller never gets a half-configured
 * context.
 */
#include "tls.hpp"

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace tessera::leaderboard {

namespace {

constexpr long kValiditySeconds = 825L * 24 * 3600;

// The ECDSA suites serve the P-256 key made here; the RSA ones let MakeServerContext work with an
// RSA pair as well.
constexpr const char* kTls12Suites =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:"
    "ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-RSA-AES256-GCM-SHA384:"
    "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";

// The free function is part of the type, so the pointer needs no deleter passed at construction.
template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("making the certificate: ") + what);
}

// The certificate is given as both issuer and subject, since it signs itself. The "hash" value is
// computed from its public key, so the key must be set before this is called. X509_add_ext stores
// a copy, which is why the extension is still freed here.
void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
      X509V3_EXT_conf_nid(nullptr, &context, nid, value));
  Check(extension != nullptr && X509_add_ext(cert, extension.get(), -1) == 1, "extension");
}

Owned<X509, X509_free> MakeCertificate(EVP_PKEY* key) {
  Owned<X509, X509_free> cert(X509_new());
  Check(cert != nullptr, "allocation");
  // Versions count from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert.get(), 2);
  unsigned char serial[16];
  Check(RAND_bytes(serial, sizeof serial) == 1, "serial");
  // Clearing the top bit (0xFF becomes 0x7F) keeps the number within 16 bytes in DER, with no
  // extra zero byte to mark it positive.
  serial[0] &= 0x7F;
  Owned<BIGNUM, BN_free> number(BN_bin2bn(serial, sizeof serial, nullptr));
  Check(number && BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(cert.get())), "serial");
  // Starting an hour in the past lets clients whose clocks run slightly behind accept a fresh
  // certificate.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValiditySeconds);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Tessera local play"), -1, -1,
                             0);
  // This copies the name, so it has to follow both entries for issuer and subject to match.
  X509_set_issuer_name(cert.get(), name);
  Check(X509_set_pubkey(cert.get(), key) == 1, "public key");
  // It is its own trust anchor: a client that is given this file as its CA verifies it.
  AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
  AddExtension(cert.get(), NID_ext_key_usage, "serverAuth");
  // Clients check the host against these names, so connecting by another host name or address
  // fails verification.
  AddExtension(cert.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
  AddExtension(cert.get(), NID_subject_key_identifier, "hash");
  // Signing comes last because the signature covers all the fields above. X509_sign returns the
  // signature's size, hence the test for more than zero.
  Check(X509_sign(cert.get(), key, EVP_sha256()) > 0, "signature");
  return cert;
}

// Writes through a temporary file and renames it, so a crash never leaves half a PEM file.
template <typename WritePem>
void WritePrivately(const std::filesystem::path& file, WritePem write) {
  // The temporary file sits beside its target, so the rename stays within one directory.
  const std::filesystem::path temporary = file.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  Check(fd >= 0, "cannot create a file");
  FILE* out = ::fdopen(fd, "w");
  // Once fdopen succeeds the stream owns the descriptor and fclose closes it; only on failure is
  // it closed by hand.
  if (!out) ::close(fd);
  Check(out != nullptr, "cannot open a file");
  const bool written = write(out) == 1;
  // fflush must come before fsync, which sees only what has already left the stdio buffer.
  const bool flushed = std::fflush(out) == 0 && ::fsync(fd) == 0;
  std::fclose(out);
  // Checked after the close so that throwing leaks no stream; the target is still untouched at
  // this point.
  Check(written && flushed, "cannot write a file");
  std::filesystem::rename(temporary, file);
}

}  // namespace

TlsFiles EnsureSelfSigned(const std::filesystem::path& dir) {
  TlsFiles files{dir / "cert.pem", dir / "key.pem"};
  // One file without the other is no usable pair, so both are then made anew.
  if (std::filesystem::exists(files.certificate) && std::filesystem::exists(files.key)) {
    return files;
  }
  std::filesystem::create_directories(dir);
  Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "key generation");
  const auto cert = MakeCertificate(key.get());
  WritePrivately(files.key, [&](FILE* out) {
    // The null cipher writes the key unencrypted, so it loads without a passphrase.
    return PEM_write_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  WritePrivately(files.certificate, [&](FILE* out) { return PEM_write_X509(out, cert.get()); });
  // The certificate is public and clients may need to read it; the key keeps its owner-only mode.
  std::filesystem::permissions(files.certificate, std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::owner_write |
                                                      std::filesystem::perms::group_read |
                                                      std::filesystem::perms::others_read);
  return files;
}

boost::asio::ssl::context MakeServerContext(const TlsFiles& files) {
  namespace ssl = boost::asio::ssl;
  ssl::context context(ssl::context::tls_server);
  context.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                      ssl::context::no_sslv3 | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 |
                      ssl::context::single_dh_use);
  SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
  // TLS 1.2 offers only suites with forward secrecy and authenticated encryption; its CBC suites
  // with SHA-1 are what padding-oracle attacks feed on. TLS 1.3 keeps OpenSSL's suites, which
  // are all of that kind.
  if (SSL_CTX_set_cipher_list(context.native_handle(), kTls12Suites) != 1) {
    // OpenSSL ignores names it does not know and fails only when no suite in the list can be used.
    throw std::runtime_error("the TLS 1.2 cipher suites are not available in this OpenSSL");
  }
  boost::system::error_code error;
  context.use_certificate_chain_file(files.certificate.string(), error);
  if (error) {
    throw std::runtime_error("cannot load the certificate " + files.certificate.string() + ": " +
                             error.message());
  }
  // Loaded after the certificate, so OpenSSL also reports an error when the key does not belong to
  // it.
  context.use_private_key_file(files.key.string(), ssl::context::pem, error);
  if (error) {
    throw std::runtime_error("cannot load the key " + files.key.string() + ": " + error.message());
  }
  return context;
}

}  // namespace tessera::leaderboard
