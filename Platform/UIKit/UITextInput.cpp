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
std::weak_ptr<UIView> gFirstResponder;
std::vector<std::string> gRecord;
std::vector<UIToolbar*> gToolbars;

void Record(const std::string& entry)
{
    gRecord.push_back(entry);
}

const float kKeyboardHeight = 216;

// The keyboard at the bottom of the key window, or just below it when hidden.
UIKeyboardInfo KeyboardInfo(bool shown)
{
    UIWindow* window = UIApplication::sharedApplication().keyWindow();
    const CGRect bounds = window ? window->bounds() : CGRectMake(0, 0, 320, 480);
    const CGFloat top = bounds.size.height - (shown ? kKeyboardHeight : 0);
    UIKeyboardInfo info;
    info.frameEnd = CGRectMake(0, top, bounds.size.width, kKeyboardHeight);
    info.centerEnd = CGPointMake(bounds.size.width / 2, top + kKeyboardHeight / 2);
    info.bounds = CGRectMake(0, 0, bounds.size.width, kKeyboardHeight);
    return info;
}

UITextInputView* FirstResponderInput()
{
    return dynamic_cast<UITextInputView*>(gFirstResponder.lock().get());
}
}

void UITextInputView::setText(const std::string& text)
{
    m_Text = text;
    Record(std::string(m_Kind) + ": text " + (m_Secure ? std::string("(secure)") : "\"" + text + "\""));
}

bool UITextInputView::becomeFirstResponder()
{
    if (isFirstResponder())
        return true;
    if (UITextInputView* current = FirstResponderInput())
        current->resignFirstResponder();
    gFirstResponder = weak_from_this();
    Record(std::string(m_Kind) + ": become first responder");
    std::weak_ptr<UIView> self = weak_from_this();
    NSRunLoop::mainRunLoop().performSelectorOnMainThread(
        [self] {
            std::shared_ptr<UIView> view = self.lock();
            if (!view || gFirstResponder.lock() != view)
                return;
            const UIKeyboardInfo info = KeyboardInfo(true);
            NSNotificationCenter::defaultCenter().postNotificationName(UIKeyboardDidChangeFrameNotification, nullptr,
                                                                       &info);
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
    m_Text += text;
}

void UITextInputView::didMoveToSuperview()
{
    Record(std::string(m_Kind) + (superview() ? ": added" : ": removed"));
}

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

void ResetKeyboardForTests()
{
    gFirstResponder.reset();
    gRecord.clear();
}
