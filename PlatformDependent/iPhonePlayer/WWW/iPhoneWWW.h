#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "Platform/URLConnection/NSURLConnection.h"
#include "Runtime/WWW/WWW.h"

class iPhoneWWW;

// Collects one connection's response for its download. Every call comes on the main thread.
class ConnectionDelegate : public NSURLConnectionDelegate
{
public:
    // The most the buffer grows to in one step to meet the size the server announces.
    static const size_t kMaxUpFrontReservation = 64u << 20;
    // The most the download bound may be: scripts count a body's bytes in a 32-bit int.
    static constexpr size_t kMaxBodySize = 0x7FFFFFFFu;

    explicit ConnectionDelegate(iPhoneWWW* www);
    ~ConnectionDelegate() override;

    bool canAuthenticateAgainstProtectionSpace(NSURLConnection&, const NSURLProtectionSpace&) override { return true; }
    void didReceiveAuthenticationChallenge(NSURLConnection& connection, const NSURLProtectionSpace& space) override;
    void didReceiveResponse(NSURLConnection& connection, const NSHTTPURLResponse& response) override;
    void didReceiveData(NSURLConnection& connection, const char* data, size_t length) override;
    void connectionDidFinishLoading(NSURLConnection& connection) override;
    void didFailWithError(NSURLConnection& connection, const std::string& localizedDescription) override;

    // Takes the user information out of the URL's authority into user and password; the URL
    // without it. Only the authority counts: an '@' in the path, query or fragment stays.
    std::string parseUserAndPassword(const std::string& url);

    bool finished;
    bool uploadFinished;
    bool aborted;
    char* data;
    bool hasError;
    std::string error;
    // The reply's Content-Type without parameters.
    std::string contentType;
    std::string user;
    std::string passwd;
    double eta;
    size_t estimatedSize;
    size_t allocSize;
    size_t size;
    double startTime;
    // Null once the download is gone.
    iPhoneWWW* www;
    // Host and port of the URL, the only server its credentials go to.
    std::string host;
    int port;

private:
    void Fail(NSURLConnection& connection, const std::string& text);
    void RefuseTooLarge(NSURLConnection& connection);
};

// The platform's download: one URL connection on the main run loop.
class iPhoneWWW : public WWW
{
public:
    iPhoneWWW(const char* url, const char* postData, int postLength, const WWWHeaders& headers, bool cached, int cacheVersion);

    int Retain() override;
    // The last release deletes the download on the main thread: from another thread (the
    // runtime's finalizer) the deletion is posted to the main run loop.
    int Release() override;
    const UInt8* GetData() override;
    const UInt8* GetPartialData() override;
    size_t GetSize() override;
    size_t GetPartialSize() override;
    double GetETA() override;
    void LockPartialData() override {}
    void UnlockPartialData() override {}
    void Cancel() override;
    bool IsDone() override;
    float GetProgress() override;
    float GetUploadProgress() override;
    const char* GetError() override;
    const char* GetUrl() override { return m_URL.c_str(); }
    bool IsDownloadingDone() override { return m_Delegate->finished; }
    float GetStreamLoadProgress() override;
    Type GetType() override { return kPlatformRequest; }
    virtual size_t GetExpectedSize();

    void FeedWebStream(bool done) { WWW::FeedWebStream(done); }
    const ConnectionDelegate& GetConnectionDelegate() const { return *m_Delegate; }

    // Downloads alive now (for leak checks).
    static int GetLiveCount();

    // The download bound: a reply that announces or brings more bytes is refused with one line.
    // 256 MiB unless the player setting downloadByteLimit says otherwise.
    static const size_t kDefaultMaxBodySize = 256u << 20;
    static size_t GetMaxBodySize();
    static void SetMaxBodySize(size_t bytes);

protected:
    ~iPhoneWWW() override;

private:
    std::shared_ptr<ConnectionDelegate> m_Delegate;
    std::string m_URL;
    int m_Counter;
    std::mutex m_Mutex;
};

// Makes CreateWWW answer with downloads over the URL connection.
void InstallIPhoneWWW();

// seconds until the rest arrives at the mean rate so far; 0 remaining when the size is unknown.
double ComputeDownloadETA(size_t size, size_t estimatedSize, double startTime);
