#pragma once

// The one call of the HTTPS module (libdeepfin_https.so), which carries the HTTP client and the TLS
// library the telemetry needs. The game loads the module at its first request, so a run that sends
// nothing never loads OpenSSL. Plain C types only, the same on both sides of the module's edge.
extern "C" {

struct DeepfinHttpsRequest {
  const char* authority;  // "https://host:port" or "http://host:port"
  const char* target;     // path and query, encoded already
  long connectSeconds;
  long transferSeconds;
  int verifyCertificate;  // non-zero: check the server against the system's certificate store
};

struct DeepfinHttpsReply {
  int status;       // HTTP status, 0 when no answer came
  char error[256];  // why no answer came (empty when one did)
};

// Sends one GET and fills the reply; never throws.
using DeepfinHttpsGetFn = void(const DeepfinHttpsRequest* request, DeepfinHttpsReply* reply);
inline constexpr const char* kDeepfinHttpsGetSymbol = "deepfin_https_get";
}
