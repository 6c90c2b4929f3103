/*
 * Runs real downloads against the HTTP servers of HttpTestPeer and compares what the download
 * reports with what the server recorded. A typical test builds a Download, which creates the
 * object through the engine's factory and holds one reference, pumps the main loop with Wait until
 * the transfer is done, then reads error, data and progress. Tests that look up Requests take a
 * fresh UniquePath first, so they find only their own traffic. The body bound, the live object
 * count and the count of running connections are shared by the whole process, so tests restore
 * them, compare with a starting value or wait for zero.
 */
#include "PlatformDependent/iPhonePlayer/WWW/iPhoneWWW.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include <thread>

#include "Tests/Platform/Foundation/HttpTestPeer.h"
#include "Platform/System/SystemTime.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

using namespace HttpTestPeer;

namespace
{
// A download from the engine's maker, which the port layer registers as in the player.
iPhoneWWW* CreateDownload(const std::string& url, const char* body, int length, const WWWHeaders& headers)
{
    // Has to come before CreateWWW: the static_cast below is unchecked and relies on the factory
    // handing out an iPhoneWWW.
    InstallIPhoneWWW();
    return static_cast<iPhoneWWW*>(CreateWWW(url.c_str(), body, length, headers, false, false, 0));
}

// One reference, as the bindings hold it; released at the end of the test.
class Download
{
public:
    explicit Download(const std::string& url, const char* body = nullptr, int length = -1, const WWWHeaders& headers = WWWHeaders())
        : m_WWW(CreateDownload(url, body, length, headers))
    {
        // This reference is given back by the destructor, or by whoever takes the pointer through
        // release().
        m_WWW->Retain();
    }
    ~Download()
    {
        if (m_WWW != nullptr)
            m_WWW->Release();
    }
    iPhoneWWW* operator->() const { return m_WWW; }
    iPhoneWWW* get() const { return m_WWW; }
    // Passes the reference to the caller, who must then call Release once. The cleared pointer
    // makes the destructor skip its own Release, and leaves the other accessors unusable.
    iPhoneWWW* release()
    {
        iPhoneWWW* www = m_WWW;
        m_WWW = nullptr;
        return www;
    }
    // The transfer makes progress as the main loop runs, so waiting means pumping it. A false
    // result means the time ran out first, which is why tests assert on it.
    bool Wait(double seconds = 10.0)
    {
        return RunMainLoopUntil([this] { return m_WWW->IsDone(); }, seconds);
    }
    // GetError is null on success and a std::string cannot be built from null, so "(none)" stands
    // for it. Tests can then compare and print the result in both cases.
    std::string Error() const { return m_WWW->GetError() != nullptr ? m_WWW->GetError() : "(none)"; }
    // Built from pointer and size, not as a C string, so zero bytes in a body do not cut it short.
    std::string Data() const { return std::string(reinterpret_cast<const char*>(m_WWW->GetData()), m_WWW->GetSize()); }

private:
    iPhoneWWW* m_WWW;
};

// The body the test server sends for a given size. Multiplying by 7 alone would repeat every 256
// bytes; adding i / 251 shifts the sequence, so a lost or swapped block shows. Byte 0 is 0 and
// byte 256 is (1792 + 1) % 256 = 1, where the plain product would give 0 again.
std::string Pattern(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; i++)
        bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
    return bytes;
}
} // namespace

TEST(iPhoneWWWTest, AMebibyteArrivesByteExact)
{
    Download www(Url(UniquePath("bytes/1048576")));
    // Read before the main loop is pumped, so the download is still in its starting state here.
    EXPECT_FALSE(www->IsDone());
    EXPECT_EQ(0.0f, www->GetUploadProgress());
    ASSERT_TRUE(www.Wait());
    EXPECT_EQ(nullptr, www->GetError());
    EXPECT_EQ(1048576u, www->GetSize());
    // Compared inside EXPECT_TRUE so that a mismatch does not print two strings of a mebibyte
    // each.
    EXPECT_TRUE(www.Data() == Pattern(1048576));
    EXPECT_EQ(1.0f, www->GetProgress());
    // Upload progress goes from 0 to 1 even though this request carries no body.
    EXPECT_EQ(1.0f, www->GetUploadProgress());
    EXPECT_EQ(0.0, www->GetETA());
    EXPECT_EQ(1048576u, www->GetExpectedSize());
    EXPECT_EQ(WWW::kPlatformRequest, www->GetType());
    EXPECT_TRUE(www->IsDownloadingDone());
    // The buffer took the announced size in one step.
    EXPECT_EQ(1048576u, www->GetConnectionDelegate().allocSize);
}

