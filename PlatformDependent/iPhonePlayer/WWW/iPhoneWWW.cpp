/*
 * Downloads one URL per iPhoneWWW object; a separate ConnectionDelegate turns the connection's
 * callbacks into a growing body in memory, state flags and an error text. The delegate is held by
 * shared_ptr and handed to the connection, so it may outlive the download, which nulls the
 * delegate's back pointer as it dies. The getters read straight from the delegate, and each stored
 * chunk is also offered to the web stream. One process-wide bound limits every body, both when a
 * size is announced and as bytes arrive.
 */
#include "PlatformDependent/iPhonePlayer/WWW/iPhoneWWW.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <atomic>
#include <limits>

#include "Platform/Foundation/NSString.h"
#include "Platform/System/SystemTime.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
std::atomic<int> s_LiveDownloads(0);
std::atomic<size_t> s_MaxBodySize(iPhoneWWW::kDefaultMaxBodySize);

std::string PercentDecode(const std::string& text)
{
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // Only '%' with two hex digits after it is decoded: "%40" gives "@", while "%zz" or a
        // trailing "%4" is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 && HexDigitValue(text[i + 2]) >= 0)
        {
            decoded += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
            i += 2;
        }
        else
            decoded += text[i];
    }
    return decoded;
}
} // namespace

// With 300 of 900 bytes after 2 s the rate is 150 bytes a second, so the answer is 600 / 150 = 4
// s.
double ComputeDownloadETA(size_t size, size_t estimatedSize, double startTime)
{
    // The test keeps the unsigned subtraction from wrapping when the size is unknown (0) or more
    // than announced has arrived.
    double remaining = estimatedSize > size ? static_cast<double>(estimatedSize - size) : 0.0;
    double elapsed = GetTimeSinceStartup() - startTime;
    // The floor prevents a division by zero and an absurd rate when the first bytes come at once.
    if (elapsed < 0.1)
        elapsed = 0.1;
    double rate = static_cast<double>(size) / elapsed;
    if (rate <= 0.0)
        return remaining > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
    return remaining / rate;
}

// The body starts as two zeroed bytes, matching allocSize, so an empty reply still has a buffer to
// point to. The time left is infinite until data arrives.
ConnectionDelegate::ConnectionDelegate(iPhoneWWW* owner)
    : finished(false), uploadFinished(false), aborted(false), data(static_cast<char*>(calloc(2, 1))), hasError(false),
      eta(std::numeric_limits<double>::infinity()), estimatedSize(0), allocSize(2), size(0), startTime(GetTimeSinceStartup()),
      www(owner), port(0)
{
}

ConnectionDelegate::~ConnectionDelegate()
{
    www = NULL;
    // The buffer comes from calloc and realloc, so it must go back through free.
    free(data);
}

std::string ConnectionDelegate::parseUserAndPassword(const std::string& url)
{
    size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos)
        return url;
    size_t authorityStart = schemeEnd + 3;
    size_t authorityEnd = url.find_first_of("/?#", authorityStart);
    if (authorityEnd == std::string::npos)
        authorityEnd = url.size();
    // The last '@' in the authority is the separator, so "u:p@q@host" has the password "p@q".
    size_t at = url.rfind('@', authorityEnd == 0 ? 0 : authorityEnd - 1);
    if (at == std::string::npos || at < authorityStart)
        return url;
    std::string userInfo = url.substr(authorityStart, at - authorityStart);
    size_t colon = userInfo.find(':');
    user = PercentDecode(userInfo.substr(0, colon));
    passwd = colon != std::string::npos ? PercentDecode(userInfo.substr(colon + 1)) : std::string();
    return url.substr(0, authorityStart) + url.substr(at + 1);
}

void ConnectionDelegate::didReceiveAuthenticationChallenge(NSURLConnection& connection, const NSURLProtectionSpace& space)
{
    // The credential answers only the URL's own server, never one a redirect led to.
    if (space.host == host && space.port == port)
        connection.useCredential(user, passwd);
    else
        connection.continueWithoutCredential();
}

void ConnectionDelegate::didReceiveResponse(NSURLConnection& connection, const NSHTTPURLResponse& response)
{
    // An error reply's body is read all the same: servers explain the error in it.
    if (response.statusCode != 200)
    {
        char code[16];
        snprintf(code, sizeof(code), "%d ", response.statusCode);
        hasError = true;
        error = code + NSHTTPURLResponseLocalizedStringForStatusCode(response.statusCode);
    }
    // A reply stands for a completed upload, so upload progress goes from 0 straight to 1.
    uploadFinished = true;
    contentType = response.MIMEType;
    if (www != NULL)
        www->SetContentType(contentType);
    // Compared as signed numbers, so a negative length, meaning unknown, passes and leaves
    // estimatedSize at 0.
    if (response.expectedContentLength > static_cast<long long>(iPhoneWWW::GetMaxBodySize()))
    {
        RefuseTooLarge(connection);
        return;
    }
    if (response.expectedContentLength > 0)
        estimatedSize = static_cast<size_t>(response.expectedContentLength);
}

