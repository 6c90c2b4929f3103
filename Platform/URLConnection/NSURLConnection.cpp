/*
 * Runs HTTP and HTTPS requests on libcurl's multi interface and reports to delegates from the main
 * run loop. connectionWithRequest prepares a Transfer and puts the connection on the list of one
 * process-wide URLLoader, which keeps it alive until it ends. On each poll PollAll reports refused
 * requests, lets libcurl perform, which calls Header and Write, hands finished transfers to Done
 * and drops those that ended. The ended flag marks a connection that is finished or cancelled; it
 * is read again after delegate calls in mid-transfer, since the delegate may cancel there. Handles
 * leave libcurl outside its callbacks, in Restart and RemoveEnded.
 */
#include "Platform/URLConnection/NSURLConnection.h"

#include <ctype.h>
#include <stdlib.h>
#include <math.h>
#include <string.h>
#include <strings.h>

#include <algorithm>

#include <curl/curl.h>

#include "Platform/UIKit/NSRunLoop.h"

const char* const NSURLAuthenticationMethodDefault = "NSURLAuthenticationMethodDefault";
const char* const NSURLAuthenticationMethodHTTPBasic = "NSURLAuthenticationMethodHTTPBasic";
const char* const NSURLAuthenticationMethodHTTPDigest = "NSURLAuthenticationMethodHTTPDigest";

