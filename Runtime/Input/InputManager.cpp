/*
 * Turns key, mouse, joystick and window input into named axes and buttons that can be queried.
 * SetKeyState and SetJoystickPosition record input as it arrives, ProcessInput then updates the
 * axes from it, and InputEndFrame discards what is valid for one frame only. ProcessInput must
 * therefore run before InputEndFrame, or the axes miss mouse movement and short key presses. Axes
 * refer to keys by number, while stored data and the default axes use names, which two shared maps
 * translate.
 */
#include "Runtime/Input/InputManager.h"

#include <math.h>
#include <stdio.h>
#include <string.h>
#include <map>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace
{
// Both are null until InitKeyNameMaps has run, so KeyToString and StringToKey call it before each
// lookup.
std::map<int, std::string>* s_KeyToName = NULL;
std::map<std::string, int>* s_NameToKey = NULL;

// Guards the key bit sets, which hold kKeyCount bits. Key 0 passes too, although it is what an
// unbound button holds, so marking key 0 as down would press axes with an unbound slot.
bool IsValidKey(int key)
{
    return key >= 0 && key < kKeyCount;
}

void ClearBits(DynamicBitSet& bits)
{
    memset(bits.GetWords(), 0, bits.GetWordCount() * sizeof(UInt32));
}

// Looks at whole words and stops at the first one that isn't zero.
bool AnyBit(const DynamicBitSet& bits)
{
    const UInt32* words = bits.GetWords();
    for (size_t i = 0; i < bits.GetWordCount(); i++)
    {
        if (words[i] != 0)
            return true;
    }
    return false;
}

// The four keys travel as key names.
template<class TransferFunction>
void TransferKey(TransferFunction& transfer, int& key, const char* name, TransferMetaFlags flags = kNoTransferFlags)
{
    std::string keyName;
    if (transfer.IsWriting())
        keyName = KeyToString(key);
    transfer.Transfer(keyName, name, flags);
    // A name missing from the map reads as key 0, which leaves the button unbound.
    if (transfer.IsReading())
        key = StringToKey(keyName);
}

// A stored byte other than 0 or 1 must not become an invalid bool.
template<class TransferFunction>
void TransferFlag(TransferFunction& transfer, bool& flag, const char* name)
{
    UInt8 value = flag ? 1 : 0;
    transfer.TransferWithTypeString(value, name, "bool");
    if (transfer.IsReading())
        flag = value != 0;
}
} // namespace

