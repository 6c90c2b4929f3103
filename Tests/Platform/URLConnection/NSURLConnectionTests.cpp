/*
 * Runs NSURLConnection against a local test peer and checks both what the delegate is told and
 * what the peer received. RunRequest starts a connection with a Recorder as its delegate and turns
 * the main loop until the Recorder sees a finish or a failure; the order of its events is then
 * compared with a short list. UniquePath gives a request its own path, so that Requests returns
 * what was sent for that test and nothing else. Tests that act during a callback put a function
 * into the Recorder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <functional>
#include <stdlib.h>

#include "Platform/URLConnection/NSURLConnection.h"
#include "Tests/Platform/Foundation/HttpTestPeer.h"

using namespace HttpTestPeer;

namespace
{
// Notes each callback as a short text, so a whole exchange can be compared in one step. The two
// functions are optional and let a test answer a challenge or act on the connection while it is
// being called.
struct Recorder : NSURLConnectionDelegate
{
    std::vector<std::string> events;
    std::string data;
    int status = -1;
    long long expected = 0;
    std::string responseURL;
    std::string failure;
    // Set by a finish and by a failure, and it is what the tests wait for. A cancelled connection
    // sets neither, so its test has to wait for something else.
    bool ended = false;
    std::function<void(NSURLConnection&, const NSURLProtectionSpace&)> onChallenge;
    std::function<void(NSURLConnection&)> onData;

    // Accepts any protection space, so that a challenge reaches the next method instead of being
    // skipped.
    bool canAuthenticateAgainstProtectionSpace(NSURLConnection&, const NSURLProtectionSpace&) override { return true; }
    void didReceiveAuthenticationChallenge(NSURLConnection& connection, const NSURLProtectionSpace& space) override
    {
        events.push_back("challenge " + space.host + " " + space.authenticationMethod);
        if (onChallenge)
            onChallenge(connection, space);
    }
    void didReceiveResponse(NSURLConnection&, const NSHTTPURLResponse& response) override
    {
        events.push_back("response " + std::to_string(response.statusCode));
        status = response.statusCode;
        expected = response.expectedContentLength;
        responseURL = response.URL;
    }
    void didReceiveData(NSURLConnection& connection, const char* bytes, size_t length) override
    {
        // A body may arrive in any number of pieces, so pieces in a row count as one "data" event
        // and the expected lists do not depend on how it was split.
        if (events.empty() || events.back() != "data")
            events.push_back("data");
        // Uses the given length, because a body may contain zero bytes.
        data.append(bytes, length);
        if (onData)
            onData(connection);
    }
    void connectionDidFinishLoading(NSURLConnection&) override
    {
        events.push_back("finish");
        ended = true;
    }
    void didFailWithError(NSURLConnection&, const std::string& text) override
    {
        events.push_back("fail");
        failure = text;
        ended = true;
    }
};

// Must give the same bytes as the peer's bytes route. The first term alone repeats after 256
// bytes; i / 251 shifts it a little further on, so a lost or doubled block is noticed. At i = 251
// it is (1757 + 1) % 256 = 222.
std::string Pattern(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; i++)
        bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
    return bytes;
}

// The returned connection is not kept: it has to hold itself and the delegate until it is done. If
// the time runs out the check fails, but the recorder is still returned with what it has.
std::shared_ptr<Recorder> RunRequest(const NSMutableURLRequest& request, double seconds = 10.0)
{
    auto recorder = std::make_shared<Recorder>();
    NSURLConnection::connectionWithRequest(request, recorder);
    EXPECT_TRUE(RunMainLoopUntil([&] { return recorder->ended; }, seconds)) << request.URL();
    return recorder;
}

typedef std::vector<std::string> Events;
} // namespace

TEST(NSURLConnectionTest, AGetArrivesWholeAfterItsResponse)
{
    std::string path = UniquePath("bytes/1048576");
    auto recorder = RunRequest(NSMutableURLRequest(Url(path)));
    EXPECT_EQ((Events{ "response 200", "data", "finish" }), recorder->events);
    EXPECT_EQ(1048576, recorder->expected);
    // Compared inside EXPECT_TRUE so that a difference does not print two strings of a megabyte
    // each.
    EXPECT_TRUE(recorder->data == Pattern(1048576));
    std::vector<Request> seen = Requests(path);
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("GET", seen[0].method);
    EXPECT_EQ("", seen[0].body);
    EXPECT_FALSE(seen[0].HasHeader("Content-Length"));
    EXPECT_FALSE(seen[0].HasHeader("Authorization"));
    // A finished connection must no longer be counted as running by the time the test gets control
    // back.
    EXPECT_EQ(0, NSURLConnection::runningConnectionCount());
}

TEST(NSURLConnectionTest, APostSendsItsBodyAndHeadersInOrderWithoutExpect)
{
    std::string path = UniquePath("echo");
    NSMutableURLRequest request(Url(path));
    request.setHTTPMethod("POST");
    std::string body(70000, 'b');
    request.setHTTPBody(body.data(), body.size());
    // A wrong length on purpose: the real size of the body, 70000, has to win over it.
    request.setValueForHTTPHeaderField("999", "Content-Length");
    request.setValueForHTTPHeaderField("one", "X-B");
    request.setValueForHTTPHeaderField("two", "X-A");
    // A header with an empty value is still sent, not taken as a wish to remove it.
    request.setValueForHTTPHeaderField("", "X-Empty");
    // Header names ignore case, so this replaces the value of X-B. It keeps its earlier place
    // ahead of X-A, which the last check relies on.
    request.setValueForHTTPHeaderField("three", "x-b");
    auto recorder = RunRequest(request);
    EXPECT_EQ("ok", recorder->data);
    std::vector<Request> seen = Requests(path);
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("POST", seen[0].method);
    EXPECT_TRUE(seen[0].body == body);
    EXPECT_EQ("70000", seen[0].Header("Content-Length"));
    // A client may announce a large body with Expect and wait for leave to send it; the body has
    // to go out without that.
    EXPECT_FALSE(seen[0].HasHeader("Expect"));
    EXPECT_EQ("three", seen[0].Header("X-B"));
    EXPECT_TRUE(seen[0].HasHeader("X-Empty"));
    std::vector<std::string> names = seen[0].HeaderNames();
    auto b = std::find(names.begin(), names.end(), "X-B");
    auto a = std::find(names.begin(), names.end(), "X-A");
    EXPECT_LT(b, a) << "headers go in the order they were set";
}

TEST(NSURLConnectionTest, AHeaderWithALineBreakFailsWithoutSendingAnything)
{
    // Covers line breaks and a zero byte in the value, and a line break, a colon or nothing at all
    // in the name. The string with the zero byte needs its length spelled out, as the literal
    // would otherwise be cut at the zero.
    const std::pair<std::string, std::string> cases[] = {
        { "X-Evil", "a\r\nX-Injected: 1" }, { "X-Evil", "a\nb" }, { "X-Evil", "a\rb" },  { "X-Evil\r\nX-Injected", "1" },
        { "X-Evil:", "1" },                 { "", "1" },          { "X-Evil", std::string("a\0b", 3) },
    };
    for (const auto& c : cases)
    {
        std::string path = UniquePath("echo");
        NSMutableURLRequest request(Url(path));
        request.setHTTPMethod("POST");
        request.setHTTPBody("x", 1);
        request.setValueForHTTPHeaderField(c.second, c.first);
        auto recorder = RunRequest(request);
        EXPECT_EQ((Events{ "fail" }), recorder->events) << c.first;
        EXPECT_EQ("The request has an invalid header field.", recorder->failure);
        // The peer saw no request at all, so the fields are checked before anything is sent, not
        // after part of it.
        EXPECT_TRUE(Requests(path).empty()) << c.first;
    }
}

TEST(NSURLConnectionTest, FailuresNameTheirCause)
{
    struct Case
    {
        std::string url;
        const char* failure;
    };
    // A null failure asks only for some text, where the wording is not fixed. The ftp case uses
    // the port of the running HTTP peer, so the refusal comes from the scheme and not from a dead
    // port. The redirect case shows that a server cannot lead a connection to a local file.
    const Case cases[] = {
        // Port 1 on loopback: nothing listens there.
        { "http://127.0.0.1:1/x", "Could not connect to the server." },
        { Url("/echo/self-signed", "https"), "The certificate for this server is invalid (SSL certificate problem: self-signed certificate)." },
        { "ftp://127.0.0.1:" + std::to_string(Port("http")) + "/x", "unsupported URL" },
        { "file:///etc/hostname", "unsupported URL" },
        { Url(UniquePath("redirect") + "?to=file:///etc/hostname"), nullptr },
        { "http://127.0.0.1:" + std::to_string(Port("http")) + "/x y\x01", nullptr },
    };
    for (const Case& c : cases)
    {
        auto recorder = RunRequest(NSMutableURLRequest(c.url));
        // A failure is the single event: no response is reported before it, not even the
        // redirect's own.
        EXPECT_EQ((Events{ "fail" }), recorder->events) << c.url;
        EXPECT_FALSE(recorder->failure.empty());
        if (c.failure != nullptr)
        {
            EXPECT_EQ(c.failure, recorder->failure) << c.url;
        }
    }
}

// A reply that is not HTTP names what is wrong with it, not the request's URL.
TEST(NSURLConnectionTest, BrokenRepliesSayWhatIsWrongWithThem)
{
    struct Case
    {
        const char* route;
        const char* failure;
    };
    const Case cases[] = {
        { "garbage", "The server's reply is not valid HTTP (" },
        { "badstatus", "The server's reply is not valid HTTP (" },
        { "hugeheader", "The server's reply headers are too large (" },
    };
    for (const Case& c : cases)
    {
        auto recorder = RunRequest(NSMutableURLRequest(Url(UniquePath(c.route))));
        EXPECT_EQ((Events{ "fail" }), recorder->events) << c.route;
        // Finding the text at position 0 means that the message starts with it. What follows the
        // bracket is detail and may vary.
        EXPECT_EQ(0u, recorder->failure.find(c.failure)) << c.route << ": " << recorder->failure;
    }
}

TEST(NSURLConnectionTest, TrustedCertificatesLetHTTPSThrough)
{
    // The setting belongs to the process and not to one connection, so it is put back right after
    // the request, before the checks.
    NSURLConnectionSetTrustedCertificatesFile(CertificatePath());
    auto recorder = RunRequest(NSMutableURLRequest(Url(UniquePath("echo"), "https")));
    NSURLConnectionSetTrustedCertificatesFile("");
    EXPECT_EQ((Events{ "response 200", "data", "finish" }), recorder->events);
    EXPECT_EQ("ok", recorder->data);
}

// The user's own authority, named as OpenSSL's and curl's tools take it: refused before, trusted after.
TEST(NSURLConnectionTest, TheCertificateFileOfTheEnvironmentIsTrusted)
{
    const std::string failure = "The certificate for this server is invalid (SSL certificate problem: self-signed certificate).";
    for (const char* variable : { "SSL_CERT_FILE", "CURL_CA_BUNDLE" })
    {
        // Both variables are cleared on every round, so one set on the machine cannot stand in for
        // the one being tried, and the first request is refused.
        unsetenv("SSL_CERT_FILE");
        unsetenv("CURL_CA_BUNDLE");
        auto refused = RunRequest(NSMutableURLRequest(Url(UniquePath("echo"), "https")));
        EXPECT_EQ((Events{ "fail" }), refused->events) << variable;
        EXPECT_EQ(failure, refused->failure);
        // Set after a request has already been made: the variable has to be looked up again for
        // the next one, not remembered from the first.
        setenv(variable, CertificatePath().c_str(), 1);
        EXPECT_EQ(CertificatePath(), NSURLConnectionTrustedCertificatesFile());
        auto trusted = RunRequest(NSMutableURLRequest(Url(UniquePath("echo"), "https")));
        EXPECT_EQ((Events{ "response 200", "data", "finish" }), trusted->events) << variable;
        EXPECT_EQ("ok", trusted->data);
        // The host name still counts: the certificate names 127.0.0.1, not localhost.
        auto otherName = RunRequest(NSMutableURLRequest("https://localhost:" + std::to_string(Port("https")) + UniquePath("echo")));
        // Trusting the certificate does not switch off the check of the name, so the same server
        // fails under localhost.
        EXPECT_EQ((Events{ "fail" }), otherName->events) << variable;
        unsetenv(variable);
    }
    EXPECT_EQ("", NSURLConnectionTrustedCertificatesFile());
}

// The limit of one second must be what ends the request. The bound of ten seconds leaves room for
// a slow machine, yet stays well below both the default of 60 and the 20 that RunRequest waits.
TEST(NSURLConnectionTest, ASilentServerFailsAfterTheIdleTimeout)
{
    NSMutableURLRequest request(Url(UniquePath("silent")));
    EXPECT_EQ(60.0, request.timeoutInterval());
    request.setTimeoutInterval(1.0);
    auto started = std::chrono::steady_clock::now();
    auto recorder = RunRequest(request, 20.0);
    EXPECT_EQ((Events{ "fail" }), recorder->events);
    EXPECT_EQ("The request timed out.", recorder->failure);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST(NSURLConnectionTest, AChallengeIsAnsweredOnceWithTheCredential)
{
    struct Case
    {
        const char* user;
        const char* password;
        Events events;
        int requests;
    };
    // A right credential costs a second request and succeeds. A wrong one also leads to two
    // requests, but not to a second challenge: the 401 is handed over like any other response.
    // Without a credential the first 401 is delivered after one request.
    const Case cases[] = {
        { "u", "p", { "challenge 127.0.0.1 NSURLAuthenticationMethodHTTPBasic", "response 200", "data", "finish" }, 2 },
        { "u", "wrong", { "challenge 127.0.0.1 NSURLAuthenticationMethodHTTPBasic", "response 401", "data", "finish" }, 2 },
        { nullptr, nullptr, { "challenge 127.0.0.1 NSURLAuthenticationMethodHTTPBasic", "response 401", "data", "finish" }, 1 },
    };
    for (const Case& c : cases)
    {
        std::string path = UniquePath("auth");
        auto recorder = std::make_shared<Recorder>();
        // Captures the case and the path by reference, which holds because the wait below ends
        // before they go out of scope.
        recorder->onChallenge = [&](NSURLConnection& connection, const NSURLProtectionSpace& space) {
            EXPECT_EQ(Port("http"), space.port);
            EXPECT_EQ("http", space.protocol);
            // A null user leaves the challenge unanswered, and the connection must still come to
            // an end.
            if (c.user != nullptr)
                connection.useCredential(c.user, c.password);
        };
        NSURLConnection::connectionWithRequest(NSMutableURLRequest(Url(path)), recorder);
        ASSERT_TRUE(RunMainLoopUntil([&] { return recorder->ended; }));
        EXPECT_EQ(c.events, recorder->events) << c.password;
        std::vector<Request> seen = Requests(path);
        ASSERT_EQ(static_cast<size_t>(c.requests), seen.size());
        EXPECT_FALSE(seen[0].HasHeader("Authorization")) << "credentials only after the challenge";
    }
}

TEST(NSURLConnectionTest, RedirectsAreFollowedToTheFinalResponse)
{
    std::string target = Url(UniquePath("bytes/10"), "other");
    auto recorder = RunRequest(NSMutableURLRequest(Url(UniquePath("redirect") + "?to=" + target)));
    EXPECT_EQ((Events{ "response 200", "data", "finish" }), recorder->events);
    // The redirect itself is not reported; the one response that arrives carries the address it
    // finally came from.
    EXPECT_EQ(target, recorder->responseURL);
    EXPECT_EQ(Pattern(10), recorder->data);
}

TEST(NSURLConnectionTest, ACancelledConnectionCallsNoMore)
{
    auto recorder = std::make_shared<Recorder>();
    std::weak_ptr<Recorder> held = recorder;
    // The cancel comes from within the delegate's own callback, so the connection has to keep the
    // delegate until that callback has returned.
    recorder->onData = [](NSURLConnection& connection) { connection.cancel(); };
    NSURLConnection::connectionWithRequest(NSMutableURLRequest(Url(UniquePath("bytes/400000"))), recorder);
    Recorder* raw = recorder.get();
    // From here on the connection alone owns the recorder, so the weak pointer expires exactly
    // when the connection lets go of it.
    recorder.reset();
    // The connection kept its delegate until the cancel.
    ASSERT_TRUE(RunMainLoopUntil([&] { return held.expired(); }));
    // The delegate may be released a little before the connection stops being counted, so the loop
    // gets up to two more seconds.
    RunMainLoopUntil([] { return NSURLConnection::runningConnectionCount() == 0; }, 2.0);
    EXPECT_EQ(0, NSURLConnection::runningConnectionCount());
    (void)raw;
}

TEST(NSURLConnectionTest, AConnectionStartedFromACallbackRuns)
{
    auto second = std::make_shared<Recorder>();
    auto first = std::make_shared<Recorder>();
    std::string path = UniquePath("bytes/10");
    bool started = false;
    first->onData = [&](NSURLConnection&) {
        // The body may come in several pieces and call this again; the flag keeps it to one new
        // connection. It is started while the first is still delivering, and both have to finish.
        if (!started)
            NSURLConnection::connectionWithRequest(NSMutableURLRequest(Url(path)), second);
        started = true;
    };
    NSURLConnection::connectionWithRequest(NSMutableURLRequest(Url(UniquePath("bytes/20"))), first);
    ASSERT_TRUE(RunMainLoopUntil([&] { return first->ended && second->ended; }));
    EXPECT_EQ((Events{ "response 200", "data", "finish" }), second->events);
    EXPECT_EQ(Pattern(10), second->data);
}

TEST(NSURLConnectionTest, URLsGiveTheirSchemeHostAndPort)
{
    struct Case
    {
        const char* text;
        bool valid;
        const char* scheme;
        const char* host;
        int port;
    };
    // Scheme and host come back in lower case, and a missing port becomes the scheme's default, 80
    // for http. The @ in the query must not be taken for user information, and an IPv6 host loses
    // its brackets.
    const Case cases[] = {
        { "http://Example.COM/x", true, "http", "example.com", 80 },
        { "HTTPS://example.com:8443/x?q=@", true, "https", "example.com", 8443 },
        { "http://[::1]:81/", true, "http", "::1", 81 },
        { "not a url", false, "", "", 0 },
    };
    for (const Case& c : cases)
    {
        NSURL url(c.text);
        EXPECT_EQ(c.valid, url.isValid()) << c.text;
        EXPECT_EQ(c.scheme, url.scheme()) << c.text;
        EXPECT_EQ(c.host, url.host()) << c.text;
        // An invalid URL gives port 0 and empty parts, so callers can ask for them without testing
        // isValid first.
        EXPECT_EQ(c.port, url.port()) << c.text;
    }
}

TEST(NSURLConnectionTest, StatusTextsAreTheSystemsOwn)
{
    EXPECT_EQ("not found", NSHTTPURLResponseLocalizedStringForStatusCode(404));
    EXPECT_EQ("internal server error", NSHTTPURLResponseLocalizedStringForStatusCode(500));
    // A code without a text of its own gets that of its group: 499 is a client error. A number
    // outside the known groups, such as 99, counts as a server error.
    EXPECT_EQ("client error", NSHTTPURLResponseLocalizedStringForStatusCode(499));
    EXPECT_EQ("server error", NSHTTPURLResponseLocalizedStringForStatusCode(99));
}
