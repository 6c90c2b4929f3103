/*
 * Runs one on-screen keyboard with its own text field or text view, shared by the handles made
 * below. Open sets up the view, attaches it to the GL view and gives it focus; keyboard
 * notifications then place the toolbar and record the area, and Close or a hide notification
 * clears them. A handle carries just the options of its request, while text, flags and toolbar
 * choice live in the single delegate and the globals. Text goes into the view on Open and comes
 * back when it is committed or read.
 */
#include "PlatformDependent/iPhonePlayer/Input/KeyboardDelegate.h"

#include <algorithm>
#include <memory>

#include "Platform/UIKit/NSNotificationCenter.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIDevice.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UITextInput.h"
#include "Platform/UIKit/UIWindow.h"
#include "PlatformDependent/iPhonePlayer/Input/iPhoneInputImpl.h"
#include "Runtime/Screen/ScreenManager.h"

namespace
{
// Single-line requests with hide input: the three pad keyboards have no return key and keep the
// toolbar's Done button.
const bool kToolbarHiddenByType[8] = {true, true, true, true, false, false, false, true};

// Takes effect at the next Open, where the toolbar's visibility is worked out.
bool gHideInput = false;
bool gToolbarHidden = false;
// The keyboard's own rectangle, without the toolbar or text view; empty after a hide or close.
Rectf gArea;
bool gAutorotate[4] = {false, false, false, false};

// Owns both input views and their toolbars for its whole life and switches between them on each
// Open.
class KeyboardDelegate : public UITextFieldDelegate
{
public:
    KeyboardDelegate();
    ~KeyboardDelegate() override;

    void Open(int type, bool autocorrection, bool multiline, bool secure, bool alert, const std::string& placeholder);
    void Close();
    void SetViewsHidden(bool hidden);
    bool textFieldShouldReturn(UITextField& field) override
    {
        Commit(field);
        return true;
    }
    UITextInputView& InputFor(bool multiline) const
    {
        return multiline ? static_cast<UITextInputView&>(*m_TextView) : *m_TextField;
    }

    // The last text set, committed or read, which Open puts into the view.
    std::string text;
    bool multiline = false;
    // Set by Open at once, while visible waits for a keyboard notification.
    bool active = false;
    // True from Close until the next Open; a hide notification alone does not set it.
    bool done = false;
    bool visible = false;

private:
    void Commit(UITextInputView& view)
    {
        text = view.text();
        Close();
    }
    void DidShow(const NSNotification& n);
    void DidChangeFrame(const NSNotification& n);
    void WillHide();
    void Layout(float x, float y, float width, float height);

