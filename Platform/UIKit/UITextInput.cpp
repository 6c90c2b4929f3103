/*
 * Simulates the OS keyboard for text fields and text views: it tracks one first responder, edits
 * UTF-8 text at a byte-offset caret, and posts the keyboard's show and hide notifications. The
 * Post functions queue input on the main run loop, where the Deliver functions pass it to the view
 * that is first responder at that moment. Showing is announced from the run loop, hiding at once
 * inside resignFirstResponder. A record of focus changes, text settings and views added or removed
 * is kept beside this for inspection.
 */
#include "Platform/UIKit/UITextInput.h"

#include "Platform/UIKit/NSNotificationCenter.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIKitInternal.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "Platform/UIKit/UIWindow.h"

#include <algorithm>

const char* const UIKeyboardDidShowNotification = "UIKeyboardDidShowNotification";
const char* const UIKeyboardWillHideNotification = "UIKeyboardWillHideNotification";
const char* const UIKeyboardDidChangeFrameNotification = "UIKeyboardDidChangeFrameNotification";

namespace
{
// Weak, so a view that is destroyed while focused simply stops being the first responder, without
// a resign or a hide notification.
std::weak_ptr<UIView> gFirstResponder;
std::vector<std::string> gRecord;
// Not owned. Each toolbar enters itself in its constructor and leaves in its destructor.
std::vector<UIToolbar*> gToolbars;

void Record(const std::string& entry)
{
    gRecord.push_back(entry);
}

const float kKeyboardHeight = 216;

// The keyboard at the bottom of the key window, or just below it when hidden.
UIKeyboardInfo KeyboardInfo(bool shown)
{
    // With no key window a 320 by 480 screen is assumed: shown, the keyboard's top is 480 - 216 =
    // 264 and its centre (160, 372); hidden, the top is 480 and the centre (160, 588).
    UIWindow* window = UIApplication::sharedApplication().keyWindow();
    const CGRect bounds = window ? window->bounds() : CGRectMake(0, 0, 320, 480);
    const CGFloat top = bounds.size.height - (shown ? kKeyboardHeight : 0);
    UIKeyboardInfo info;
    info.frameEnd = CGRectMake(0, top, bounds.size.width, kKeyboardHeight);
    info.centerEnd = CGPointMake(bounds.size.width / 2, top + kKeyboardHeight / 2);
    info.bounds = CGRectMake(0, 0, bounds.size.width, kKeyboardHeight);
    return info;
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. Skipping them keeps the
// caret from stopping inside a character.
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// In "aé", the bytes 61 C3 A9, offset 3 steps back over A9 to 1. At the start it stays at 0.
size_t PreviousCharacter(const std::string& text, size_t at)
{
    if (at == 0)
        return 0;
    --at;
    while (at > 0 && IsContinuationByte(text[at]))
        --at;
    return at;
}

size_t NextCharacter(const std::string& text, size_t at)
{
    if (at >= text.size())
        return text.size();
    ++at;
    while (at < text.size() && IsContinuationByte(text[at]))
        ++at;
    return at;
}

size_t LineStart(const std::string& text, size_t at)
{
    // The search begins before the caret, so a caret standing on a newline belongs to the line
    // which that newline ends. Offset 0 is handled apart because at - 1 would wrap round and
    // search the whole text.
    const size_t newline = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
    return newline == std::string::npos ? 0 : newline + 1;
}

size_t LineEnd(const std::string& text, size_t at)
{
    const size_t newline = text.find('\n', at);
    return newline == std::string::npos ? text.size() : newline;
}

// Counts code points, not bytes; both offsets must lie on character boundaries.
size_t CharacterCount(const std::string& text, size_t from, size_t to)
{
    size_t count = 0;
    for (size_t at = from; at < to; at = NextCharacter(text, at))
        ++count;
    return count;
}

// The offset `column` characters into the line that starts at `start`, or its end.
size_t AtColumn(const std::string& text, size_t start, size_t column)
{
    const size_t end = LineEnd(text, start);
    size_t at = start;
    for (; column > 0 && at < end; --column)
        at = NextCharacter(text, at);
    return at;
}

// Null when nothing has focus or the focused view takes no text. The pointer does not keep the
// view alive.
UITextInputView* FirstResponderInput()
{
    return dynamic_cast<UITextInputView*>(gFirstResponder.lock().get());
}
}

void UITextInputView::setText(const std::string& text)
{
    m_Text = text;
    m_Caret = m_Text.size();
    // The secure flag as it stands at this call decides what is recorded, so set it before the
    // text to keep the text out of the record.
    Record(std::string(m_Kind) + ": text " + (m_Secure ? std::string("(secure)") : "\"" + text + "\""));
}

// The view must be owned by a shared_ptr: otherwise weak_from_this() is empty and nothing becomes
// first responder. Asking again while focused does nothing and posts nothing.
bool UITextInputView::becomeFirstResponder()
{
    if (isFirstResponder())
        return true;
    // The old view resigns first, so its hide notifications go out before focus moves here.
    if (UITextInputView* current = FirstResponderInput())
        current->resignFirstResponder();
    gFirstResponder = weak_from_this();
    Record(std::string(m_Kind) + ": become first responder");
    std::weak_ptr<UIView> self = weak_from_this();
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [self] {
            std::shared_ptr<UIView> view = self.lock();
            // Focus may have moved, or the view been destroyed, between the request and this turn
            // of the run loop; then no keyboard is announced.
            if (!view || gFirstResponder.lock() != view)
                return;
            const UIKeyboardInfo info = KeyboardInfo(true);
            NSNotificationCenter::defaultCenter().postNotificationName(UIKeyboardDidChangeFrameNotification, nullptr,
                                                                       &info);
            // Checked again because an observer of the frame change may have resigned the view.
            // The info lives on the stack, so observers must copy what they want to keep.
            if (gFirstResponder.lock() == view)
                NSNotificationCenter::defaultCenter().postNotificationName(UIKeyboardDidShowNotification, nullptr,
                                                                           &info);
        },
        false);
    return true;
}