TEST(iPhoneWWWTest, ABodyIsPostedWithItsLengthAndTheHeadersByName)
{
    std::string path = UniquePath("echo");
    // Listed out of order, so the ascending order checked at the end cannot come from this list.
    WWWHeaders headers = { { "X-Zebra", "z" }, { "Content-Type", "application/x-test" }, { "X-Alpha", "a" } };
    Download www(Url(path), "a=b+c", 5, headers);
    ASSERT_TRUE(www.Wait());
    EXPECT_EQ("ok", www.Data());
    std::vector<Request> seen = Requests(path);
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("POST", seen[0].method);
    EXPECT_EQ("a=b+c", seen[0].body);
    EXPECT_EQ("5", seen[0].Header("Content-Length"));
    EXPECT_EQ("application/x-test", seen[0].Header("Content-Type"));
    // An Expect header would ask the server for an interim reply before the body is sent.
    EXPECT_FALSE(seen[0].HasHeader("Expect"));
    std::vector<std::string> names = seen[0].HeaderNames();
    auto content = std::find(names.begin(), names.end(), "Content-Type");
    auto alpha = std::find(names.begin(), names.end(), "X-Alpha");
    auto zebra = std::find(names.begin(), names.end(), "X-Zebra");
    // Checking the last name is enough: end() lies past every element, so if zebra is found and
    // the order below holds, the other two were found as well.
    ASSERT_NE(names.end(), zebra);
    EXPECT_TRUE(content < alpha && alpha < zebra) << "custom headers in ascending name order";
}

TEST(iPhoneWWWTest, WithoutABodyItIsAGetWithoutTheCustomHeaders)
{
    // Lengths 0 and -1 both mean no body, even though the body pointer is not null here. The
    // request then turns into a GET and drops the caller's headers too.
    for (int length : { 0, -1 })
    {
        std::string path = UniquePath("echo");
        Download www(Url(path), "", length, { { "X-Custom", "1" } });
        ASSERT_TRUE(www.Wait());
        std::vector<Request> seen = Requests(path);
        ASSERT_EQ(1u, seen.size());
        EXPECT_EQ("GET", seen[0].method);
        EXPECT_FALSE(seen[0].HasHeader("X-Custom"));
        EXPECT_FALSE(seen[0].HasHeader("Content-Length"));
    }
}

// The error reply's body is kept: servers say in it what went wrong.
TEST(iPhoneWWWTest, EveryStatusButTwoHundredIsAnErrorWithItsBody)
{
    struct Case
    {
        int status;
        const char* error;
        const char* body;
    };
    // The expected error is the status code and its reason phrase in lower case. Other 2xx codes
    // count as errors as well, and 204 comes without a body by the HTTP standard.
    const Case cases[] = {
        { 404, "404 not found", "status 404" }, { 500, "500 internal server error", "status 500" },
        { 201, "201 created", "status 201" }, { 204, "204 no content", "" }, { 206, "206 partial content", "status 206" },
    };
    for (const Case& c : cases)
    {
        Download www(Url(UniquePath(("status/" + std::to_string(c.status)).c_str())));
        ASSERT_TRUE(www.Wait()) << c.status;
        EXPECT_EQ(c.error, www.Error());
        EXPECT_EQ(c.body, www.Data()) << c.status;
        EXPECT_EQ(1.0f, www->GetProgress()) << c.status;
        EXPECT_TRUE(www->IsDownloadingDone());
        // A finished download cannot be cancelled.
        www->Cancel();
        EXPECT_FALSE(www->GetConnectionDelegate().aborted);
    }
}