void ConnectionDelegate::RefuseTooLarge(NSURLConnection& connection)
{
    char text[64];
    snprintf(text, sizeof(text), "%zu", iPhoneWWW::GetMaxBodySize());
    Fail(connection, "WWW: the reply to " + (www != NULL ? std::string(www->GetUrl()) : std::string("a download")) +
                         " is larger than the download bound of " + text + " bytes");
}

// A cancelled connection reports no end of its own, so the finished flag and the error are set
// here by hand, before the stream gets its last feed.
void ConnectionDelegate::Fail(NSURLConnection& connection, const std::string& text)
{
    ErrorString(text);
    connection.cancel();
    hasError = true;
    error = text;
    finished = true;
    // No more data comes: a stream's thread ends on what it has.
    if (www != NULL)
    {
        www->SetFailureLogged();
        www->FeedWebStream(true);
    }
}

void ConnectionDelegate::didReceiveData(NSURLConnection& connection, const char* chunk, size_t length)
{
    if (length == 0)
        return;
    // The download is gone, so nobody will read the body.
    if (www == NULL)
    {
        connection.cancel();
        return;
    }
    const size_t bound = iPhoneWWW::GetMaxBodySize();
    // Written so that no sum can wrap: length is checked first, which makes bound - length valid.
    // With a bound of 100, 90 bytes held and 20 arriving, 90 > 80 refuses the reply.
    if (length > bound || size > bound - length)
    {
        RefuseTooLarge(connection);
        return;
    }
    if (size + length > allocSize)
    {
        // A plausible expected size is reserved in one step; otherwise the buffer grows by half
        // plus the chunk. From 2 bytes with a 1000-byte chunk, an expected 5000 gives 5000 and an
        // unknown size gives 2 + 1 + 1000 = 1003.
        size_t expected = www->GetExpectedSize();
        size_t capacity;
        if (expected >= allocSize + length && expected <= kMaxUpFrontReservation)
            capacity = expected;
        else
            capacity = allocSize + allocSize / 2 + length;
        // The chunk still fits after this cut, because size + length was found to be within the
        // bound above.
        if (capacity > bound)
            capacity = bound;
        // Kept in a separate pointer: if realloc fails, the old block is still valid, readable and
        // freed by the destructor.
        char* grown = static_cast<char*>(realloc(data, capacity));
        if (grown == NULL)
        {
            Fail(connection, "WWW: out of memory");
            return;
        }
        data = grown;
        allocSize = capacity;
    }
    memcpy(data + size, chunk, length);
    size += length;
    eta = ComputeDownloadETA(size, estimatedSize, startTime);
    www->FeedWebStream(false);
    // Cancel only raises the flag; the connection is stopped here, once the chunk in hand has been
    // stored and fed.
    if (aborted)
        connection.cancel();
}

void ConnectionDelegate::connectionDidFinishLoading(NSURLConnection&)
{
    finished = true;
    if (www != NULL)
        www->FeedWebStream(true);
}

void ConnectionDelegate::didFailWithError(NSURLConnection&, const std::string& localizedDescription)
{
    hasError = true;
    error = localizedDescription;
    finished = true;
    // No more data comes: the stream's thread ends on what it has, and its waiters with it.
    if (www != NULL)
        www->FeedWebStream(true);
}

iPhoneWWW::iPhoneWWW(const char* url, const char* postData, int postLength, const WWWHeaders& headers, bool cached, int cacheVersion)
    : WWW(cached, cacheVersion), m_Delegate(std::make_shared<ConnectionDelegate>(this)), m_Counter(0)
{
    s_LiveDownloads++;
    // The user information is removed before the URL is stored, so GetUrl and the error lines
    // built from it do not show the password.
    m_URL = m_Delegate->parseUserAndPassword(url != NULL ? url : "");
    NSURL parsed(m_URL);
    // Host and port must be set before the connection starts, as the authentication challenge is
    // checked against them.
    m_Delegate->host = parsed.host();
    m_Delegate->port = parsed.port();

    NSMutableURLRequest request(m_URL);
    if (postData != NULL && postLength > 0)
    {
        request.setHTTPMethod("POST");
        request.setHTTPBody(postData, static_cast<size_t>(postLength));
        char length[16];
        snprintf(length, sizeof(length), "%d", postLength);
        request.setValueForHTTPHeaderField(length, "Content-Length");
        for (const auto& header : headers)
            request.setValueForHTTPHeaderField(header.second, header.first);
    }
    NSURLConnection::connectionWithRequest(request, m_Delegate);
}

