// The HTTPS module: built as its own shared library (see src/CMakeLists.txt), never linked into the
// game, loaded by HttpTelemetryClient at its first request.
#include "src/services/standins/telemetry/https/HttpsGet.h"

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <cstdio>
#include <exception>

namespace {

void SetError(DeepfinHttpsReply* reply, const std::string& why) {
  std::snprintf(reply->error, sizeof reply->error, "%s", why.c_str());
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void deepfin_https_get(
    const DeepfinHttpsRequest* request, DeepfinHttpsReply* reply) {
  reply->status = 0;
  reply->error[0] = '\0';
  try {
    httplib::Client client(request->authority);
    client.set_connection_timeout(request->connectSeconds, 0);
    client.set_read_timeout(request->transferSeconds, 0);
    client.set_write_timeout(request->transferSeconds, 0);
    client.set_keep_alive(false);
    client.set_follow_location(false);
    client.set_url_encode(false);  // the query is encoded already
    if (request->verifyCertificate) client.enable_server_certificate_verification(true);
    if (auto response = client.Get(request->target)) {
      reply->status = response->status;
    } else {
      SetError(reply, httplib::to_string(response.error()));
    }
  } catch (const std::exception& e) {
    SetError(reply, e.what());
  } catch (...) {
    SetError(reply, "unknown failure");
  }
}