TEST(iPhoneWWWTest, ConnectionFailuresGiveAnError)
{
    // Three causes: a port where no server is expected to listen, a server whose certificate is
    // not trusted, and a scheme other than HTTP. The last is made by replacing the first four
    // characters, "http", with "ftp".
    for (const std::string& url : { std::string("http://127.0.0.1:1/x"), Url("/echo/self-signed", "https"), Url(UniquePath("x")).replace(0, 4, "ftp") })
    {
        Download www(url);
        ASSERT_TRUE(www.Wait()) << url;
        // Only the presence of an error is checked, since its text differs with the cause.
        EXPECT_NE(nullptr, www->GetError()) << url;
        EXPECT_EQ(0u, www->GetSize());
    }
}

TEST(iPhoneWWWTest, AHeaderHoldingALineBreakEndsTheRequestUnsent)
{
    std::string path = UniquePath("echo");
    // Written out as it stands, this value would end its line and start a second header,
    // X-Injected.
    Download www(Url(path), "x", 1, { { "X-Evil", "1\r\nX-Injected: 2" } });
    ASSERT_TRUE(www.Wait());
    EXPECT_EQ("The request has an invalid header field.", www.Error());
    // The server recorded no request for the path, so the check on the header comes before
    // anything is sent.
    EXPECT_TRUE(Requests(path).empty());
}

// User information is taken out of the URL before GetUrl, the request target or the Host header
// can show it. It is first sent in answer to a 401, and only to the server the URL names. In each
// case the authorizations stand in the order of the requests: two entries mean the request was
// repeated with credentials, one that it was not.
TEST(iPhoneWWWTest, UserInformationAnswersOnlyTheOwnServersChallenge)
{
    const int port = Port("http");
    const std::string host = "127.0.0.1:" + std::to_string(port);
    struct Case
    {
        std::string url;
        std::string expectedUrl;
        const char* error;
        std::vector<std::string> authorizations;
    };
    std::string auth = UniquePath("auth");
    std::string wrong = UniquePath("auth");
    std::string query = UniquePath("echo");
    std::string onlyUser = UniquePath("auth");
    std::string redirect = UniquePath("redirect");
    std::string elsewhere = Url(UniquePath("auth"), "other");
    // In the ?mail=a@b:c case the @ stands in the query, behind the host, so it must not be taken
    // for user information. In the redirect case the second server asks for credentials too, gets
    // none, and the download ends with its 401.
    const Case cases[] = {
        { "http://u:p@" + host + auth, "http://" + host + auth, "(none)", { "", "Basic dTpw" } },
        { "http://u:bad@" + host + wrong, "http://" + host + wrong, "401 unauthorized", { "", "Basic dTpiYWQ=" } },
        { "http://" + host + query + "?mail=a@b:c", "http://" + host + query + "?mail=a@b:c", "(none)", { "" } },
        { "http://u@" + host + onlyUser, "http://" + host + onlyUser, "401 unauthorized", { "", "Basic dTo=" } },
        { "http://u:p@" + host + redirect + "?to=" + elsewhere, "http://" + host + redirect + "?to=" + elsewhere, "401 unauthorized", { "" } },
    };
    for (const Case& c : cases)
    {
        Download www(c.url);
        EXPECT_EQ(c.expectedUrl, www->GetUrl());
        ASSERT_TRUE(www.Wait()) << c.url;
        EXPECT_EQ(c.error, www.Error()) << c.url;
        std::string path = c.expectedUrl.substr(c.expectedUrl.find('/', 8));
        std::vector<Request> seen = Requests(path.substr(0, path.find('?')));
        // In the redirect case the requests of interest reached the second server, so its path is
        // looked up instead.
        if (path.find("/redirect/") != std::string::npos)
            seen = Requests(elsewhere.substr(elsewhere.find('/', 8)));
        std::vector<std::string> authorizations;
        for (const Request& request : seen)
        {
            authorizations.push_back(request.Header("Authorization"));
            EXPECT_EQ(std::string::npos, request.Header("Host").find('@'));
        }
        EXPECT_EQ(c.authorizations, authorizations) << c.url;
        if (path.find("?mail=") != std::string::npos)
        {
            ASSERT_EQ(1u, seen.size());
            // The query must reach the server unchanged, with its @ and colon.
            EXPECT_EQ(path, seen[0].target);
        }
    }
}

