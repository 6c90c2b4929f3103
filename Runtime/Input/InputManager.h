#pragma once

#include <string>
#include <vector>

#include "Runtime/Allocator/STLAllocator.h"
#include "Runtime/BaseClasses/DynamicBitSet.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Serialize/SerializeTraits.h"

class InputManager;

enum
{
    kKeyCount = 570,
    kMouseButtonKeyBase = 323,
    kJoystickButtonKeyBase = 330,
    kJoystickCount = 12,
    kJoystickAxisCount = 20,
    kJoystickButtonCount = 20,
};

enum InputAxisType
{
    kAxisButton = 0,
    kAxisMouseMovement = 1,
    kAxisJoystick = 2,
    kAxisWindowMovement = 3,
};

// A named virtual axis read from keys, mouse movement, a joystick axis or window movement.
class InputAxis
{
    DECLARE_SERIALIZE_NO_PPTR(InputAxis)

public:
    InputAxis();
    explicit InputAxis(const std::string& name);

    // Once per frame: smooths this frame's input into the value.
    virtual void Update(const InputManager& input, float deltaTime);

    const std::string& GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    float GetValue() const { return m_Value; }
    // The raw value for a key axis, the value for every other type.
    float GetValueRaw() const { return m_Type == kAxisButton ? m_RawValue : m_Value; }
    void SetValue(float value) { m_Value = value; }
    void ResetValue() { m_Value = 0.0f; m_RawValue = 0.0f; }

    int GetPositiveButton() const { return m_PositiveButton; }
    int GetNegativeButton() const { return m_NegativeButton; }
    int GetAltPositiveButton() const { return m_AltPositiveButton; }
    int GetAltNegativeButton() const { return m_AltNegativeButton; }
    void SetPositiveButton(int key) { m_PositiveButton = key; }
    void SetNegativeButton(int key) { m_NegativeButton = key; }
    void SetAltPositiveButton(int key) { m_AltPositiveButton = key; }
    void SetAltNegativeButton(int key) { m_AltNegativeButton = key; }

    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    int GetAxis() const { return m_Axis; }
    void SetAxis(int axis) { m_Axis = axis; }
    int GetJoystickNumber() const { return m_JoyNum; }
    void SetJoystickNumber(int joystick) { m_JoyNum = joystick; }
    float GetGravity() const { return m_Gravity; }
    void SetGravity(float gravity) { m_Gravity = gravity; }
    float GetDeadZone() const { return m_Dead; }
    void SetDeadZone(float dead) { m_Dead = dead; }
    float GetSensitivity() const { return m_Sensitivity; }
    void SetSensitivity(float sensitivity) { m_Sensitivity = sensitivity; }
    bool GetSnap() const { return m_Snap; }
    void SetSnap(bool snap) { m_Snap = snap; }
    bool GetInvert() const { return m_Invert; }
    void SetInvert(bool invert) { m_Invert = invert; }
    const std::string& GetDescriptiveName() const { return m_DescriptiveName; }
    const std::string& GetDescriptiveNegativeName() const { return m_DescriptiveNegativeName; }

    // Any of the four keys is held (or went down this frame).
    bool AnyKeyHeld(const InputManager& input) const;

private:
    void DoGravity(float deltaTime);

    std::string m_Name;
    std::string m_DescriptiveName;
    std::string m_DescriptiveNegativeName;
    int m_PositiveButton;
    int m_NegativeButton;
    int m_AltPositiveButton;
    int m_AltNegativeButton;
    int m_JoyNum;
    int m_Type;
    float m_Value;
    float m_RawValue;
    int m_Axis;
    float m_Gravity;
    float m_Dead;
    float m_Sensitivity;
    bool m_Snap;
    bool m_Invert;
};

// Turns raw input into what scripts poll: key states, the emulated mouse and the named axes;
// also carries the text input strings, the GUI's text-field flags and the quit request.
class InputManager : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(InputManager, GlobalGameManager)
    DECLARE_OBJECT_SERIALIZE(InputManager)

