#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The parts of a URL that the loading system reads; invalid() for text it cannot parse.
class NSURL
{
public:
    explicit NSURL(const std::string& text);
    bool isValid() const { return m_Valid; }
    // Lower case.
    const std::string& scheme() const { return m_Scheme; }
    // Lower case, without brackets for IPv6.
    const std::string& host() const { return m_Host; }
    // The scheme's default port when the URL names none.
    int port() const { return m_Port; }

private:
    bool m_Valid = false;
    std::string m_Scheme;
    std::string m_Host;
    int m_Port = 0;
};

// An HTTP request: GET without a body unless told otherwise, the default idle timeout of 60 s.
class NSMutableURLRequest
{
public:
    typedef std::vector<std::pair<std::string, std::string> > HeaderFields;

    explicit NSMutableURLRequest(std::string url);

    const std::string& URL() const { return m_URL; }
    const std::string& HTTPMethod() const { return m_Method; }
    void setHTTPMethod(std::string method) { m_Method = std::move(method); }
    const std::string& HTTPBody() const { return m_Body; }
    void setHTTPBody(const void* data, size_t size);
    // Replaces a field of the same name (names match without regard to case), else appends.
    void setValueForHTTPHeaderField(const std::string& value, const std::string& field);
    // In the order they were first set. Content-Length is always sent as the body's length.
    const HeaderFields& allHTTPHeaderFields() const { return m_Headers; }
    // Seconds without any progress (connecting, sending or receiving) before the request fails.
    double timeoutInterval() const { return m_Timeout; }
    void setTimeoutInterval(double seconds) { m_Timeout = seconds; }

private:
    std::string m_URL;
    std::string m_Method;
    std::string m_Body;
    HeaderFields m_Headers;
    double m_Timeout;
};

extern const char* const NSURLAuthenticationMethodDefault;
extern const char* const NSURLAuthenticationMethodHTTPBasic;
extern const char* const NSURLAuthenticationMethodHTTPDigest;

// Who asks for credentials: the server of the response that carried the challenge.
struct NSURLProtectionSpace
{
    std::string protocol;
    std::string host;
    int port;
    std::string authenticationMethod;
    std::string realm;
};

struct NSHTTPURLResponse
{
    int statusCode;
    // -1 when the server announced none.
    long long expectedContentLength;
    // After redirects.
    std::string URL;
    // The Content-Type without its parameters, lower case; "" when the server named none.
    std::string MIMEType;
};

// The OS's text for an HTTP status code ("not found" for 404).
std::string NSHTTPURLResponseLocalizedStringForStatusCode(int statusCode);

class NSURLConnection;

// What a connection tells the one who started it. Every call comes on the main thread while the
// main run loop polls its connections; none comes after the connection was cancelled.
class NSURLConnectionDelegate
{
public:
    virtual ~NSURLConnectionDelegate() {}
    virtual bool canAuthenticateAgainstProtectionSpace(NSURLConnection&, const NSURLProtectionSpace&) { return false; }
    // A 401 with a challenge: answer with useCredential or continueWithoutCredential (also the
    // answer of a delegate that does neither). A credential is tried once; a second 401 is the response.
    virtual void didReceiveAuthenticationChallenge(NSURLConnection&, const NSURLProtectionSpace&) {}
    // The final response, after redirects and challenges; once, before any data.
    virtual void didReceiveResponse(NSURLConnection&, const NSHTTPURLResponse&) {}
    virtual void didReceiveData(NSURLConnection&, const char* data, size_t length) = 0;
    virtual void connectionDidFinishLoading(NSURLConnection&) = 0;
    virtual void didFailWithError(NSURLConnection&, const std::string& localizedDescription) = 0;
};

// One transfer on the main run loop, over libcurl. Only http and https, for redirects too; the
// server's certificate and host name are checked against the system's certificate store or the
// trusted file (NSURLConnectionTrustedCertificatesFile; a failing check fails the connection).
// Bodies in a content coding libcurl decodes (gzip, deflate, ...) are asked for and arrive decoded. Credentials go only where the delegate answers a challenge,
// and never on to another host after a redirect. A header name or value holding CR, LF or NUL, or
// a name that is empty or holds a colon, fails the connection before anything is sent.
class NSURLConnection
{
public:
    // Starts the request at once; the connection keeps the delegate until it ends.
    static std::shared_ptr<NSURLConnection> connectionWithRequest(const NSMutableURLRequest& request,
                                                                  std::shared_ptr<NSURLConnectionDelegate> delegate);
    ~NSURLConnection();
    NSURLConnection(const NSURLConnection&) = delete;
    NSURLConnection& operator=(const NSURLConnection&) = delete;

    // No delegate call follows; the connection lets go of its delegate.
    void cancel();
    // The answers to didReceiveAuthenticationChallenge.
    void useCredential(const std::string& user, const std::string& password);
    void continueWithoutCredential();

    const NSMutableURLRequest& originalRequest() const { return m_Request; }

    // Connections that have not ended yet.
    static int runningConnectionCount();

    struct Transfer;

private:
    NSURLConnection(const NSMutableURLRequest& request, std::shared_ptr<NSURLConnectionDelegate> delegate);
    friend struct Transfer;
    NSMutableURLRequest m_Request;
    std::shared_ptr<NSURLConnectionDelegate> m_Delegate;
    std::unique_ptr<Transfer> m_Transfer;
};

// The player setting trustedCertificatesFile: certificates of authorities trusted instead of the
// system's store ("" for none set).
void NSURLConnectionSetTrustedCertificatesFile(const std::string& path);
// The file of authorities' certificates (PEM) every https connection trusts instead of the
// system's store (WWW, the game's client through it, and movies): the one set above, else
// $SSL_CERT_FILE, else $CURL_CA_BUNDLE, as OpenSSL's and curl's own tools read them; "" for the
// system's store.
std::string NSURLConnectionTrustedCertificatesFile();