bool UITextInputView::resignFirstResponder()
{
    if (!isFirstResponder())
        return true;
    // Cleared before the notifications, so observers already find the view unfocused.
    gFirstResponder.reset();
    Record(std::string(m_Kind) + ": resign first responder");
    const UIKeyboardInfo hidden = KeyboardInfo(false);
    NSNotificationCenter::defaultCenter().postNotificationName(UIKeyboardWillHideNotification, nullptr, &hidden);
    NSNotificationCenter::defaultCenter().postNotificationName(UIKeyboardDidChangeFrameNotification, nullptr, &hidden);
    return true;
}

bool UITextInputView::isFirstResponder() const
{
    return !gFirstResponder.expired() && gFirstResponder.lock().get() == this;
}

void UITextInputView::insertText(const std::string& text)
{
    m_Caret = std::min(m_Caret, m_Text.size());
    m_Text.insert(m_Caret, text);
    // Advances by bytes: inserting the two-byte "é" at caret 1 leaves the caret at 3.
    m_Caret += text.size();
}

// Deletes and moves by whole UTF-8 characters. At either end of the text a key with nowhere to go
// has no effect: the erased length is 0 or the caret keeps its place.
void UITextInputView::editWithKey(UITextEditingKey key)
{
    m_Caret = std::min(m_Caret, m_Text.size());
    const size_t start = LineStart(m_Text, m_Caret);
    switch (key)
    {
    case UITextEditingKeyDeleteBackward:
    {
        const size_t from = PreviousCharacter(m_Text, m_Caret);
        m_Text.erase(from, m_Caret - from);
        m_Caret = from;
        break;
    }
    case UITextEditingKeyDeleteForward:
        m_Text.erase(m_Caret, NextCharacter(m_Text, m_Caret) - m_Caret);
        break;
    case UITextEditingKeyLeft:
        m_Caret = PreviousCharacter(m_Text, m_Caret);
        break;
    case UITextEditingKeyRight:
        m_Caret = NextCharacter(m_Text, m_Caret);
        break;
    case UITextEditingKeyHome:
        m_Caret = start;
        break;
    case UITextEditingKeyEnd:
        m_Caret = LineEnd(m_Text, m_Caret);
        break;
    case UITextEditingKeyUp:
        // start - 1 is the newline that ends the line above. In "abcd\nxy" with the caret at 7,
        // start is 5 and the column 2, so the caret goes to 2. On the first line it goes to the
        // start of the text.
        m_Caret = start == 0 ? 0 : AtColumn(m_Text, LineStart(m_Text, start - 1), CharacterCount(m_Text, start, m_Caret));
        break;
    case UITextEditingKeyDown:
    {
        const size_t end = LineEnd(m_Text, m_Caret);
        // A shorter line stops the caret at its end: in "abcd\nxy", caret 3 goes to 7. The wanted
        // column is not remembered, so Up from there leads to 2, not 3. On the last line the caret
        // goes to the end of the text.
        m_Caret = end == m_Text.size() ? end : AtColumn(m_Text, end + 1, CharacterCount(m_Text, start, m_Caret));
        break;
    }
    }
}

