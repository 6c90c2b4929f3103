#pragma once

#include <string>

struct WebViewRect
{
    float x, y, width, height;
};

// A full-screen in-app web page with a Close button. There is no web engine on the desktop: the
// page's requests and contents are recorded and logged.
class WebViewController
{
public:
    WebViewController();
    ~WebViewController();
    WebViewController(const WebViewController&) = delete;
    WebViewController& operator=(const WebViewController&) = delete;

    // Shows the page and the button in the key window and requests the URL.
    void Load(const std::string& url);
    // The web view's delegate calls.
    void DidStartLoad() {}
    void DidFinishLoad() {}
    void DidFailLoadWithError(const std::string& localizedDescription);
    // The Close button: hides the page and resumes the player.
    void Action();

    struct View
    {
        WebViewRect frame;
        bool inKeyWindow;
    };
    const View& GetWebView() const { return m_WebView; }
    const View& GetCloseButton() const { return m_CloseButton; }
    const char* GetCloseButtonTitle() const { return "Close"; }
    bool ScalesPageToFit() const { return true; }
    bool IsShowing() const { return m_WebView.inKeyWindow; }
    // The last URL requested, and the HTML text loaded in its place (empty when none).
    const std::string& GetRequestedURL() const { return m_RequestedURL; }
    const std::string& GetLoadedHTML() const { return m_LoadedHTML; }

private:
    View m_WebView;
    View m_CloseButton;
    std::string m_RequestedURL;
    std::string m_LoadedHTML;
};

// Whether the application's status bar is showing (the page shows it while open).
bool IsStatusBarShown();
// How Close resumes the player (SetPlayerPause); set by the player loop's layer.
void SetWebViewPlayerPauseHook(void (*setPlayerPause)(int state));