// Fills the map from code to name, then derives the reverse map from it. The flag is set before
// the maps are filled, so the first call must finish before another thread looks up a name.
void InitKeyNameMaps()
{
    static bool s_Initialized = false;
    if (s_Initialized)
        return;
    s_Initialized = true;

    // Both maps live until process exit.
    s_KeyToName = new std::map<int, std::string>();
    s_NameToKey = new std::map<std::string, int>();
    std::map<int, std::string>& names = *s_KeyToName;

    names[8] = "backspace";
    names[9] = "tab";
    names[12] = "clear";
    names[13] = "return";
    names[19] = "pause";
    names[27] = "escape";
    names[32] = "space";
    // Printable ASCII characters are named by themselves, so 48 is "0". Code 37, the percent sign,
    // gets no name.
    for (int key = 33; key <= 64; key++)
    {
        if (key != 37)
            names[key] = std::string(1, (char)key);
    }
    // Codes 65 to 90, the capital letters, are left out; letter keys use the lowercase codes
    // below.
    for (int key = 91; key <= 96; key++)
        names[key] = std::string(1, (char)key);
    for (int key = 'a'; key <= 'z'; key++)
        names[key] = std::string(1, (char)key);
    names[127] = "delete";
    char text[64];
    for (int n = 0; n < 96; n++)
    {
        snprintf(text, sizeof(text), "world %d", n);
        names[160 + n] = text;
    }
    // Takes codes 256 to 265, right after the "world" keys that end at 255.
    for (int n = 0; n < 10; n++)
    {
        snprintf(text, sizeof(text), "[%d]", n);
        names[256 + n] = text;
    }
    // The position in this list fixes the code: "[.]" is 266, "up" is 273 and "page down" is 281.
    // Inserting a name would shift the ones after it.
    static const char* const kKeypadAndArrows[] = {
        "[.]", "[/]", "[*]", "[-]", "[+]", "enter", "equals", "up", "down", "right", "left",
        "insert", "home", "end", "page up", "page down",
    };
    for (int i = 0; i < (int)(sizeof(kKeypadAndArrows) / sizeof(kKeypadAndArrows[0])); i++)
        names[266 + i] = kKeypadAndArrows[i];
    // "f1" is 282 and "f15" is 296.
    for (int n = 1; n <= 15; n++)
    {
        snprintf(text, sizeof(text), "f%d", n);
        names[281 + n] = text;
    }
    // Again the order is the code: "numlock" is 300, "left ctrl" is 306 and "undo" is 322.
    static const char* const kModifiers[] = {
        "numlock", "caps lock", "scroll lock", "right shift", "left shift", "right ctrl", "left ctrl",
        "right alt", "left alt", "right cmd", "left cmd", "left super", "right super", "alt gr",
        "compose", "help", "print screen", "sys req", "break", "menu", "power", "euro", "undo",
    };
    for (int i = 0; i < (int)(sizeof(kModifiers) / sizeof(kModifiers[0])); i++)
        names[300 + i] = kModifiers[i];
    for (int n = 0; n < 7; n++)
    {
        snprintf(text, sizeof(text), "mouse %d", n);
        names[kMouseButtonKeyBase + n] = text;
    }
    for (int joystick = 0; joystick < kJoystickCount; joystick++)
    {
        for (int button = 0; button < kJoystickButtonCount; button++)
        {
            // Joystick 0 stands for all joysticks together, so its names carry no number. Button 5
            // of joystick 2 is "joystick 2 button 5", at the base code plus 2 *
            // kJoystickButtonCount + 5.
            if (joystick == 0)
                snprintf(text, sizeof(text), "joystick button %d", button);
            else
                snprintf(text, sizeof(text), "joystick %d button %d", joystick, button);
            names[kJoystickButtonKeyBase + joystick * kJoystickButtonCount + button] = text;
        }
    }

    s_NameToKey->clear();
    // Codes are visited in ascending order, so if two ever shared a name, the higher one would be
    // found by it.
    for (std::map<int, std::string>::const_iterator i = names.begin(); i != names.end(); ++i)
        (*s_NameToKey)[i->second] = i->first;
}

// A code without a name gives an empty string.
std::string KeyToString(int key)
{
    InitKeyNameMaps();
    std::map<int, std::string>::const_iterator i = s_KeyToName->find(key);
    return i != s_KeyToName->end() ? i->second : std::string();
}

// An unknown name gives 0, the same value as an unbound button, so callers can't tell the two
// apart.
int StringToKey(const std::string& name)
{
    InitKeyNameMaps();
    std::map<std::string, int>::const_iterator i = s_NameToKey->find(name);
    return i != s_NameToKey->end() ? i->second : 0;
}

// Starts with no keys bound. A gravity of 0 means that the value doesn't fall back by itself after
// a release.
InputAxis::InputAxis()
    : m_PositiveButton(0)
    , m_NegativeButton(0)
    , m_AltPositiveButton(0)
    , m_AltNegativeButton(0)
    , m_JoyNum(0)
    , m_Type(kAxisButton)
    , m_Value(0.0f)
    , m_RawValue(0.0f)
    , m_Axis(0)
    , m_Gravity(0.0f)
    , m_Dead(0.001f)
    , m_Sensitivity(0.1f)
    , m_Snap(false)
    , m_Invert(false)
{
}

InputAxis::InputAxis(const std::string& name) : InputAxis()
{
    m_Name = name;
}

// The order and names of these calls define the stored layout. m_Value and m_RawValue are left out
// because they are recomputed while the game runs.
template<class TransferFunction>
void InputAxis::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(3);
    transfer.Transfer(m_Name, "m_Name");
    transfer.Transfer(m_DescriptiveName, "descriptiveName");
    transfer.Transfer(m_DescriptiveNegativeName, "descriptiveNegativeName");
    TransferKey(transfer, m_NegativeButton, "negativeButton", kSimpleEditorMask);
    TransferKey(transfer, m_PositiveButton, "positiveButton", kSimpleEditorMask);
    TransferKey(transfer, m_AltNegativeButton, "altNegativeButton");
    TransferKey(transfer, m_AltPositiveButton, "altPositiveButton");
    transfer.Transfer(m_Gravity, "gravity");
    transfer.Transfer(m_Dead, "dead");
    transfer.Transfer(m_Sensitivity, "sensitivity", kSimpleEditorMask);
    TransferFlag(transfer, m_Snap, "snap");
    TransferFlag(transfer, m_Invert, "invert");
    // The two flags take one byte each, so the stream must be aligned again before the integers
    // that follow.
    transfer.Align();
    transfer.Transfer(m_Type, "type", kSimpleEditorMask);
    transfer.Transfer(m_Axis, "axis");
    transfer.Transfer(m_JoyNum, "joyNum");
}