void UITextInputView::didMoveToSuperview()
{
    Record(std::string(m_Kind) + (superview() ? ": added" : ": removed"));
}

// The delegate's answer is not used and the text stays unchanged. The delegate is not owned, so it
// must outlive the field or be cleared first.
void UITextField::returnKeyPressed()
{
    if (m_Delegate)
        m_Delegate->textFieldShouldReturn(*this);
}

UIToolbar::UIToolbar(const CGRect& frame) : UIView(frame)
{
    gToolbars.push_back(this);
}

UIToolbar::~UIToolbar()
{
    gToolbars.erase(std::remove(gToolbars.begin(), gToolbars.end(), this), gToolbars.end());
}

void UIToolbar::didMoveToSuperview()
{
    Record(superview() ? "toolbar: added" : "toolbar: removed");
}

void DeliverTypedText(const std::string& text)
{
    if (UITextInputView* input = FirstResponderInput())
        input->insertText(text);
}

void DeliverEditingKey(UITextEditingKey key)
{
    if (UITextInputView* input = FirstResponderInput())
        input->editWithKey(key);
}

// The key goes to whichever view has focus when the run loop gets to it, not when it was posted.
void PostKeyboardEditingKey(UITextEditingKey key)
{
    NSRunLoop::mainRunLoop().performSelectorOnMainThread([key] { DeliverEditingKey(key); }, false);
}

void DeliverReturnKey()
{
    if (UITextInputView* input = FirstResponderInput())
        input->returnKeyPressed();
}

void PostKeyboardText(const std::string& text)
{
    NSRunLoop::mainRunLoop().performSelectorOnMainThread([text] { DeliverTypedText(text); }, false);
}

void PostKeyboardReturn()
{
    NSRunLoop::mainRunLoop().performSelectorOnMainThread([] { DeliverReturnKey(); }, false);
}

// Presses one button: the first Done item with an action on a visible toolbar that has a
// superview, with toolbars taken in order of creation.
void PostToolbarDone()
{
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [] {
            const std::vector<UIToolbar*> toolbars = gToolbars;
            for (UIToolbar* toolbar : toolbars)
                if (toolbar->superview() && !toolbar->isHidden())
                    for (const UIBarButtonItem& item : toolbar->items())
                        if (item.done && item.action)
                        {
                            item.action();
                            // Leaves at once, since the action may have replaced the items or
                            // destroyed the toolbar being walked.
                            return;
                        }
        },
        false);
}

std::vector<std::string> KeyboardRecord()
{
    return gRecord;
}

void ClearKeyboardRecord()
{
    gRecord.clear();
}

UIView* CurrentFirstResponder()
{
    return gFirstResponder.lock().get();
}

// Drops the focus without notifications. The toolbar list stays, because living toolbars still
// have to take themselves out of it.
void ResetKeyboardForTests()
{
    gFirstResponder.reset();
    gRecord.clear();
}