TEST(iPhoneWWWTest, CredentialsStayBehindWhenTheOwnServerRedirectsElsewhere)
{
    std::string challenge = UniquePath("authredirect");
    std::string target = UniquePath("echo");
    std::string url = Url(challenge + "?to=" + Url(target, "other"));
    Download www(url.insert(7, "u:p@"));
    ASSERT_TRUE(www.Wait());
    EXPECT_EQ("(none)", www.Error());
    EXPECT_EQ("ok", www.Data());
    std::vector<Request> asked = Requests(challenge);
    // The first request met the challenge; the second answered it and was redirected.
    ASSERT_EQ(2u, asked.size());
    EXPECT_EQ("Basic dTpw", asked[1].Header("Authorization"));
    std::vector<Request> redirected = Requests(target);
    ASSERT_EQ(1u, redirected.size());
    // The other server has its own address as well as its own port, which shows that the redirect
    // really left the first one.
    EXPECT_EQ("127.0.0.2:" + std::to_string(Port("other")), redirected[0].server);
    EXPECT_FALSE(redirected[0].HasHeader("Authorization"));
}

TEST(iPhoneWWWTest, AnnouncedSizesReserveWithinBounds)
{
    {
        // Within the download bound but beyond the up-front reservation: the buffer grows with what arrives.
        Download www(Url(UniquePath("announce/100000000")));
        ASSERT_TRUE(www.Wait());
        EXPECT_NE(nullptr, www->GetError());
        // 100000000 is below the bound of 268435456, so the size is accepted and reported as
        // expected, yet the allocation follows the bytes received.
        EXPECT_LE(www->GetConnectionDelegate().allocSize, 4096u);
        EXPECT_EQ(100000000u, www->GetExpectedSize());
    }
    // Past the bound, and more than a script can count: refused at the response, with one line.
    for (const char* announced : { "announce/1500000000", "announce/4000000000" })
    {
        LogRecorder log;
        Download www(Url(UniquePath(announced)));
        ASSERT_TRUE(www.Wait());
        EXPECT_NE(std::string::npos, www.Error().find("is larger than the download bound of 268435456 bytes")) << www.Error();
        EXPECT_EQ(0u, www->GetSize());
        EXPECT_LE(www->GetConnectionDelegate().allocSize, 4096u);
        EXPECT_EQ(1u, log.Count("download bound")) << announced;
    }
}

// A body that brings more than the bound without announcing it ends at the bound with one line.
TEST(iPhoneWWWTest, BodiesPastTheBoundAreRefused)
{
    const size_t bound = iPhoneWWW::GetMaxBodySize();
    // The bound is static and applies to every download, so the old value is kept above and put
    // back after the loop.
    iPhoneWWW::SetMaxBodySize(200000);
    // The routes of 300000 bytes exceed the bound by 100000. The bytes route announces its length
    // and can be refused at the response; the others have to be stopped while data arrives.
    for (const char* route : { "nolength/300000", "chunked/300000", "endless", "bytes/300000" })
    {
        LogRecorder log;
        Download www(Url(UniquePath(route)));
        ASSERT_TRUE(www.Wait()) << route;
        EXPECT_NE(std::string::npos, www.Error().find("is larger than the download bound of 200000 bytes")) << route;
        // A chunk that would cross the bound must not leave more than the bound in the buffer.
        EXPECT_LE(www->GetSize(), 200000u) << route;
        EXPECT_EQ(1u, log.Count("download bound")) << route;
    }
    iPhoneWWW::SetMaxBodySize(bound);
    // A route refused above now succeeds, so it was the size alone that ended it.
    Download www(Url(UniquePath("chunked/300000")));
    ASSERT_TRUE(www.Wait());
    EXPECT_EQ(nullptr, www->GetError());
}