namespace
{
std::string s_TrustedCertificatesFile;

std::string LowerCase(std::string text)
{
    // tolower is undefined for negative values, which a plain char can hold; hence the cast to
    // unsigned char.
    for (char& c : text)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return text;
}

bool StartsWithNoCase(const char* text, size_t length, const char* prefix)
{
    // The text comes from libcurl without a closing zero, so the length is compared before any
    // byte is read.
    size_t prefixLength = strlen(prefix);
    return length >= prefixLength && strncasecmp(text, prefix, prefixLength) == 0;
}

bool IsValidHeaderName(const std::string& name)
{
    // The explicit length 4 keeps the zero byte in the set; built from the literal alone, the
    // string would end before it. A colon would end the name early and a line break would start
    // another header line.
    return !name.empty() && name.find_first_of(std::string(":\r\n\0", 4)) == std::string::npos;
}

bool IsValidHeaderValue(const std::string& value)
{
    return value.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

// connected: the request reached a server, so a protocol error is its reply's.
std::string DescribeTransferError(CURLcode code, const char* detail, bool connected)
{
    const std::string why = detail != NULL && detail[0] != '\0' ? detail : curl_easy_strerror(code);
    // Must come before the switch, which reads the same code as a bad URL: an ftp address is
    // refused before any connection and gives "unsupported URL", while the same code after
    // connecting is about the reply.
    if (connected && (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_WEIRD_SERVER_REPLY))
        return "The server's reply is not valid HTTP (" + why + ")";
    // libcurl refuses a header block over its limit (about 100 KB) as if memory had run out.
    if (connected && code == CURLE_OUT_OF_MEMORY)
        return "The server's reply headers are too large (" + why + ")";
    switch (code)
    {
    case CURLE_OPERATION_TIMEDOUT:
        return "The request timed out.";
    case CURLE_COULDNT_CONNECT:
        return "Could not connect to the server.";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "A server with the specified hostname could not be found.";
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return "unsupported URL";
    case CURLE_PEER_FAILED_VERIFICATION:
        // A refused certificate says so: the person who sees it can tell it from a server that is away.
        return "The certificate for this server is invalid (" + why + ").";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
        return "An SSL error has occurred and a secure connection to the server cannot be made.";
    // Codes without a text of their own fall through to libcurl's detail, or to its general text
    // for the code when the detail is empty.
    default:
        break;
    }
    if (detail != NULL && detail[0] != '\0')
        return detail;
    return curl_easy_strerror(code);
}
} // namespace

NSURL::NSURL(const std::string& text)
{
    CURLU* url = curl_url();
    if (url == NULL)
        return;
    char* scheme = NULL;
    char* host = NULL;
    char* port = NULL;
    if (curl_url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK && curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK && curl_url_get(url, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
    {
        m_Valid = true;
        m_Scheme = LowerCase(scheme);
        m_Host = LowerCase(host);
        // An IPv6 host comes in brackets, which are not part of the address: "[::1]" becomes
        // "::1".
        if (m_Host.size() >= 2 && m_Host.front() == '[' && m_Host.back() == ']')
            m_Host = m_Host.substr(1, m_Host.size() - 2);
        m_Port = atoi(port);
    }
    // libcurl allocated these strings, so its own function frees them; it accepts the nulls left
    // when the chain above stopped early.
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(url);
}

NSMutableURLRequest::NSMutableURLRequest(std::string url) : m_URL(std::move(url)), m_Method("GET"), m_Timeout(60.0)
{
}

void NSMutableURLRequest::setHTTPBody(const void* data, size_t size)
{
    // The bytes are copied, zero bytes included, so the caller's buffer is not needed afterwards.
    m_Body.assign(static_cast<const char*>(data), size);
}

void NSMutableURLRequest::setValueForHTTPHeaderField(const std::string& value, const std::string& field)
{
    for (auto& entry : m_Headers)
    {
        // Field names match without regard to case, so setting "accept" after "Accept" replaces
        // the value and keeps the first spelling. strcasecmp stops at a zero byte; comparing the
        // sizes as well tells apart names that differ behind one.
        if (strcasecmp(entry.first.c_str(), field.c_str()) == 0 && entry.first.size() == field.size())
        {
            entry.second = value;
            return;
        }
    }
    m_Headers.emplace_back(field, value);
}

std::string NSHTTPURLResponseLocalizedStringForStatusCode(int statusCode)
{
    static const struct
    {
        int code;
        const char* text;
    } kTexts[] = {
        { 100, "continue" }, { 101, "switching protocols" }, { 200, "no error" }, { 201, "created" }, { 202, "accepted" },
        { 203, "non-authoritative information" }, { 204, "no content" }, { 205, "reset content" }, { 206, "partial content" },
        { 300, "multiple choices" }, { 301, "moved permanently" }, { 302, "found" }, { 303, "see other" }, { 304, "not modified" },
        { 305, "needs proxy" }, { 307, "temporarily redirected" }, { 308, "permanently redirected" }, { 400, "bad request" },
        { 401, "unauthorized" }, { 402, "payment required" }, { 403, "forbidden" }, { 404, "not found" }, { 405, "method not allowed" },
        { 406, "unacceptable" }, { 407, "proxy authentication required" }, { 408, "request timed out" }, { 409, "conflict" },
        { 410, "no longer exists" }, { 411, "length required" }, { 412, "precondition failed" }, { 413, "request too large" },
        { 414, "requested URL too long" }, { 415, "unsupported media type" }, { 416, "requested range not satisfiable" },
        { 417, "expectation failed" }, { 500, "internal server error" }, { 501, "unimplemented" }, { 502, "bad gateway" },
        { 503, "service unavailable" }, { 504, "gateway timed out" }, { 505, "unsupported version" },
    };
    // An exact entry wins, then the hundred the code lies in: 404 gives "not found", 418 "client
    // error". Whatever is left, including codes below 100, ends as "server error".
    for (const auto& entry : kTexts)
        if (entry.code == statusCode)
            return entry.text;
    if (statusCode >= 100 && statusCode < 200)
        return "informational";
    if (statusCode >= 200 && statusCode < 300)
        return "success";
    if (statusCode >= 300 && statusCode < 400)
        return "redirected";
    if (statusCode >= 400 && statusCode < 500)
        return "client error";
    return "server error";
}

void NSURLConnectionSetTrustedCertificatesFile(const std::string& path)
{
    s_TrustedCertificatesFile = path;
}

std::string NSURLConnectionTrustedCertificatesFile()
{
    // The path set by the program comes first, then the two environment variables in this order;
    // an empty variable counts as unset. An empty result makes Setup leave libcurl's own
    // certificate store in place.
    if (!s_TrustedCertificatesFile.empty())
        return s_TrustedCertificatesFile;
    for (const char* name : { "SSL_CERT_FILE", "CURL_CA_BUNDLE" })
    {
        const char* value = getenv(name);
        if (value != NULL && value[0] != '\0')
            return value;
    }
    return std::string();
}

namespace
{
struct URLLoader;
}

// The libcurl side of one connection.
struct NSURLConnection::Transfer
{
    enum Answer
    {
        kNoCredential,
        kCredential,
    };

    explicit Transfer(NSURLConnection& connection) : owner(connection) { errorBuffer[0] = '\0'; }
    ~Transfer()
    {
        // The handle goes before the header list, because libcurl uses the list without copying
        // it. By now the handle must be out of the multi handle, which RemoveEnded sees to.
        if (easy != NULL)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    NSURLConnection& owner;
    CURL* easy = NULL;
    curl_slist* headers = NULL;
    char errorBuffer[CURL_ERROR_SIZE];
    // The handle is in the multi handle and must be taken out before it is cleaned up.
    bool inMulti = false;
    // Created while libcurl was performing; PollAll adds the handle when the perform is over.
    bool awaitingAdd = false;
    // Set by success, failure or cancel and never cleared. libcurl's callbacks then refuse more
    // data, and the next RemoveEnded drops the connection.
    bool ended = false;
    // The request was refused before anything was sent; the failure comes at the next poll.
    bool refused = false;
    bool responseDelivered = false;
    // Set by AtResponse, which runs inside a callback where the handle cannot be added again; Done
    // acts on it later.
    bool restartWithCredential = false;
    // A connection sends a credential once. If the server answers 401 again, that reply goes to
    // the delegate like any other.
    bool credentialTried = false;
    // The latest response names a content coding (gzip, deflate, ...).
    bool contentCoded = false;
    Answer answer = kNoCredential;
    std::string user;
    std::string password;
    // The WWW-Authenticate values of the latest response's header block.
    std::vector<std::string> challenges;
    std::string refusal = "The request has an invalid header field.";

    bool Setup();
    static bool PollAll();
    static void RemoveEnded(URLLoader& loader);
    bool AtResponse();
    void Done(CURLcode result);
    void Restart();
    static size_t Write(char* data, size_t size, size_t count, void* self);
    static size_t Header(char* data, size_t size, size_t count, void* self);
};

namespace
{
// The multi handle that every connection's transfer runs on, polled as an input source of the
// main run loop while any connection runs.
struct URLLoader
{
    CURLM* multi = NULL;
    std::vector<std::shared_ptr<NSURLConnection> > running;
    int sourceId = 0;
    // Whether the current poll delivered anything; PollAll returns it to the run loop.
    bool handled = false;
    // libcurl takes no new transfer from inside its own callbacks: those wait for the perform's end.
    bool performing = false;

    URLLoader()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    void Add(const std::shared_ptr<NSURLConnection>& connection);
    void RemoveEnded();
};

URLLoader& Loader()
{
    // Never destroyed: connections may still end during the process's exit.
    static URLLoader* s_Loader = new URLLoader();
    return *s_Loader;
}
} // namespace

bool NSURLConnection::Transfer::Setup()
{
    const NSMutableURLRequest& request = owner.m_Request;
    // Checked before a handle exists. A false return makes the connection refused, and PollAll
    // reports it.
    for (const auto& field : request.allHTTPHeaderFields())
    {
        if (!IsValidHeaderName(field.first) || !IsValidHeaderValue(field.second))
            return false;
    }
    easy = curl_easy_init();
    if (easy == NULL)
        return false;
    curl_easy_setopt(easy, CURLOPT_URL, request.URL().c_str());
    // Lets PollAll find the Transfer again from a finished handle.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // libcurl speaks many more protocols. Redirects have a list of their own, so both must be
    // narrowed.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 16L);
    // After a redirect to another host, the user name and password are not sent along.
    curl_easy_setopt(easy, CURLOPT_UNRESTRICTED_AUTH, 0L);
    curl_easy_setopt(easy, CURLOPT_DISALLOW_USERNAME_IN_URL, 1L);
    // Two separate checks: the certificate must lead to a known authority, and the value 2 demands
    // that it also names the host.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string authorities = NSURLConnectionTrustedCertificatesFile();
    if (!authorities.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, authorities.c_str());
    // Every encoding libcurl decodes is asked for, and a body is handed on decoded.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // The limit covers connecting and then any stall below one byte a second, not the whole
    // transfer, so a long download that keeps moving is not cut off. An interval of 2.5 gives 2500
    // ms to connect and 3 seconds of stall. Zero or less means 60 seconds, and the minimum of 1
    // matters because a low speed time of 0 turns the check off.
    double timeout = request.timeoutInterval() > 0 ? request.timeoutInterval() : 60.0;
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout * 1000.0));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(ceil(timeout))));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::Header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);

    const std::string& method = request.HTTPMethod();
    const std::string& body = request.HTTPBody();
    if (method == "POST")
    {
        // The size is set even for an empty body, so that libcurl sends zero bytes and does not
        // look for data elsewhere. It keeps the pointer and makes no copy: the body must stay
        // unchanged in memory until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
    }
    else if (method != "GET")
    {
        // Setting post fields would turn the request into a POST; the custom word keeps the
        // method, such as PUT, on the request line. A GET is sent without its body.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        if (!body.empty())
        {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
        }
    }
    // The body's length is libcurl's own Content-Length; "Expect:" keeps it from waiting for a 100.
    headers = curl_slist_append(headers, "Expect:");
    for (const auto& field : request.allHTTPHeaderFields())
    {
        if (strcasecmp(field.first.c_str(), "Content-Length") == 0)
            continue;
        // "Name;" is libcurl's way to send a field with an empty value.
        std::string line = field.second.empty() ? field.first + ";" : field.first + ": " + field.second;
        headers = curl_slist_append(headers, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    return true;
}

// Called by libcurl for each header line of each response, those of redirects and refused logins
// included.
size_t NSURLConnection::Transfer::Header(char* data, size_t size, size_t count, void* self)
{
    Transfer& transfer = *static_cast<Transfer*>(self);
    size_t length = size * count;
    // Any count other than the length makes libcurl abort the transfer.
    if (transfer.ended)
        return 0;
    // A status line opens a new response, so what was noted from the one before, perhaps a
    // redirect, no longer applies.
    if (StartsWithNoCase(data, length, "HTTP/"))
    {
        transfer.challenges.clear();
        transfer.contentCoded = false;
    }
    else if (StartsWithNoCase(data, length, "Content-Encoding:"))
    {
        // Both field names tested here are 17 characters long with their colon. " gzip" counts as
        // coded; an empty value or one that contains "identity" does not.
        std::string value = LowerCase(std::string(data + 17, length - 17));
        transfer.contentCoded = value.find_first_not_of(" \t\r\n") != std::string::npos && value.find("identity") == std::string::npos;
    }
    else if (StartsWithNoCase(data, length, "WWW-Authenticate:"))
    {
        std::string value(data + 17, length - 17);
        size_t first = value.find_first_not_of(" \t");
        size_t last = value.find_last_not_of(" \t\r\n");
        // A value of nothing but blanks is dropped. The rest is stored trimmed, so AtResponse can
        // compare the scheme at its very start.
        if (first != std::string::npos && last != std::string::npos && last >= first)
            transfer.challenges.push_back(value.substr(first, last - first + 1));
    }
    return length;
}

// The final response is known at its first body byte or at the end of the transfer. False when
// the transfer must stop here: cancelled, or to be sent again with a credential.
bool NSURLConnection::Transfer::AtResponse()
{
    // cancel() resets the connection's reference, and the delegate must outlive its own running
    // method.
    std::shared_ptr<NSURLConnectionDelegate> delegate = owner.m_Delegate;
    if (ended || delegate == NULL)
        return false;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    char* effective = NULL;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective);
    // After redirects this is the address that really answered, and the protection space below is
    // built from it. The text is copied because libcurl owns it.
    std::string effectiveURL = effective != NULL ? effective : owner.m_Request.URL();
    if (status == 401 && !challenges.empty() && !credentialTried)
    {
        NSURL where(effectiveURL);
        NSURLProtectionSpace space;
        space.protocol = where.scheme();
        space.host = where.host();
        space.port = where.port();
        space.authenticationMethod = NSURLAuthenticationMethodDefault;
        // Each value is judged by its first word. Digest beats Basic in whichever order they came;
        // with neither, the method stays at the default.
        for (const std::string& challenge : challenges)
        {
            if (strncasecmp(challenge.c_str(), "Digest", 6) == 0)
                space.authenticationMethod = NSURLAuthenticationMethodHTTPDigest;
            else if (strncasecmp(challenge.c_str(), "Basic", 5) == 0 && space.authenticationMethod != NSURLAuthenticationMethodHTTPDigest)
                space.authenticationMethod = NSURLAuthenticationMethodHTTPBasic;
        }
        // Reset first, so a delegate that returns without answering counts as having no
        // credential. The answer has to be given during the call; it is read right after it.
        answer = kNoCredential;
        if (delegate->canAuthenticateAgainstProtectionSpace(owner, space) && !ended)
        {
            Loader().handled = true;
            delegate->didReceiveAuthenticationChallenge(owner, space);
        }
        if (ended)
            return false;
        if (answer == kCredential)
        {
            // For the default method libcurl picks among the schemes the server offers.
            long method = CURLAUTH_ANY;
            if (space.authenticationMethod == NSURLAuthenticationMethodHTTPBasic)
                method = CURLAUTH_BASIC;
            else if (space.authenticationMethod == NSURLAuthenticationMethodHTTPDigest)
                method = CURLAUTH_DIGEST;
            curl_easy_setopt(easy, CURLOPT_HTTPAUTH, method);
            // The false return makes Write return 0, which aborts this transfer with an error;
            // Done sees the flag and starts again where it would have reported a failure. Without
            // a credential the 401 is delivered below as an ordinary response.
            restartWithCredential = true;
            return false;
        }
    }
    responseDelivered = true;
    Loader().handled = true;
    NSHTTPURLResponse response;
    response.statusCode = static_cast<int>(status);
    // Stays -1 when the server announces no length.
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    response.expectedContentLength = length;
    response.URL = effectiveURL;
    char* contentType = NULL;
    // Drops the parameters and then the blanks before them: "Text/HTML ; charset=utf-8" becomes
    // "text/html". Without a semicolon find gives npos and the whole text is kept.
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType != NULL)
        response.MIMEType = LowerCase(std::string(contentType).substr(0, std::string(contentType).find(';')));
    size_t last = response.MIMEType.find_last_not_of(" \t");
    response.MIMEType.erase(last == std::string::npos ? 0 : last + 1);
    // With a content coding the announced length is the coded body's, not what arrives.
    if (contentCoded)
        response.expectedContentLength = -1;
    delegate->didReceiveResponse(owner, response);
    return !ended;
}