// Checks all four keys whatever the axis type, so a mouse or joystick axis with a bound key counts
// as well.
bool InputAxis::AnyKeyHeld(const InputManager& input) const
{
    return input.GetKey(m_PositiveButton) || input.GetKey(m_NegativeButton) || input.GetKey(m_AltPositiveButton) ||
           input.GetKey(m_AltNegativeButton);
}

// Moves the value towards 0 and stops there instead of crossing it: at 0.05 with gravity 3 and a
// frame of 0.02 s the step is 0.06, so the result is 0.
void InputAxis::DoGravity(float deltaTime)
{
    if (m_Gravity == 0.0f)
        return;
    if (m_Value > 0.0f)
    {
        m_Value -= m_Gravity * deltaTime;
        if (m_Value < 0.0f)
            m_Value = 0.0f;
    }
    else if (m_Value < 0.0f)
    {
        m_Value += m_Gravity * deltaTime;
        if (m_Value > 0.0f)
            m_Value = 0.0f;
    }
}

// Computes the raw and the smoothed value for one frame. Only button axes build on the previous
// value and on deltaTime; the other handled types replace it.
void InputAxis::Update(const InputManager& input, float deltaTime)
{
    // An inverted axis holds its value negated; the smoothing works on the uninverted value.
    if (m_Invert)
        m_Value = -m_Value;

    switch (m_Type)
    {
        case kAxisButton:
        {
            bool positive = input.GetKey(m_PositiveButton) || input.GetKey(m_AltPositiveButton);
            bool negative = input.GetKey(m_NegativeButton) || input.GetKey(m_AltNegativeButton);
            // Opposite keys cancel in the raw value, but the smoothed value stays where it is,
            // since gravity acts only when no key is held.
            if (positive && negative)
            {
                m_RawValue = 0.0f;
            }
            else if (!positive && !negative)
            {
                m_RawValue = 0.0f;
                DoGravity(deltaTime);
            }
            else if (positive)
            {
                m_RawValue = 1.0f;
                // Snapping spends this frame on returning to 0; the climb towards 1 begins with
                // the next update.
                if (m_Snap && m_Value < 0.0f)
                {
                    m_Value = 0.0f;
                }
                else
                {
                    // With sensitivity 3 and frames of 0.02 s, each step adds 0.06, so going from
                    // 0 to 1 takes 17 frames.
                    m_Value += m_Sensitivity * deltaTime;
                    // While the value is still on the opposite side, gravity helps it back: with
                    // gravity 3 as well, -0.5 becomes -0.44 and then -0.38.
                    if (m_Value < 0.0f)
                        m_Value += m_Gravity * deltaTime;
                    if (m_Value > 1.0f)
                        m_Value = 1.0f;
                }
            }
            else
            {
                // Mirrors the positive branch, with -1 as the limit.
                m_RawValue = -1.0f;
                if (m_Snap && m_Value > 0.0f)
                {
                    m_Value = 0.0f;
                }
                else
                {
                    m_Value -= m_Sensitivity * deltaTime;
                    if (m_Value > 0.0f)
                        m_Value -= m_Gravity * deltaTime;
                    if (m_Value < -1.0f)
                        m_Value = -1.0f;
                }
            }
            break;
        }
        case kAxisMouseMovement:
        {
            const Vector3f& delta = input.GetMouseDelta();
            // Any m_Axis other than 0 or 1 selects z, which the default "Mouse ScrollWheel" axis
            // reads with 2.
            float d = m_Axis == 0 ? delta.x : (m_Axis == 1 ? delta.y : delta.z);
            m_RawValue = d;
            // The delta already covers the whole frame, so it isn't multiplied by deltaTime, and
            // the result may go beyond 1.
            m_Value = d * m_Sensitivity;
            break;
        }
        case kAxisJoystick:
        {
            float j = input.GetJoystickPosition(m_JoyNum, m_Axis);
            // The raw value is taken before sensitivity and dead zone, so GetAxisRaw also shows
            // small drift of the stick.
            m_RawValue = j;
            // The range outside the dead zone is stretched so that the value starts at 0 at its
            // edge and still reaches 1. With a dead zone of 0.19 and sensitivity 1, a position of
            // 0.595 gives 0.405 / 0.81 = 0.5. Values beyond 1 or -1 are clamped first and skip
            // this step.
            float v = j * m_Sensitivity;
            if (v > 1.0f)
                v = 1.0f;
            else if (v < -1.0f)
                v = -1.0f;
            else if (v > -m_Dead && v < m_Dead)
                v = 0.0f;
            else if (v > 0.0f)
                v = (v - m_Dead) / (1.0f - m_Dead);
            else
                v = -((-v - m_Dead) / (1.0f - m_Dead));
            m_Value = v;
            break;
        }
        case kAxisWindowMovement:
        {
            const Vector2f& movement = input.GetWindowMovement();
            float w = m_Axis == 0 ? movement.x : movement.y;
            m_RawValue = w;
            m_Value = w * m_Sensitivity;
            break;
        }
        default:
            break;
    }

    // Restores the negated form that the top of this method expects next time. The raw value is
    // negated only here, because the cases above assign it afresh.
    if (m_Invert)
    {
        m_Value = -m_Value;
        m_RawValue = -m_RawValue;
    }
}