// Bodies as servers send them: coded (asked for or not), chunked, ended by the close.
TEST(iPhoneWWWTest, EveryBodyKindArrivesDecodedWithProgressOne)
{
    for (const char* route : { "coded/gzip/108894", "coded/deflate/108894", "chunked/108894", "nolength/108894", "bytes/108894" })
    {
        std::string path = UniquePath(route);
        Download www(Url(path));
        ASSERT_TRUE(www.Wait()) << route;
        EXPECT_EQ(nullptr, www->GetError()) << route << ": " << www.Error();
        // GetSize counts decoded bytes: the gzip and deflate routes must give the same 108894 as
        // the plain one.
        EXPECT_EQ(108894u, www->GetSize()) << route;
        EXPECT_TRUE(www.Data() == Pattern(108894)) << route;
        EXPECT_EQ(1.0f, www->GetProgress()) << route;
        std::vector<Request> seen = Requests(path);
        ASSERT_EQ(1u, seen.size());
        // The client offers both codings by itself; the test sets no header.
        EXPECT_NE(std::string::npos, seen[0].Header("Accept-Encoding").find("gzip")) << seen[0].Header("Accept-Encoding");
        EXPECT_NE(std::string::npos, seen[0].Header("Accept-Encoding").find("deflate"));
    }
}

TEST(iPhoneWWWTest, TheContentTypeIsKeptWithoutItsParameters)
{
    // The server is asked to reply with "Audio/OGG; codecs=vorbis". Everything from the semicolon
    // on is dropped and the rest is lowered to "audio/ogg".
    Download www(Url(UniquePath("typed/10") + "?type=Audio/OGG;%20codecs=vorbis"));
    ASSERT_TRUE(www.Wait());
    EXPECT_EQ("audio/ogg", www->GetContentType());
}

TEST(iPhoneWWWTest, WithoutALengthProgressStaysZeroUntilTheEnd)
{
    Download www(Url(UniquePath("nolength/300000")));
    bool sawPartial = false;
    ASSERT_TRUE(RunMainLoopUntil([&] {
        // These checks run only in a turn of the loop that finds the body partly there. A body
        // that arrives whole between two turns leaves them unrun, and the test goes on to the
        // final state.
        if (!www->IsDone() && www->GetSize() > 0)
        {
            sawPartial = true;
            EXPECT_EQ(0.0f, www->GetProgress());
            EXPECT_EQ(0.0, www->GetETA()) << "nothing known to remain";
        }
        return www->IsDone();
    }));
    EXPECT_EQ(nullptr, www->GetError());
    EXPECT_EQ(300000u, www->GetSize());
    EXPECT_TRUE(www.Data() == Pattern(300000));
    (void)sawPartial;
}

TEST(iPhoneWWWTest, CancelStopsTheTransferAtItsNextChunk)
{
    Download www(Url(UniquePath("bytes/8000000")));
    // Waits for the first bytes, so that Cancel meets a transfer already under way.
    ASSERT_TRUE(RunMainLoopUntil([&] { return www->GetSize() > 0; }));
    www->Cancel();
    size_t sizeAtCancel = www->GetSize();
    // Cancel leaves the connection to end later, so the test polls the number of running ones.
    // Wait would only time out, as IsDone stays false.
    ASSERT_TRUE(RunMainLoopUntil([] { return NSURLConnection::runningConnectionCount() == 0; }));
    EXPECT_LT(www->GetSize(), 8000000u);
    EXPECT_GE(www->GetSize(), sizeAtCancel);
    EXPECT_FALSE(www->IsDone()) << "a cancelled download never finishes";
}

TEST(iPhoneWWWTest, TheLastReleaseOffTheMainThreadDeletesOnTheMainThread)
{
    // Later counts are compared with this value instead of zero, so objects that already exist do
    // not matter.
    const int before = iPhoneWWW::GetLiveCount();
    Download www(Url(UniquePath("bytes/100")));
    ASSERT_TRUE(www.Wait());
    // Takes over the only reference, which makes the Release in the thread the last one.
    iPhoneWWW* raw = www.release();
    std::thread finalizer([raw] { raw->Release(); });
    // Joining does not run the main loop, so the deletion handed to the main thread is still
    // pending when the count is read next.
    finalizer.join();
    EXPECT_EQ(before + 1, iPhoneWWW::GetLiveCount()) << "not deleted on the releasing thread";
    ASSERT_TRUE(RunMainLoopUntil([&] { return iPhoneWWW::GetLiveCount() == before; }));
}