size_t NSURLConnection::Transfer::Write(char* data, size_t size, size_t count, void* self)
{
    Transfer& transfer = *static_cast<Transfer*>(self);
    size_t length = size * count;
    if (transfer.ended)
        return 0;
    // The first body byte proves that this response is the final one, so the delegate hears of the
    // response before any data.
    if (!transfer.responseDelivered && !transfer.AtResponse())
        return 0;
    // For an empty block 0 is the full count, so this does not abort the transfer.
    if (length == 0)
        return 0;
    std::shared_ptr<NSURLConnectionDelegate> delegate = transfer.owner.m_Delegate;
    Loader().handled = true;
    delegate->didReceiveData(transfer.owner, data, length);
    // A delegate that cancelled while taking the data stops the transfer here; Done then finds
    // ended set and reports nothing.
    return transfer.ended ? 0 : length;
}

// Sends the same request again with the credential. Called from Done, outside the perform, because
// the handle has to leave the multi handle and enter it again to start over; its other options
// stay set.
void NSURLConnection::Transfer::Restart()
{
    curl_multi_remove_handle(Loader().multi, easy);
    restartWithCredential = false;
    credentialTried = true;
    responseDelivered = false;
    challenges.clear();
    // Otherwise the text of the deliberate abort could show up in a later failure.
    errorBuffer[0] = '\0';
    curl_easy_setopt(easy, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, password.c_str());
    curl_multi_add_handle(Loader().multi, easy);
}