    std::shared_ptr<UITextView> m_TextView;
    std::shared_ptr<UITextField> m_TextField;
    std::shared_ptr<UIToolbar> m_ViewToolbar;
    std::shared_ptr<UIToolbar> m_FieldToolbar;
    // Null until the first Open and kept after Close. It is set together with m_Toolbar, so the
    // handlers check this one before using either.
    UITextInputView* m_InputView = nullptr;
    UIToolbar* m_Toolbar = nullptr;
    int m_Observers[3] = {0, 0, 0};
};

KeyboardDelegate* gDelegate = nullptr;

KeyboardDelegate::KeyboardDelegate()
{
    m_TextView = std::make_shared<UITextView>(CGRectMake(0, 480, 480, 30));
    m_TextView->setFontSize(18);
    m_TextView->setHidden(true);
    m_ViewToolbar = std::make_shared<UIToolbar>(CGRectMake(0, 160, 320, 64));
    m_ViewToolbar->setHidden(true);
    m_ViewToolbar->setItems({UIBarButtonItem{true, nullptr, [this] { Commit(*m_TextView); }}});

    m_TextField = std::make_shared<UITextField>(CGRectMake(0, 0, 480, 30));
    m_TextField->setDelegate(this);
    m_TextField->setFontSize(20);
    m_FieldToolbar = std::make_shared<UIToolbar>(CGRectMake(0, 160, 320, 64));
    m_FieldToolbar->setHidden(true);
    // The field sits inside its toolbar, so attaching the toolbar shows both; the text view is
    // separate and has to be attached on its own.
    m_FieldToolbar->addSubview(m_TextField);
    m_FieldToolbar->setItems({UIBarButtonItem{false, m_TextField, nullptr},
                              UIBarButtonItem{true, nullptr, [this] { Commit(*m_TextField); }}});

    NSNotificationCenter& center = NSNotificationCenter::defaultCenter();
    m_Observers[0] =
        center.addObserverForName(UIKeyboardDidShowNotification, [this](const NSNotification& n) { DidShow(n); });
    m_Observers[1] =
        center.addObserverForName(UIKeyboardWillHideNotification, [this](const NSNotification&) { WillHide(); });
    m_Observers[2] = center.addObserverForName(UIKeyboardDidChangeFrameNotification,
                                               [this](const NSNotification& n) { DidChangeFrame(n); });
}

KeyboardDelegate::~KeyboardDelegate()
{
    // The observers captured this object, so they must be gone before it is.
    for (int token : m_Observers)
        NSNotificationCenter::defaultCenter().removeObserver(token);
    m_TextField->setDelegate(nullptr);
    m_TextView->removeFromSuperview();
    m_ViewToolbar->removeFromSuperview();
    m_FieldToolbar->removeFromSuperview();
}

void KeyboardDelegate::Open(int type, bool autocorrection, bool multiline_, bool secure, bool alert,
                            const std::string& placeholder)
{
    // This has to run before multiline changes, since Close uses the old value to decide whether
    // to detach the text view.
    if (active)
        Close();
    if (type < 0 || type > 7)
        type = 0;
    multiline = multiline_;
    // With hide input on, a single-line request of type 0 hides the toolbar, while type 4 keeps
    // it, as does any multi-line request.
    gToolbarHidden = gHideInput && !multiline && kToolbarHiddenByType[type];
    UIView* glView = FindGLView();
    UITextInputView& input = InputFor(multiline);
    if (!multiline)
        m_TextField->setPlaceholder(placeholder);
    input.setSecureTextEntry(secure);
    input.setText(text);
    input.setKeyboardType(type);
    input.setAutocorrectionType(autocorrection ? 0 : 1);
    input.setKeyboardAppearance(alert ? 1 : 0);
    if (multiline)
    {
        m_ViewToolbar->setHidden(true);
        if (glView)
            glView->addSubview(m_TextView);
        m_Toolbar = m_ViewToolbar.get();
    }
    else
    {
        // Without the toolbar the return key is the way to commit, so it is labelled as Done.
        m_TextField->setReturnKeyType(gToolbarHidden ? UIReturnKeyDone : UIReturnKeyDefault);
        m_Toolbar = m_FieldToolbar.get();
    }
    m_InputView = &input;
    // The toolbar is held as a plain pointer here, so its shared owner is recovered for
    // addSubview.
    if (glView)
        glView->addSubview(m_Toolbar->weak_from_this().lock());
    m_InputView->becomeFirstResponder();
    done = false;
    active = true;
}

// Does not read the view, so text typed since the last read is kept only if Commit stored it
// first.
void KeyboardDelegate::Close()
{
    // Called directly so that the area and flags are reset without waiting for the system's
    // notification.
    WillHide();
    if (m_InputView)
        m_InputView->resignFirstResponder();
    if (multiline)
        m_TextView->removeFromSuperview();
    if (m_Toolbar)
        m_Toolbar->removeFromSuperview();
    done = true;
}

void KeyboardDelegate::DidShow(const NSNotification& n)
{
    const UIKeyboardInfo* info = static_cast<const UIKeyboardInfo*>(n.userInfo);
    if (!info || !m_InputView)
        return;
    const float width = float(info->bounds.size.width), height = float(info->bounds.size.height);
    // Turns the centre into a top-left corner: a 320x216 keyboard centred at (160, 372) starts at
    // (0, 264).
    Layout(float(info->centerEnd.x) - width / 2, float(info->centerEnd.y) - height / 2, width, height);
    m_Toolbar->setHidden(gToolbarHidden);
    active = true;
    visible = true;
}

void KeyboardDelegate::DidChangeFrame(const NSNotification& n)
{
    const UIKeyboardInfo* info = static_cast<const UIKeyboardInfo*>(n.userInfo);
    if (!info || !m_InputView)
        return;
    m_Toolbar->setHidden(gToolbarHidden);
    active = visible = true;
    UIView* glView = FindGLView();
    // A null source view means window coordinates, which are converted to the GL view's own so
    // that they can be compared with its height.
    const CGPoint origin = glView ? glView->convertPointFromView(info->frameEnd.origin, nullptr) : info->frameEnd.origin;
    const CGFloat glHeight = glView ? glView->bounds().size.height : UIScreen::mainScreen().bounds().size.height;
    // A keyboard that starts at or below the bottom edge is off screen: in a view 480 high, 480
    // counts as hidden and 264 as shown.
    if (origin.y >= glHeight)
    {
        active = visible = false;
        m_Toolbar->setHidden(true);
        return;
    }
    Layout(float(origin.x), float(origin.y), float(info->frameEnd.size.width), float(info->frameEnd.size.height));
}

void KeyboardDelegate::WillHide()
{
    // Cleared ahead of the check, so the area is empty even if nothing was ever opened.
    gArea = Rectf();
    if (!m_InputView)
        return;
    m_Toolbar->setHidden(true);
    active = visible = false;
}

void KeyboardDelegate::Layout(float x, float y, float width, float height)
{
    if (!multiline)
    {
        // The application frame against the screen: the status bar's share, if shown.
        UIWindow* window = UIApplication::sharedApplication().keyWindow();
        const CGRect screen = UIScreen::mainScreen().bounds();
        const CGRect app = window ? window->bounds() : screen;
        const int orientation = int(UIDevice::currentDevice().orientation());
        const float offset = orientation == 1 || orientation == 2 ? float(app.size.width - screen.size.width)
                                                                  : float(app.size.height - screen.size.height);
        // The bar is 48 high and ends where the keyboard begins: with y at 264 and no offset it
        // starts at 216. At a width of 320 the field gets 234, leaving 86 for the rest of the bar.
        m_Toolbar->setFrame(CGRectMake(0, y - 48 - offset, width, 48));
        CGRect field = m_TextField->frame();
        field.size.width = width - 86;
        m_TextField->setFrame(field);
    }
    else
    {
        m_Toolbar->setFrame(CGRectMake(0, y - 48, width, 48));
        const ScreenManager* screen = GetScreenManagerPtr();
        const float h = screen && screen->GetDPI() > 300 ? 75.0f : 100.0f;
        // The text view is stacked above the bar: with y at 264 and h at 100 it covers 116 to 216,
        // and at over 300 DPI it starts at 141.
        m_TextView->setFrame(CGRectMake(0, y - 48 - h, width, h));
        // Constructed hidden, the text view is first shown here, once it has a proper frame.
        m_TextView->setHidden(false);
    }
    gArea = Rectf(x, y, width, height);
}

void KeyboardDelegate::SetViewsHidden(bool hidden)
{
    // Does nothing unless the keyboard is showing, so it cannot reveal views that were closed.
    if (!visible || !m_InputView)
        return;
    if (multiline)
        m_TextView->setHidden(hidden);
    m_Toolbar->setHidden(hidden);
    if (!hidden)
    {
        m_InputView->resignFirstResponder();
        m_InputView->becomeFirstResponder();
    }
}

// Creates the delegate on first use; functions that merely query or close test gDelegate instead,
// so they do not create one.
KeyboardDelegate& Delegate()
{
    CreateKeyboardDelegate();
    return *gDelegate;
}
}

