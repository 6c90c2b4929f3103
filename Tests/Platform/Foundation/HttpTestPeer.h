#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The test HTTP(S) servers that the CTest fixture vorna_http_server starts (HttpTestServer.py),
// found through VORNA_HTTP_TEST_SERVER.
namespace HttpTestPeer
{
// "http" and "https" on 127.0.0.1, "other" (plain HTTP) on 127.0.0.2; 0 (with a test failure)
// when the servers are not there.
int Port(const char* which);
// The servers' self-signed certificate.
std::string CertificatePath();
// http://127.0.0.1:PORT + path (https for "https", 127.0.0.2 for "other").
std::string Url(const std::string& path, const char* which = "http");
// "/route/" + the running test's name + a counter: a path no other test uses.
std::string UniquePath(const char* route);

struct Request
{
    std::string method;
    std::string target;
    std::string server;
    std::vector<std::pair<std::string, std::string> > headers;
    std::string body;

    // Names match without regard to case; "" when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
    std::vector<std::string> HeaderNames() const;
};
// What the servers received for targets starting with the prefix, oldest first.
std::vector<Request> Requests(const std::string& targetPrefix);
// The newest such request's body as Python's email parser reads it: "content-type|name|filename|length".
std::vector<std::string> MultipartParts(const std::string& targetPrefix);

// Runs the main run loop until done() or the time is up; done() at the end.
bool RunMainLoopUntil(const std::function<bool()>& done, double seconds = 10.0);
}