void NSURLConnection::Transfer::Done(CURLcode result)
{
    if (ended)
        return;
    // A reply without a body never reached Write, so its response is delivered now. AtResponse
    // returns false either because the delegate cancelled, and then nothing is left to do, or
    // because a credential is to be tried.
    if (result == CURLE_OK && !responseDelivered && !AtResponse() && !restartWithCredential)
        return;
    // Looked at before the result, since the abort that leads to a restart arrives here as an
    // error.
    if (restartWithCredential)
    {
        Restart();
        return;
    }
    std::shared_ptr<NSURLConnectionDelegate> delegate = owner.m_Delegate;
    // Set before the last delegate call, so a cancel() from inside it does nothing and the
    // connection no longer counts as running.
    ended = true;
    Loader().handled = true;
    if (result == CURLE_OK)
        delegate->connectionDidFinishLoading(owner);
    else
    {
        char* address = NULL;
        // An address is known once a connection was made, which tells a bad reply from a request
        // that never got out.
        const bool connected = curl_easy_getinfo(easy, CURLINFO_PRIMARY_IP, &address) == CURLE_OK && address != NULL && address[0] != '\0';
        delegate->didFailWithError(owner, DescribeTransferError(result, errorBuffer, connected));
    }
    // A finished connection gives up its delegate, so the two cannot keep each other alive.
    owner.m_Delegate.reset();
}