void CreateKeyboardDelegate()
{
    if (!gDelegate)
        gDelegate = new KeyboardDelegate;
}

void DestroyKeyboardDelegateForTests()
{
    delete gDelegate;
    gDelegate = nullptr;
    // These globals live outside the delegate, so deleting it does not reset them.
    gHideInput = false;
    gToolbarHidden = false;
    gArea = Rectf();
    for (bool& flag : gAutorotate)
        flag = false;
}

void CloseKeyboardIfOpen()
{
    if (gDelegate)
        gDelegate->Close();
}

void SetKeyboardViewsHidden(bool hidden)
{
    if (gDelegate)
        gDelegate->SetViewsHidden(hidden);
}

TouchScreenKeyboardData* CreateTouchScreenKeyboard(const std::string& text, const std::string& placeholder, int type,
                                                   bool autocorrection, bool multiline, bool secure, bool alert)
{
    TouchScreenKeyboardData* data =
        new TouchScreenKeyboardData{type, placeholder, autocorrection, multiline, secure, alert};
    // Must precede Open, which copies this text into the view; the Close that Open may run leaves
    // it unchanged.
    Delegate().text = text;
    Delegate().Open(type, autocorrection, multiline, secure, alert, placeholder);
    return data;
}

void DestroyTouchScreenKeyboard(TouchScreenKeyboardData* data)
{
    // Frees the options only; a keyboard that is open stays open.
    delete data;
}

