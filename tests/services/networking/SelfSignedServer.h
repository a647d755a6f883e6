/*
 * Runs an HTTPS server on its own thread for tests of certificate checking. The constructor
 * returns only once the server accepts connections, so port() is usable at once, and the
 * destructor ends the thread before freeing anything it uses. The request counter is atomic
 * because the server's threads raise it while the test reads it.
 */
#pragma once

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace servicestest {

// An HTTPS server on 127.0.0.1 with a freshly made self-signed certificate for "127.0.0.1": a
// client that checks certificates must refuse it. Counts the requests that got through.
class SelfSignedServer {
 public:
  SelfSignedServer() : key_(EVP_RSA_gen(2048)), cert_(X509_new()) {
    // The version field counts from zero, so 2 means X.509 v3.
    X509_set_version(cert_, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert_), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
    X509_set_pubkey(cert_, key_);
    X509_NAME* name = X509_get_subject_name(cert_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer equal to subject makes it self-signed; signing comes last because the signature
    // covers the fields set above.
    X509_set_issuer_name(cert_, name);
    X509_sign(cert_, key_, EVP_sha256());
    server_ = std::make_unique<httplib::SSLServer>(cert_, key_);
    server_->Get(".*", [this](const httplib::Request&, httplib::Response& res) {
      ++requests_;
      res.status = 200;
    });
    // Bound before the thread starts, so port_ is already set when listening begins.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SelfSignedServer() {
    // stop() makes listen_after_bind return; without it join() would wait forever.
    server_->stop();
    thread_.join();
    server_.reset();
    X509_free(cert_);
    EVP_PKEY_free(key_);
  }
  SelfSignedServer(const SelfSignedServer&) = delete;
  SelfSignedServer& operator=(const SelfSignedServer&) = delete;

  int port() const { return port_; }
  int requests() const { return requests_; }

 private:
  EVP_PKEY* key_;
  X509* cert_;
  std::unique_ptr<httplib::SSLServer> server_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<int> requests_{0};
};

}  // namespace servicestest