bool NSURLConnection::Transfer::PollAll()
{
    URLLoader& loader = Loader();
    loader.handled = false;
    // Works on a copy because a delegate may start a connection, which grows the running list in
    // the middle of the loop.
    std::vector<std::shared_ptr<NSURLConnection> > current = loader.running;
    for (const std::shared_ptr<NSURLConnection>& connection : current)
    {
        Transfer& transfer = *connection->m_Transfer;
        // Refusals are reported from the poll and not from connectionWithRequest, so the caller
        // already has the connection when the failure arrives.
        if (!transfer.refused || transfer.ended)
            continue;
        std::shared_ptr<NSURLConnectionDelegate> delegate = connection->m_Delegate;
        transfer.ended = true;
        loader.handled = true;
        delegate->didFailWithError(*connection, transfer.refusal);
        connection->m_Delegate.reset();
    }
    // Takes out connections cancelled since the last poll, before libcurl spends work on them.
    loader.RemoveEnded();
    int stillRunning = 0;
    loader.performing = true;
    curl_multi_perform(loader.multi, &stillRunning);
    loader.performing = false;
    // Copied anew: connections started from callbacks during the perform are in the list by now.
    current = loader.running;
    for (const std::shared_ptr<NSURLConnection>& connection : current)
    {
        Transfer& transfer = *connection->m_Transfer;
        if (!transfer.awaitingAdd)
            continue;
        transfer.awaitingAdd = false;
        // Cancelled before it was added; RemoveEnded drops it without touching the multi handle.
        if (transfer.ended)
            continue;
        if (curl_multi_add_handle(loader.multi, transfer.easy) == CURLM_OK)
            transfer.inMulti = true;
        else
        {
            // Reported at the next poll, as the loop for refusals has already run in this one.
            transfer.refused = true;
            transfer.refusal = "The connection could not be started.";
        }
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(loader.multi, &left))
    {
        if (message->msg != CURLMSG_DONE)
            continue;
        char* pointer = NULL;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &pointer);
        // Read before Done, because Restart removes the handle from the multi handle and the
        // message is not valid after that.
        CURLcode result = message->data.result;
        if (pointer != NULL)
            reinterpret_cast<Transfer*>(pointer)->Done(result);
    }
    loader.RemoveEnded();
    return loader.handled;
}

