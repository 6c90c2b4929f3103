/*
 * Keeps the state of an in-app web page: whether its two views are in the key window, the URL
 * requested and the error page shown in its place. Load shows everything and Action hides it
 * again, then calls the player's pause hook with 0. The status bar flag and the hook are shared by
 * all controllers and are atomic.
 */
#include "PlatformDependent/iPhonePlayer/WebViewController.h"

#include <atomic>

#include "Runtime/Utilities/LogAssert.h"

namespace
{
std::atomic<bool> gStatusBarShown{false};
std::atomic<void (*)(int)> gSetPlayerPause{nullptr};
}

WebViewController::WebViewController()
{
    // The page spans y 16 to 448 and the button continues from 448 to 480, so a change to one
    // frame needs the other adjusted.
    m_WebView.frame = WebViewRect{ 0.0f, 16.0f, 320.0f, 432.0f };
    m_WebView.inKeyWindow = false;
    m_CloseButton.frame = WebViewRect{ 0.0f, 448.0f, 320.0f, 32.0f };
    m_CloseButton.inKeyWindow = false;
}

WebViewController::~WebViewController()
{
    m_WebView.inKeyWindow = false;
    m_CloseButton.inKeyWindow = false;
}

void WebViewController::Load(const std::string& url)
{
    m_WebView.inKeyWindow = true;
    m_CloseButton.inKeyWindow = true;
    gStatusBarShown = true;
    m_RequestedURL = url;
    m_LoadedHTML.clear();
    ConsolePrintf("WebView: load %s\n", url.c_str());
}

void WebViewController::DidFailLoadWithError(const std::string& localizedDescription)
{
    m_LoadedHTML = "<html><center><font size=+5 color='red'>An error occurred:<br>" + localizedDescription +
                   "</font></center></html>";
    ConsolePrintf("WebView: %s failed: %s\n", m_RequestedURL.c_str(), localizedDescription.c_str());
}

void WebViewController::Action()
{
    m_WebView.inKeyWindow = false;
    m_CloseButton.inKeyWindow = false;
    gStatusBarShown = false;
    // The hook is loaded once, so the pointer tested is the pointer called even if another thread
    // replaces it in between.
    if (void (*setPlayerPause)(int) = gSetPlayerPause.load())
        setPlayerPause(0);
}

bool IsStatusBarShown()
{
    return gStatusBarShown;
}

void SetWebViewPlayerPauseHook(void (*setPlayerPause)(int state))
{
    gSetPlayerPause = setPlayerPause;
}