TEST(iPhoneWWWTest, ADownloadReleasedWhileRunningLetsItsConnectionEnd)
{
    const int before = iPhoneWWW::GetLiveCount();
    {
        Download www(Url(UniquePath("bytes/8000000")));
        ASSERT_TRUE(RunMainLoopUntil([&] { return www->GetSize() > 0; }));
    }
    // The end of the scope dropped the last reference on the main thread, where deletion is
    // immediate. The connection may still be running then, and ends later as the loop is pumped.
    EXPECT_EQ(before, iPhoneWWW::GetLiveCount());
    EXPECT_TRUE(RunMainLoopUntil([] { return NSURLConnection::runningConnectionCount() == 0; }));
}

TEST(iPhoneWWWTest, TheETAFollowsTheMeanRate)
{
    // The arguments are bytes received, total size and start time. A total of 0 is unknown and
    // gives 0; 200 received of 100 also gives 0 instead of a negative time.
    EXPECT_EQ(0.0, ComputeDownloadETA(100, 0, GetTimeSinceStartup()));
    EXPECT_EQ(0.0, ComputeDownloadETA(200, 100, GetTimeSinceStartup()));
    // 100 bytes in at least 0.1 s: 1000 bytes/s at most, 900 bytes to go.
    EXPECT_NEAR(0.9, ComputeDownloadETA(100, 1000, GetTimeSinceStartup()), 0.01);
}

// openssl's own test server with a certificate made here: refused until the one setting of
// trusted authorities names it, through the player setting or $SSL_CERT_FILE.
TEST(iPhoneWWWTest, ASelfSignedServerIsRefusedUntilItsCertificateIsTrusted)
{
    TempFolder folder;
    const std::string cert = folder / "cert.pem", key = folder / "key.pem";
    // The URL names the host by address, so the certificate needs an IP entry as its alternative
    // name. With -nodes the key has no passphrase, and the server can start without a prompt.
    ASSERT_EQ(0, system(("openssl req -x509 -newkey rsa:2048 -nodes -keyout '" + key + "' -out '" + cert +
                         "' -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 >/dev/null 2>&1").c_str()));
    FILE* served = fopen((folder / "hello.txt").c_str(), "w");
    ASSERT_NE(nullptr, served);
    fputs("hello over TLS", served);
    fclose(served);
    // The shell prints its process id and is then replaced by openssl through exec, which keeps
    // that id, so kill reaches the server itself. Port 0 lets the system pick a free one, and -WWW
    // serves files from the current directory, hence the cd.
    FILE* server = popen(("cd '" + folder.Path() + "' && echo $$ && exec openssl s_server -accept 127.0.0.1:0 -cert cert.pem -key key.pem -WWW 2>&1").c_str(), "r");
    ASSERT_NE(nullptr, server);
    char line[256];
    int pid = 0, port = 0;
    while (port == 0 && fgets(line, sizeof(line), server) != nullptr)
    {
        if (pid == 0)
            pid = atoi(line);
        else if (strncmp(line, "ACCEPT 127.0.0.1:", 17) == 0)
            port = atoi(line + 17);
    }
    ASSERT_NE(0, port) << "openssl s_server did not start";
    const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/hello.txt";
    // A certificate file named by the surrounding environment could change the result of the
    // refusal check.
    unsetenv("SSL_CERT_FILE");
    unsetenv("CURL_CA_BUNDLE");
    {
        Download www(url);
        ASSERT_TRUE(www.Wait());
        EXPECT_EQ("The certificate for this server is invalid (SSL certificate problem: self-signed certificate).", www.Error());
        EXPECT_EQ(0u, www->GetSize());
    }
    // Round 0 names the certificate through the player setting, round 1 through the environment
    // variable. Each must be enough on its own to turn the refusal above into a download.
    for (int way = 0; way < 2; way++)
    {
        if (way == 0)
            NSURLConnectionSetTrustedCertificatesFile(cert);
        else
            setenv("SSL_CERT_FILE", cert.c_str(), 1);
        Download www(url);
        ASSERT_TRUE(www.Wait());
        EXPECT_EQ(nullptr, www->GetError()) << way << ": " << www.Error();
        EXPECT_EQ("hello over TLS", www.Data()) << way;
        NSURLConnectionSetTrustedCertificatesFile("");
        unsetenv("SSL_CERT_FILE");
    }
    // The signal has to come first: pclose waits for the process to exit, and the server runs
    // until it is told to stop.
    kill(pid, SIGTERM);
    pclose(server);
}