void URLLoader::Add(const std::shared_ptr<NSURLConnection>& connection)
{
    // From here on the list keeps the connection alive, even if the caller lets go of it.
    running.push_back(connection);
    // Added again each time: a run loop reset in tests drops its sources.
    NSRunLoop& loop = NSRunLoop::mainRunLoop();
    if (sourceId != 0)
        loop.removeInputSource(sourceId);
    sourceId = loop.addInputSource(&NSURLConnection::Transfer::PollAll);
}

void URLLoader::RemoveEnded()
{
    NSURLConnection::Transfer::RemoveEnded(*this);
}

void NSURLConnection::Transfer::RemoveEnded(URLLoader& loader)
{
    std::vector<std::shared_ptr<NSURLConnection> >& running = loader.running;
    std::vector<std::shared_ptr<NSURLConnection> > ended;
    for (size_t i = 0; i < running.size();)
    {
        NSURLConnection::Transfer& transfer = *running[i]->m_Transfer;
        if (!transfer.ended)
        {
            // The index moves on only past an entry that stays; after an erase the next one has
            // slid into its place.
            ++i;
            continue;
        }
        if (transfer.inMulti)
        {
            // libcurl wants a handle out of the multi handle before it is cleaned up, which
            // happens when the connection is destroyed.
            curl_multi_remove_handle(loader.multi, transfer.easy);
            transfer.inMulti = false;
        }
        // Held here so that the erase does not destroy the connection while the loop is still
        // running.
        ended.push_back(running[i]);
        running.erase(running.begin() + i);
    }
    // With nothing left to run the polling stops; the next Add registers the source again.
    if (running.empty() && loader.sourceId != 0)
    {
        NSRunLoop::mainRunLoop().removeInputSource(loader.sourceId);
        loader.sourceId = 0;
    }
    // The connections go last, when nothing refers to their transfers any more.
    ended.clear();
}