iPhoneWWW::~iPhoneWWW()
{
    // The connection may still hold the delegate; later callbacks see the null and leave this
    // object alone.
    m_Delegate->www = NULL;
    s_LiveDownloads--;
}

int iPhoneWWW::GetLiveCount()
{
    return s_LiveDownloads.load();
}

int iPhoneWWW::Retain()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return ++m_Counter;
}

int iPhoneWWW::Release()
{
    // The count is copied out and the lock released before the deletion, since the mutex is a
    // member and must not be destroyed while held.
    int count;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        count = --m_Counter;
    }
    if (count >= 1)
        return count;
    // The connection's callbacks use this object on the main thread, so deleting it there cannot
    // cut into one of them.
    if (Thread::IsCurrentThread(Thread::mainThreadId))
        delete this;
    else
        NSRunLoop::mainRunLoop().performSelectorOnMainThread([this] { delete this; }, false);
    return count;
}

// The pointer holds only until more data arrives, as growing the buffer may move it.
const UInt8* iPhoneWWW::GetData()
{
    return reinterpret_cast<const UInt8*>(m_Delegate->data);
}

const UInt8* iPhoneWWW::GetPartialData()
{
    return reinterpret_cast<const UInt8*>(m_Delegate->data);
}

size_t iPhoneWWW::GetSize()
{
    return m_Delegate->size;
}

size_t iPhoneWWW::GetPartialSize()
{
    return m_Delegate->size;
}

double iPhoneWWW::GetETA()
{
    return m_Delegate->finished ? 0.0 : m_Delegate->eta;
}

void iPhoneWWW::Cancel()
{
    if (!m_Delegate->finished)
        m_Delegate->aborted = true;
}

bool iPhoneWWW::IsDone()
{
    // With a stream attached, its own end decides, so this can stay false after IsDownloadingDone
    // is true.
    if (m_WebStream != NULL && GetWebStreamHooks().isFinished != NULL)
        return GetWebStreamHooks().isFinished(m_WebStream);
    return m_Delegate->finished;
}

float iPhoneWWW::GetProgress()
{
    // Done is all there is, whatever the body's kind (chunked, ended by the close, coded).
    if (m_Delegate->finished)
        return 1.0f;
    // With no announced size there is nothing to divide by, so progress stays 0 until the download
    // finishes.
    if (m_Delegate->estimatedSize == 0)
        return 0.0f;
    return static_cast<float>(m_Delegate->size) / static_cast<float>(m_Delegate->estimatedSize);
}

float iPhoneWWW::GetUploadProgress()
{
    return m_Delegate->uploadFinished ? 1.0f : 0.0f;
}

// Null means no error; otherwise the text belongs to the delegate and must not be freed.
const char* iPhoneWWW::GetError()
{
    return m_Delegate->hasError ? m_Delegate->error.c_str() : NULL;
}

float iPhoneWWW::GetStreamLoadProgress()
{
    if (m_WebStream != NULL && GetWebStreamHooks().loadProgress != NULL)
        return GetWebStreamHooks().loadProgress(m_WebStream);
    return 0.0f;
}

// The server's announced size comes first, then the stream's total; 0 means unknown.
// didReceiveData sizes its buffer by this.
size_t iPhoneWWW::GetExpectedSize()
{
    if (m_Delegate->estimatedSize != 0)
        return m_Delegate->estimatedSize;
    if (m_WebStream != NULL && GetWebStreamHooks().totalSize != NULL)
        return GetWebStreamHooks().totalSize(m_WebStream);
    return 0;
}

size_t iPhoneWWW::GetMaxBodySize()
{
    return s_MaxBodySize.load();
}

void iPhoneWWW::SetMaxBodySize(size_t bytes)
{
    // Clamped to 1 through 0x7FFFFFFF, so a request for 0 bytes becomes a bound of 1.
    s_MaxBodySize = std::max<size_t>(1, std::min(bytes, ConnectionDelegate::kMaxBodySize));
}

namespace
{
// The unnamed flag only fits the factory's signature and has no effect here.
WWW* CreateIPhoneWWW(const char* url, const char* postData, int postLength, const WWWHeaders& headers, bool, bool cached, int cacheVersion)
{
    return new iPhoneWWW(url, postData, postLength, headers, cached, cacheVersion);
}
} // namespace

void InstallIPhoneWWW()
{
    SetWWWFactory(&CreateIPhoneWWW);
}
