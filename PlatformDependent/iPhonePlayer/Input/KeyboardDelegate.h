#pragma once

#include <string>

#include "Runtime/Math/Rect.h"

// One managed keyboard's settings.
struct TouchScreenKeyboardData
{
    int keyboardType;
    std::string placeholder;
    bool autocorrection;
    bool multiline;
    bool secure;
    bool alert;
};

// The on-screen keyboard over an OS text field or text view on the GL view, with a toolbar and
// its Done button just above the keyboard. Scripts poll it; main thread only.

// At start-up, once; later calls do nothing.
void CreateKeyboardDelegate();
// When a level loads: closes the keyboard if the delegate exists.
void CloseKeyboardIfOpen();
// Around a screen rotation.
void SetKeyboardViewsHidden(bool hidden);
// The delegate, its views and the module's flags gone, as before start-up.
void DestroyKeyboardDelegateForTests();

// The managed keyboard's operations; a null record gives false or "" and does nothing.
TouchScreenKeyboardData* CreateTouchScreenKeyboard(const std::string& text, const std::string& placeholder, int type,
                                                   bool autocorrection, bool multiline, bool secure, bool alert);
void DestroyTouchScreenKeyboard(TouchScreenKeyboardData* data);
void SetTouchScreenKeyboardActive(TouchScreenKeyboardData* data, bool active);
bool GetTouchScreenKeyboardActive(const TouchScreenKeyboardData* data);
bool GetTouchScreenKeyboardDone(const TouchScreenKeyboardData* data);
std::string GetTouchScreenKeyboardText(const TouchScreenKeyboardData* data);
// The caret in GetTouchScreenKeyboardText's text, in UTF-16 units as scripts count; its end
// while the view is empty.
int GetTouchScreenKeyboardCaret(const TouchScreenKeyboardData* data);
void SetTouchScreenKeyboardText(const TouchScreenKeyboardData* data, const std::string& text);
bool IsTouchScreenKeyboardVisible();
// All zeros while no keyboard is shown.
Rectf GetTouchScreenKeyboardArea();
void SetTouchScreenKeyboardHideInput(bool hide);
bool GetTouchScreenKeyboardHideInput();
// Screen orientations 1 to 4; stored only.
void SetTouchScreenKeyboardAutorotate(int orientation, bool allowed);
bool GetTouchScreenKeyboardAutorotate(int orientation);
