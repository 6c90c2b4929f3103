#pragma once

#include "Platform/UIKit/UIView.h"

#include <functional>
#include <string>
#include <vector>

// The OS keyboard's notifications; their userInfo is a UIKeyboardInfo.
extern const char* const UIKeyboardDidShowNotification;
extern const char* const UIKeyboardWillHideNotification;
extern const char* const UIKeyboardDidChangeFrameNotification;

// Window coordinates.
struct UIKeyboardInfo
{
    CGRect frameEnd;
    CGPoint centerEnd;
    CGRect bounds;
};

// The editing keys of a desktop keyboard, as they act on the first responder's text.
enum UITextEditingKey : int
{
    UITextEditingKeyDeleteBackward,
    UITextEditingKeyDeleteForward,
    UITextEditingKeyLeft,
    UITextEditingKeyRight,
    UITextEditingKeyUp,
    UITextEditingKeyDown,
    UITextEditingKeyHome,
    UITextEditingKeyEnd,
};

enum UIReturnKeyType
{
    UIReturnKeyDefault = 0,
    UIReturnKeyDone = 9,
};

// The keyboard settings a text field and a text view share.
class UITextInputView : public UIView
{
public:
    UITextInputView(const CGRect& frame, const char* kind) : UIView(frame), m_Kind(kind) {}

    const std::string& text() const { return m_Text; }
    void setText(const std::string& text);
    int keyboardType() const { return m_KeyboardType; }
    void setKeyboardType(int type) { m_KeyboardType = type; }
    int autocorrectionType() const { return m_AutocorrectionType; }
    void setAutocorrectionType(int type) { m_AutocorrectionType = type; }
    bool isSecureTextEntry() const { return m_Secure; }
    void setSecureTextEntry(bool secure) { m_Secure = secure; }
    int keyboardAppearance() const { return m_KeyboardAppearance; }
    void setKeyboardAppearance(int appearance) { m_KeyboardAppearance = appearance; }
    float fontSize() const { return m_FontSize; }
    void setFontSize(float points) { m_FontSize = points; }

    // The keyboard shows for the first responder (notifications from the main run loop) and
    // hides when it resigns (will-hide at once).
    bool becomeFirstResponder();
    bool resignFirstResponder();
    bool isFirstResponder() const;

    // The text a person typed goes in at the caret; the return key.
    void insertText(const std::string& text);
    // Deletes a character before or after the caret, or moves it by a character, a line or to the
    // line's start or end.
    void editWithKey(UITextEditingKey key);
    // The caret as a byte offset into text(); setText puts it at the end.
    size_t caret() const { return m_Caret; }
    virtual void returnKeyPressed() {}

    void didMoveToSuperview() override;
    const char* kind() const { return m_Kind; }

private:
    const char* m_Kind;
    std::string m_Text;
    size_t m_Caret = 0;
    int m_KeyboardType = 0;
    int m_AutocorrectionType = 0;
    bool m_Secure = false;
    int m_KeyboardAppearance = 0;
    float m_FontSize = 17;
};

class UITextField;

class UITextFieldDelegate
{
public:
    virtual ~UITextFieldDelegate() = default;
    virtual bool textFieldShouldReturn(UITextField& field) = 0;
};

class UITextField : public UITextInputView
{
public:
    explicit UITextField(const CGRect& frame) : UITextInputView(frame, "text field") {}
    const std::string& placeholder() const { return m_Placeholder; }
    void setPlaceholder(const std::string& placeholder) { m_Placeholder = placeholder; }
    UIReturnKeyType returnKeyType() const { return m_ReturnKeyType; }
    void setReturnKeyType(UIReturnKeyType type) { m_ReturnKeyType = type; }
    // Not owned.
    void setDelegate(UITextFieldDelegate* delegate) { m_Delegate = delegate; }
    void returnKeyPressed() override;

private:
    std::string m_Placeholder;
    UIReturnKeyType m_ReturnKeyType = UIReturnKeyDefault;
    UITextFieldDelegate* m_Delegate = nullptr;
};

class UITextView : public UITextInputView
{
public:
    explicit UITextView(const CGRect& frame) : UITextInputView(frame, "text view") {}
    // A new line.
    void returnKeyPressed() override { insertText("\n"); }
};

// A bar item: the system Done button, or a custom view.
struct UIBarButtonItem
{
    bool done;
    std::shared_ptr<UIView> customView;
    std::function<void()> action;
};

class UIToolbar : public UIView
{
public:
    explicit UIToolbar(const CGRect& frame);
    ~UIToolbar() override;
    const std::vector<UIBarButtonItem>& items() const { return m_Items; }
    void setItems(const std::vector<UIBarButtonItem>& items) { m_Items = items; }
    void didMoveToSuperview() override;

private:
    std::vector<UIBarButtonItem> m_Items;
};