// The key bit sets need kKeyCount bits to match IsValidKey. Of the joystick rows, row 0 holds the
// combination that ProcessInput builds and the others hold one joystick each.
InputManager::InputManager(MemLabelId label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode)
    , m_CurrentKeyState(kKeyCount)
    , m_ThisFrameKeyDown(kKeyCount)
    , m_ThisFrameKeyUp(kKeyCount)
    , m_JoystickPos(kJoystickCount, std::vector<float>(kJoystickAxisCount, 0.0f))
    , m_TextFieldInput(false)
    , m_EatKeyPressOnTextFieldFocus(true)
    , m_IMECompositionMode(0)
    , m_IMEIsSelected(false)
    , m_QuitRequested(false)
{
    InitKeyNameMaps();
    MakeDefault();
}

// Only the axes are stored; key states, joystick positions and movement exist at run time alone.
template<class TransferFunction>
void InputManager::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Axes, "m_Axes", kSimpleEditorMask);
}

IMPLEMENT_OBJECT_SERIALIZE(InputManager)
IMPLEMENT_CLASS(InputManager)

void InputManager::MakeDefault()
{
    struct DefaultAxis
    {
        const char* name;
        int type;
        // The order is positive, negative, alternative positive, alternative negative.
        const char* keys[4];
        int axis;
        float gravity;
        float dead;
        float sensitivity;
        bool snap;
        bool invert;
    };
    // Names may repeat: "Horizontal" exists for keys and for a joystick, and GetAxis picks the
    // stronger one. A sensitivity and gravity of 1000 make a button axis effectively instant,
    // since a frame of 0.02 s gives a step of 20, clamped to 1.
    static const DefaultAxis kDefaults[] = {
        { "Horizontal", kAxisButton, { "right", "left", "d", "a" }, 0, 3.0f, 0.001f, 3.0f, true, false },
        { "Vertical", kAxisButton, { "up", "down", "w", "s" }, 0, 3.0f, 0.001f, 3.0f, true, false },
        { "Fire1", kAxisButton, { "left ctrl", "", "mouse 0", "" }, 0, 1000.0f, 0.001f, 1000.0f, false, false },
        { "Fire2", kAxisButton, { "left alt", "", "mouse 1", "" }, 0, 1000.0f, 0.001f, 1000.0f, false, false },
        { "Fire3", kAxisButton, { "left cmd", "", "mouse 2", "" }, 0, 1000.0f, 0.001f, 1000.0f, false, false },
        { "Jump", kAxisButton, { "space", "", "", "" }, 0, 1000.0f, 0.001f, 1000.0f, false, false },
        { "Mouse X", kAxisMouseMovement, { "", "", "", "" }, 0, 0.0f, 0.0f, 0.1f, false, false },
        { "Mouse Y", kAxisMouseMovement, { "", "", "", "" }, 1, 0.0f, 0.0f, 0.1f, false, false },
        { "Mouse ScrollWheel", kAxisMouseMovement, { "", "", "", "" }, 2, 0.0f, 0.0f, 0.1f, false, false },
        { "Window Shake X", kAxisWindowMovement, { "", "", "", "" }, 0, 0.0f, 0.0f, 0.1f, false, false },
        { "Window Shake Y", kAxisWindowMovement, { "", "", "", "" }, 1, 0.0f, 0.0f, 0.1f, false, false },
        { "Horizontal", kAxisJoystick, { "", "", "", "" }, 0, 0.0f, 0.19f, 1.0f, false, false },
        { "Vertical", kAxisJoystick, { "", "", "", "" }, 1, 0.0f, 0.19f, 1.0f, false, true },
        { "Fire1", kAxisButton, { "joystick button 0", "", "", "" }, 0, 1000.0f, 0.001f, 1000.0f, false, false },
        { "Fire2", kAxisButton, { "joystick button 1", "", "", "" }, 0, 1000.0f, 0.001f, 1000.0f, false, false },
        { "Fire3", kAxisButton, { "joystick button 2", "", "", "" }, 0, 1000.0f, 0.001f, 1000.0f, false, false },
        { "Jump", kAxisButton, { "joystick button 3", "", "", "" }, 0, 1000.0f, 0.001f, 1000.0f, false, false },
    };
    for (const DefaultAxis& entry : kDefaults)
    {
        InputAxis axis(entry.name);
        axis.SetType(entry.type);
        axis.SetPositiveButton(StringToKey(entry.keys[0]));
        axis.SetNegativeButton(StringToKey(entry.keys[1]));
        axis.SetAltPositiveButton(StringToKey(entry.keys[2]));
        axis.SetAltNegativeButton(StringToKey(entry.keys[3]));
        axis.SetAxis(entry.axis);
        axis.SetGravity(entry.gravity);
        axis.SetDeadZone(entry.dead);
        axis.SetSensitivity(entry.sensitivity);
        axis.SetSnap(entry.snap);
        axis.SetInvert(entry.invert);
        // Entries are appended to whatever is in the list, so a caller wanting just the defaults
        // must clear it first, as Reset does.
        m_Axes.push_back(axis);
    }
}