NSURLConnection::NSURLConnection(const NSMutableURLRequest& request, std::shared_ptr<NSURLConnectionDelegate> delegate)
    : m_Request(request), m_Delegate(std::move(delegate))
{
}

NSURLConnection::~NSURLConnection()
{
}

std::shared_ptr<NSURLConnection> NSURLConnection::connectionWithRequest(const NSMutableURLRequest& request,
                                                                        std::shared_ptr<NSURLConnectionDelegate> delegate)
{
    std::shared_ptr<NSURLConnection> connection(new NSURLConnection(request, std::move(delegate)));
    // The Transfer refers back to the connection, so it is made after it.
    connection->m_Transfer.reset(new Transfer(*connection));
    Transfer& transfer = *connection->m_Transfer;
    URLLoader& loader = Loader();
    // Without a delegate there is nobody to report to: the connection starts out ended and never
    // joins the list. In the other branches it joins even when refused, since the poll has to
    // report that.
    if (connection->m_Delegate == NULL)
        transfer.ended = true;
    else if (!transfer.Setup())
        transfer.refused = true;
    else if (loader.performing)
        transfer.awaitingAdd = true;
    else if (curl_multi_add_handle(loader.multi, transfer.easy) == CURLM_OK)
        transfer.inMulti = true;
    else
    {
        transfer.refused = true;
        transfer.refusal = "The connection could not be started.";
    }
    if (!transfer.ended)
        loader.Add(connection);
    return connection;
}

// Marks the connection and lets the delegate go, with no further call to it. The handle is left to
// RemoveEnded, because this may run inside a libcurl callback, where it cannot be removed.
void NSURLConnection::cancel()
{
    if (m_Transfer->ended)
        return;
    m_Transfer->ended = true;
    m_Delegate.reset();
}

// Has effect when called from didReceiveAuthenticationChallenge: AtResponse clears the answer
// before that call and reads it afterwards. The strings wait here for Restart.
void NSURLConnection::useCredential(const std::string& user, const std::string& password)
{
    m_Transfer->answer = Transfer::kCredential;
    m_Transfer->user = user;
    m_Transfer->password = password;
}

void NSURLConnection::continueWithoutCredential()
{
    m_Transfer->answer = Transfer::kNoCredential;
}

int NSURLConnection::runningConnectionCount()
{
    int count = 0;
    // A cancelled connection stays in the list until the next poll, so the ended ones are left out
    // of the count.
    for (const std::shared_ptr<NSURLConnection>& connection : Loader().running)
        count += connection->m_Transfer->ended ? 0 : 1;
    return count;
}