public:
    typedef std::vector<InputAxis, stl_allocator<InputAxis> > Axes;

    InputManager(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    void CheckConsistency() override;
    // Appends the 17 default axes.
    void MakeDefault();

    // Key codes outside 0 to 569 read as false and are not written.
    bool GetKey(int key) const;
    bool GetKeyDown(int key) const;
    bool GetKeyUp(int key) const;
    void SetKeyState(int key, bool down);
    bool GetAnyKey() const;
    bool GetAnyKeyDown() const;

    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const;
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;

    // 0 for a row or column outside the table; row 0 combines rows 1 to 11.
    float GetJoystickPosition(int joystick, int axis) const;
    void SetJoystickPosition(int joystick, int axis, float value);

    const Vector3f& GetMouseDelta() const { return m_MouseDelta; }
    void SetMouseDelta(const Vector3f& delta) { m_MouseDelta = delta; }
    const Vector2f& GetMousePosition() const { return m_MousePos; }
    void SetMousePosition(const Vector2f& position) { m_MousePos = position; }
    const Vector2f& GetWindowMovement() const { return m_WindowMovement; }
    void SetWindowMovement(const Vector2f& movement) { m_WindowMovement = movement; }

    const std::string& GetInputString() const { return m_InputString; }
    void SetInputString(const std::string& text) { m_InputString = text; }
    const std::string& GetCompositionString() const { return m_CompositionString; }
    void SetCompositionString(const std::string& text) { m_CompositionString = text; }
    const Vector2f& GetCompositionCursorPos() const { return m_CompositionCursorPos; }
    void SetCompositionCursorPos(const Vector2f& position) { m_CompositionCursorPos = position; }
    bool GetTextFieldInput() const { return m_TextFieldInput; }
    void SetTextFieldInput(bool value) { m_TextFieldInput = value; }
    bool GetEatKeyPressOnTextFieldFocus() const { return m_EatKeyPressOnTextFieldFocus; }
    void SetEatKeyPressOnTextFieldFocus(bool value) { m_EatKeyPressOnTextFieldFocus = value; }
    int GetIMECompositionMode() const { return m_IMECompositionMode; }
    void SetIMECompositionMode(int mode) { m_IMECompositionMode = mode; }
    bool GetIMEIsSelected() const { return m_IMEIsSelected; }
    void SetIMEIsSelected(bool value) { m_IMEIsSelected = value; }
    bool GetQuitRequested() const { return m_QuitRequested; }
    void SetQuitRequested(bool value) { m_QuitRequested = value; }

    // Before the fixed steps: combines the joysticks and updates every axis (while playing).
    void ProcessInput();
    // End of frame: clears the down and up sets, the mouse delta, window movement and input string.
    void InputEndFrame();
    // Zeroes every axis, key, joystick value, the mouse delta and window movement.
    void ResetInputAxes();

    Axes& GetInputAxes() { return m_Axes; }
    const Axes& GetInputAxes() const { return m_Axes; }

private:
    // Any of the four keys of a key axis with this name is set in `keys`.
    bool AnyKeyAxisKeyIn(const std::string& name, const DynamicBitSet& keys) const;

    Axes m_Axes;
    DynamicBitSet m_CurrentKeyState;
    DynamicBitSet m_ThisFrameKeyDown;
    DynamicBitSet m_ThisFrameKeyUp;
    Vector3f m_MouseDelta;
    Vector2f m_MousePos;
    Vector2f m_WindowMovement;
    std::vector<std::vector<float> > m_JoystickPos;
    std::string m_InputString;
    std::string m_CompositionString;
    Vector2f m_CompositionCursorPos;
    bool m_TextFieldInput;
    bool m_EatKeyPressOnTextFieldFocus;
    int m_IMECompositionMode;
    bool m_IMEIsSelected;
    bool m_QuitRequested;
};

// The manager in slot 1; the Ptr form is null when the slot is empty.
InputManager& GetInputManager();
InputManager* GetInputManagerPtr();

// Builds the key-name tables once per process.
void InitKeyNameMaps();
// The key's name, empty for a code without one.
std::string KeyToString(int key);
// The code of a key name, 0 for an unknown name.
int StringToKey(const std::string& name);

int RegisterClass_InputManager();