void InputManager::Reset()
{
    Super::Reset();
    m_Axes.clear();
    m_CompositionString.clear();
    MakeDefault();
}

// Drops all current input, so that axes start from rest with their settings.
void InputManager::CheckConsistency()
{
    Super::CheckConsistency();
    ResetInputAxes();
}

// The second test catches a key pressed and released within one frame, whose held bit is already
// clear when it is queried.
bool InputManager::GetKey(int key) const
{
    return IsValidKey(key) && (m_CurrentKeyState.Test(key) || m_ThisFrameKeyDown.Test(key));
}

bool InputManager::GetKeyDown(int key) const
{
    return IsValidKey(key) && m_ThisFrameKeyDown.Test(key);
}

bool InputManager::GetKeyUp(int key) const
{
    return IsValidKey(key) && m_ThisFrameKeyUp.Test(key);
}

// Records an edge only when the state changes, so repeated down reports for a held key do not
// count as new presses. A press and release within one frame leave both edge bits set until
// InputEndFrame.
void InputManager::SetKeyState(int key, bool down)
{
    if (!IsValidKey(key))
        return;
    bool held = m_CurrentKeyState.Test(key);
    if (down && !held)
        m_ThisFrameKeyDown.Set(key);
    if (!down && held)
        m_ThisFrameKeyUp.Set(key);
    m_CurrentKeyState[key] = down;
}

// Counts short presses in the same way as GetKey.
bool InputManager::GetAnyKey() const
{
    return AnyBit(m_CurrentKeyState) || AnyBit(m_ThisFrameKeyDown);
}

bool InputManager::GetAnyKeyDown() const
{
    return AnyBit(m_ThisFrameKeyDown);
}

float InputManager::GetAxis(const std::string& name) const
{
    float result = 0.0f;
    for (const InputAxis& axis : m_Axes)
    {
        if (axis.GetName() == name && fabsf(axis.GetValue()) > fabsf(result))
            result = axis.GetValue();
    }
    return result;
}

// Chooses by raw magnitude, so it may pick a different axis from GetAxis.
float InputManager::GetAxisRaw(const std::string& name) const
{
    float result = 0.0f;
    for (const InputAxis& axis : m_Axes)
    {
        if (axis.GetName() == name && fabsf(axis.GetValueRaw()) > fabsf(result))
            result = axis.GetValueRaw();
    }
    return result;
}

// Accepts axes of any type, whereas GetButtonDown and GetButtonUp look at kAxisButton axes only.
bool InputManager::GetButton(const std::string& name) const
{
    for (const InputAxis& axis : m_Axes)
    {
        if (axis.GetName() == name && axis.AnyKeyHeld(*this))
            return true;
    }
    return false;
}