void SetTouchScreenKeyboardActive(TouchScreenKeyboardData* data, bool active)
{
    if (!data)
        return;
    // Reopens with the stored options and the delegate's latest text, not the text the handle was
    // created with.
    if (active)
        Delegate().Open(data->keyboardType, data->autocorrection, data->multiline, data->secure, data->alert,
                        data->placeholder);
    else
        Delegate().Close();
}

bool GetTouchScreenKeyboardActive(const TouchScreenKeyboardData* data)
{
    // The flag belongs to the shared delegate, so every handle reports the same state.
    return data && gDelegate && gDelegate->active;
}

bool GetTouchScreenKeyboardDone(const TouchScreenKeyboardData* data)
{
    return data && gDelegate && gDelegate->done;
}

// Reading also stores the view's text in the delegate, which is how typed text survives a later
// Close and reopen. An empty view without focus yields the stored text instead.
std::string GetTouchScreenKeyboardText(const TouchScreenKeyboardData* data)
{
    if (!data)
        return std::string();
    KeyboardDelegate& delegate = Delegate();
    const UITextInputView& view = delegate.InputFor(data->multiline);
    // The view being typed into counts even when emptied, or its last character could never be deleted.
    if (!view.text().empty() || view.isFirstResponder())
        delegate.text = view.text();
    return delegate.text;
}

// Converts the view's caret, used as a byte offset into UTF-8 text, to a count of UTF-16 units.
int GetTouchScreenKeyboardCaret(const TouchScreenKeyboardData* data)
{
    const std::string text = GetTouchScreenKeyboardText(data);
    const UITextInputView* view = data ? &Delegate().InputFor(data->multiline) : nullptr;
    // The offset is capped at the text's length; with an empty view the caret is taken to be at
    // the end of the stored text.
    const size_t end = view && !view->text().empty() ? std::min(view->caret(), text.size()) : text.size();
    int units = 0;
    for (size_t i = 0; i < end; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Continuation bytes are skipped and a four-byte character counts as a surrogate pair, so
        // "aé" followed by an emoji, seven bytes, gives 1 + 1 + 2 = 4.
        if ((c & 0xC0) != 0x80)
            units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

void SetTouchScreenKeyboardText(const TouchScreenKeyboardData* data, const std::string& text)
{
    if (!data)
        return;
    KeyboardDelegate& delegate = Delegate();
    delegate.InputFor(data->multiline).setText(text);
    // Both copies are set because clearing an unfocused view would otherwise make the getter fall
    // back to the old stored text.
    delegate.text = text;
}

bool IsTouchScreenKeyboardVisible()
{
    return gDelegate && gDelegate->visible;
}

Rectf GetTouchScreenKeyboardArea()
{
    return gArea;
}

void SetTouchScreenKeyboardHideInput(bool hide)
{
    gHideInput = hide;
}

bool GetTouchScreenKeyboardHideInput()
{
    return gHideInput;
}

void SetTouchScreenKeyboardAutorotate(int orientation, bool allowed)
{
    // Orientations 1 to 4 use slots 0 to 3; other values are ignored here and read as false by the
    // getter.
    if (orientation >= 1 && orientation <= 4)
        gAutorotate[orientation - 1] = allowed;
}

bool GetTouchScreenKeyboardAutorotate(int orientation)
{
    return orientation >= 1 && orientation <= 4 && gAutorotate[orientation - 1];
}