// Serves both edge queries; the bit set passed in decides whether presses or releases are sought.
bool InputManager::AnyKeyAxisKeyIn(const std::string& name, const DynamicBitSet& keys) const
{
    for (const InputAxis& axis : m_Axes)
    {
        if (axis.GetType() != kAxisButton || axis.GetName() != name)
            continue;
        for (int key : { axis.GetPositiveButton(), axis.GetNegativeButton(), axis.GetAltPositiveButton(), axis.GetAltNegativeButton() })
        {
            if (IsValidKey(key) && keys.Test(key))
                return true;
        }
    }
    return false;
}

// Edges belong to single keys, so pressing a second key of a button that is already held reports
// it as down again.
bool InputManager::GetButtonDown(const std::string& name) const
{
    return AnyKeyAxisKeyIn(name, m_ThisFrameKeyDown);
}

bool InputManager::GetButtonUp(const std::string& name) const
{
    return AnyKeyAxisKeyIn(name, m_ThisFrameKeyUp);
}

// Indices outside the table read as a centred stick, because joystick and axis numbers come from
// axis settings that are not range-checked here.
float InputManager::GetJoystickPosition(int joystick, int axis) const
{
    if (joystick < 0 || joystick >= (int)m_JoystickPos.size())
        return 0.0f;
    const std::vector<float>& row = m_JoystickPos[joystick];
    if (axis < 0 || axis >= (int)row.size())
        return 0.0f;
    return row[axis];
}

// Positions outside the table are dropped. Row 0 is not a place for input, as ProcessInput
// overwrites it.
void InputManager::SetJoystickPosition(int joystick, int axis, float value)
{
    if (joystick < 0 || joystick >= (int)m_JoystickPos.size())
        return;
    std::vector<float>& row = m_JoystickPos[joystick];
    if (axis >= 0 && axis < (int)row.size())
        row[axis] = value;
}

void InputManager::ProcessInput()
{
    // Outside play the axes keep their last values.
    if (!IsGamePlaying())
        return;

    // Row 0 must be rebuilt before the axes update, since axes with joystick number 0 read it. It
    // takes the strongest deflection for each axis: 0.2 on joystick 1 and -0.9 on joystick 3 give
    // -0.9.
    std::vector<float>& combined = m_JoystickPos[0];
    for (float& value : combined)
        value = 0.0f;
    for (size_t row = 1; row < m_JoystickPos.size(); row++)
    {
        const std::vector<float>& values = m_JoystickPos[row];
        size_t count = values.size() < combined.size() ? values.size() : combined.size();
        for (size_t i = 0; i < count; i++)
        {
            if (fabsf(values[i]) > fabsf(combined[i]))
                combined[i] = values[i];
        }
    }

    TimeManager* time = GetTimeManagerPtr();
    // Without a time manager no time passes, so button axes stop ramping while mouse and joystick
    // axes still follow their input.
    float deltaTime = time ? time->GetDeltaTime() : 0.0f;
    for (InputAxis& axis : m_Axes)
        axis.Update(*this, deltaTime);
}

// Held keys, joystick positions and axis values survive, because they last until new input changes
// them. It has to come after everything that reads this frame's input.
void InputManager::InputEndFrame()
{
    ClearBits(m_ThisFrameKeyDown);
    ClearBits(m_ThisFrameKeyUp);
    m_MouseDelta = Vector3f(0.0f, 0.0f, 0.0f);
    m_WindowMovement = Vector2f(0.0f, 0.0f);
    m_InputString.clear();
}

// Held keys are cleared without setting their up bits, so GetKeyUp doesn't report them. If a key
// is reported down again afterwards, that counts as a new press.
void InputManager::ResetInputAxes()
{
    for (InputAxis& axis : m_Axes)
        axis.ResetValue();
    ClearBits(m_CurrentKeyState);
    ClearBits(m_ThisFrameKeyDown);
    ClearBits(m_ThisFrameKeyUp);
    for (std::vector<float>& row : m_JoystickPos)
    {
        for (float& value : row)
            value = 0.0f;
    }
    m_MouseDelta = Vector3f(0.0f, 0.0f, 0.0f);
    m_WindowMovement = Vector2f(0.0f, 0.0f);
}

InputManager* GetInputManagerPtr()
{
    return static_cast<InputManager*>(GetManager(ManagerTable::kInputManager));
}

// Dereferences the pointer unchecked, so the manager must already be registered;
// GetInputManagerPtr allows testing for it.
InputManager& GetInputManager()
{
    return *GetInputManagerPtr();
}
