/*
 * Checks the key name table and the input manager, from raw device state to named axes, buttons
 * and saved settings. The fixture registers a time manager beside the input manager, because key
 * axes move by a rate times the frame's delta time. Tests feed state in through setters,
 * ProcessInput turns it into axis values, and InputEndFrame drops what belongs to one frame only,
 * such as key edges and the mouse delta. The default axis list has 17 rows in a set order, and
 * several tests address rows by index. The last tests cover the serialized layout and reading
 * damaged bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
void RegisterInputClasses()
{
    RegisterClass_TimeManager();
    RegisterClass_InputManager();
}

// Has to equal the delta time of a fresh time manager, since no test here advances time and the
// expected axis steps are computed from it.
const float kDeltaTime = 0.02f;

class InputManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeTestClassRegistry(&RegisterInputClasses);
        // The delta time a fresh time manager reports is 0.02.
        m_Time = static_cast<TimeManager*>(Object::CreateObjectByClassID(ClassID(TimeManager), 0, kMemBaseObject, CreateAndRegister));
        m_Input = static_cast<InputManager*>(Object::CreateObjectByClassID(ClassID(InputManager), 0, kMemBaseObject, CreateAndRegister));
        // Both objects go into the global manager table, so that code which looks managers up
        // there finds these instances.
        SetManager(ManagerTable::kTimeManager, m_Time);
        SetManager(ManagerTable::kInputManager, m_Input);
    }
    void TearDown() override
    {
        DestroySingleObject(m_Input);
        DestroySingleObject(m_Time);
    }

    void Hold(const char* key, bool down) { m_Input->SetKeyState(StringToKey(key), down); }
    // One frame of input: process, then end the frame.
    float FrameAxis(const char* name)
    {
        // The order matters: the value is read after it was computed from this frame's state and
        // before the end of the frame clears the key edges.
        m_Input->ProcessInput();
        float value = m_Input->GetAxis(name);
        m_Input->InputEndFrame();
        return value;
    }
    InputAxis& Axis(int index) { return m_Input->GetInputAxes()[index]; }

    TimeManager* m_Time = nullptr;
    InputManager* m_Input = nullptr;
};

} // namespace

TEST(KeyNames, NamedCodes)
{
    struct Case
    {
        int code;
        const char* name;
    };
    // Mostly the first and last codes of each named range, checked in both directions. Joystick
    // buttons come in blocks of 20: joystick n button b is 350 + (n - 1) * 20 + b, so joystick 2
    // button 5 is 375 and joystick 11 button 19 is 569. The block from 330 to 349 carries no
    // joystick number.
    const Case cases[] = {
        { 8, "backspace" }, { 9, "tab" }, { 12, "clear" }, { 13, "return" }, { 19, "pause" }, { 27, "escape" },
        { 32, "space" }, { 33, "!" }, { 36, "$" }, { 38, "&" }, { 48, "0" }, { 57, "9" }, { 64, "@" },
        { 91, "[" }, { 92, "\\" }, { 96, "`" }, { 97, "a" }, { 122, "z" }, { 127, "delete" },
        { 160, "world 0" }, { 255, "world 95" }, { 256, "[0]" }, { 265, "[9]" }, { 266, "[.]" }, { 270, "[+]" },
        { 271, "enter" }, { 272, "equals" }, { 273, "up" }, { 274, "down" }, { 275, "right" }, { 276, "left" },
        { 277, "insert" }, { 281, "page down" }, { 282, "f1" }, { 296, "f15" }, { 300, "numlock" },
        { 304, "left shift" }, { 306, "left ctrl" }, { 308, "left alt" }, { 310, "left cmd" }, { 313, "alt gr" },
        { 322, "undo" }, { 323, "mouse 0" }, { 329, "mouse 6" }, { 330, "joystick button 0" },
        { 349, "joystick button 19" }, { 350, "joystick 1 button 0" }, { 375, "joystick 2 button 5" },
        { 569, "joystick 11 button 19" },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(KeyToString(c.code), c.name) << c.code;
        EXPECT_EQ(StringToKey(c.name), c.code) << c.name;
    }
}

TEST(KeyNames, UnnamedCodesAndUnknownNames)
{
    // Together with the ranges added below this makes 92 codes without a name. The loop over the
    // table then demands that exactly these give an empty string.
    std::set<int> unnamed = { 10, 11, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31, 37, 297, 298, 299 };
    for (int code = 0; code <= 7; code++)
        unnamed.insert(code);
    for (int code = 14; code <= 18; code++)
        unnamed.insert(code);
    // The codes of the ASCII capitals; letter keys are named through the lower-case codes 97 to
    // 122.
    for (int code = 65; code <= 90; code++)
        unnamed.insert(code);
    for (int code = 123; code <= 126; code++)
        unnamed.insert(code);
    for (int code = 128; code <= 159; code++)
        unnamed.insert(code);

    std::set<std::string> names;
    for (int code = 0; code < kKeyCount; code++)
    {
        std::string name = KeyToString(code);
        EXPECT_EQ(name.empty(), unnamed.count(code) != 0) << code;
        if (!name.empty())
        {
            // Every name must lead back to its own code, or a key saved by name would load as
            // another key.
            EXPECT_EQ(StringToKey(name), code) << name;
            names.insert(name);
        }
    }
    // The set drops duplicates, so equal counts mean that no two codes share a name.
    EXPECT_EQ(names.size(), (size_t)kKeyCount - unnamed.size());
    EXPECT_EQ(KeyToString(-1), "");
    EXPECT_EQ(KeyToString(570), "");
    // 0 is the answer for a name that is not found. Code 0 itself has no name, so it can stand for
    // "no key".
    EXPECT_EQ(StringToKey(""), 0);
    // Lookup is case-sensitive: "down" would give 274.
    EXPECT_EQ(StringToKey("Down"), 0);
    // Joystick numbers end at 11. The next block would start at 570, one past the last code.
    EXPECT_EQ(StringToKey("joystick 12 button 0"), 0);
}

TEST_F(InputManagerTest, PressAndReleaseBetweenFramesReadsInThatFrameOnly)
{
    int key = StringToKey("space");
    // Both events arrive before the frame is processed. The press has to be latched, or a tap
    // shorter than one frame would be lost.
    m_Input->SetKeyState(key, true);
    m_Input->SetKeyState(key, false);
    m_Input->ProcessInput();
    // The key counts as held for this frame although it is already up again.
    EXPECT_TRUE(m_Input->GetKey(key));
    EXPECT_TRUE(m_Input->GetKeyDown(key));
    EXPECT_TRUE(m_Input->GetKeyUp(key));
    EXPECT_TRUE(m_Input->GetAnyKey());
    EXPECT_TRUE(m_Input->GetButton("Jump"));
    EXPECT_TRUE(m_Input->GetButtonDown("Jump"));
    EXPECT_TRUE(m_Input->GetButtonUp("Jump"));
    m_Input->InputEndFrame();
    // No new events came in, so the second frame shows that the end of the first one cleared the
    // latched press and both edges.
    m_Input->ProcessInput();
    EXPECT_FALSE(m_Input->GetKey(key));
    EXPECT_FALSE(m_Input->GetKeyDown(key));
    EXPECT_FALSE(m_Input->GetKeyUp(key));
    EXPECT_FALSE(m_Input->GetAnyKey());
    EXPECT_FALSE(m_Input->GetButton("Jump"));
}

TEST_F(InputManagerTest, RepeatedPressWhileHeldIsNotANewPress)
{
    int key = StringToKey("a");
    m_Input->SetKeyState(key, true);
    // No ProcessInput is needed here: SetKeyState updates the key state and its edges at once.
    EXPECT_TRUE(m_Input->GetAnyKeyDown());
    m_Input->InputEndFrame();
    // Key repeat sends the press again while the key is down. Only a change from up to down may
    // set the down edge.
    m_Input->SetKeyState(key, true);
    EXPECT_TRUE(m_Input->GetKey(key));
    EXPECT_FALSE(m_Input->GetKeyDown(key));
    EXPECT_FALSE(m_Input->GetAnyKeyDown());
    EXPECT_TRUE(m_Input->GetAnyKey());
    m_Input->SetKeyState(key, false);
    // The second release must not wipe out the up edge that the first one set in this frame.
    m_Input->SetKeyState(key, false);
    EXPECT_TRUE(m_Input->GetKeyUp(key));
    m_Input->InputEndFrame();
    // Releasing a key that is already up is no change, so there is no new up edge.
    m_Input->SetKeyState(key, false);
    EXPECT_FALSE(m_Input->GetKeyUp(key));
}

TEST_F(InputManagerTest, CodesOutsideTheTableReadFalseAndAreIgnored)
{
    // One below the table, one past its end, and far outside it.
    for (int key : { -1, 570, 100000 })
    {
        m_Input->SetKeyState(key, true);
        EXPECT_FALSE(m_Input->GetKey(key));
        EXPECT_FALSE(m_Input->GetKeyDown(key));
        EXPECT_FALSE(m_Input->GetKeyUp(key));
    }
    EXPECT_FALSE(m_Input->GetAnyKey());
    // 569 is the last valid code, which pins the upper bound exactly.
    m_Input->SetKeyState(569, true);
    EXPECT_TRUE(m_Input->GetKey(569));
}

TEST_F(InputManagerTest, DefaultAxes)
{
    struct Row
    {
        const char* name;
        // 0 reads keys, 1 the mouse, 2 a joystick and 3 the window movement.
        int type;
        // In the order positive, negative, alternative positive, alternative negative. An empty
        // name becomes key 0 in the comparison below.
        const char* keys[4];
        int axis;
        float gravity, dead, sensitivity;
        bool snap, invert;
    };
    // A name may occur more than once, such as "Horizontal" at rows 0 and 11, which lets keys and
    // a joystick drive the same axis. Row order is part of the contract, as it settles ties and
    // other tests use fixed indices.
    const Row rows[] = {
        { "Horizontal", 0, { "right", "left", "d", "a" }, 0, 3, 0.001f, 3, true, false },
        { "Vertical", 0, { "up", "down", "w", "s" }, 0, 3, 0.001f, 3, true, false },
        { "Fire1", 0, { "left ctrl", "", "mouse 0", "" }, 0, 1000, 0.001f, 1000, false, false },
        { "Fire2", 0, { "left alt", "", "mouse 1", "" }, 0, 1000, 0.001f, 1000, false, false },
        { "Fire3", 0, { "left cmd", "", "mouse 2", "" }, 0, 1000, 0.001f, 1000, false, false },
        { "Jump", 0, { "space", "", "", "" }, 0, 1000, 0.001f, 1000, false, false },
        { "Mouse X", 1, { "", "", "", "" }, 0, 0, 0, 0.1f, false, false },
        { "Mouse Y", 1, { "", "", "", "" }, 1, 0, 0, 0.1f, false, false },
        { "Mouse ScrollWheel", 1, { "", "", "", "" }, 2, 0, 0, 0.1f, false, false },
        { "Window Shake X", 3, { "", "", "", "" }, 0, 0, 0, 0.1f, false, false },
        { "Window Shake Y", 3, { "", "", "", "" }, 1, 0, 0, 0.1f, false, false },
        { "Horizontal", 2, { "", "", "", "" }, 0, 0, 0.19f, 1, false, false },
        { "Vertical", 2, { "", "", "", "" }, 1, 0, 0.19f, 1, false, true },
        { "Fire1", 0, { "joystick button 0", "", "", "" }, 0, 1000, 0.001f, 1000, false, false },
        { "Fire2", 0, { "joystick button 1", "", "", "" }, 0, 1000, 0.001f, 1000, false, false },
        { "Fire3", 0, { "joystick button 2", "", "", "" }, 0, 1000, 0.001f, 1000, false, false },
        { "Jump", 0, { "joystick button 3", "", "", "" }, 0, 1000, 0.001f, 1000, false, false },
    };
    // Fatal, because the loop indexes the axis list with i and would otherwise run past a shorter
    // list.
    ASSERT_EQ(m_Input->GetInputAxes().size(), 17u);
    for (size_t i = 0; i < 17; i++)
    {
        const Row& row = rows[i];
        const InputAxis& axis = Axis((int)i);
        SCOPED_TRACE(i);
        EXPECT_EQ(axis.GetName(), row.name);
        EXPECT_EQ(axis.GetType(), row.type);
        EXPECT_EQ(axis.GetPositiveButton(), StringToKey(row.keys[0]));
        EXPECT_EQ(axis.GetNegativeButton(), StringToKey(row.keys[1]));
        EXPECT_EQ(axis.GetAltPositiveButton(), StringToKey(row.keys[2]));
        EXPECT_EQ(axis.GetAltNegativeButton(), StringToKey(row.keys[3]));
        EXPECT_EQ(axis.GetAxis(), row.axis);
        // Joystick number 0 means the combined position of all joysticks, so any of them drives
        // these axes.
        EXPECT_EQ(axis.GetJoystickNumber(), 0);
        EXPECT_EQ(axis.GetGravity(), row.gravity);
        EXPECT_EQ(axis.GetDeadZone(), row.dead);
        EXPECT_EQ(axis.GetSensitivity(), row.sensitivity);
        EXPECT_EQ(axis.GetSnap(), row.snap);
        EXPECT_EQ(axis.GetInvert(), row.invert);
        EXPECT_TRUE(axis.GetDescriptiveName().empty());
    }
    // Emptying the list first shows that Reset rebuilds the defaults and does not merely leave
    // them alone.
    m_Input->GetInputAxes().clear();
    m_Input->Reset();
    EXPECT_EQ(m_Input->GetInputAxes().size(), 17u);
}

TEST_F(InputManagerTest, JoystickDeadZoneAndSensitivity)
{
    struct Case
    {
        float joystick;
        float value;
    };
    // The range outside the dead zone of 0.19 is stretched to 0..1: (0.595 - 0.19) / (1 - 0.19) =
    // 0.405 / 0.81 = 0.5. A magnitude below 0.19 gives 0, and 2.0 is clamped to 1. The sign is
    // kept.
    const Case cases[] = { { 0.1f, 0.0f }, { -0.18f, 0.0f }, { 0.595f, 0.5f }, { -0.595f, -0.5f }, { 2.0f, 1.0f }, { -7.0f, -1.0f }, { 1.0f, 1.0f } };
    for (const Case& c : cases)
    {
        // Joystick 3 is moved while the axes listen to joystick 0, so the value has to come
        // through the combined slot that ProcessInput fills.
        m_Input->SetJoystickPosition(3, 0, c.joystick);
        m_Input->SetJoystickPosition(3, 1, c.joystick);
        m_Input->ProcessInput();
        EXPECT_FLOAT_EQ(m_Input->GetAxis("Horizontal"), c.value) << c.joystick;
        EXPECT_FLOAT_EQ(m_Input->GetAxisRaw("Horizontal"), c.value) << c.joystick;
        // The default joystick "Vertical" is inverted.
        EXPECT_FLOAT_EQ(m_Input->GetAxis("Vertical"), -c.value) << c.joystick;
        // The stored position stays raw; the dead zone and the clamp apply only to the axis value.
        EXPECT_FLOAT_EQ(m_Input->GetJoystickPosition(0, 0), c.joystick);
    }
    // Sensitivity scales before the dead zone and the clamp.
    Axis(11).SetSensitivity(0.5f);
    // 1.19 * 0.5 = 0.595, which the dead zone turns into 0.5. Clamping first would give 1 * 0.5
    // and so a result of about 0.38.
    m_Input->SetJoystickPosition(3, 0, 1.19f);
    m_Input->ProcessInput();
    EXPECT_FLOAT_EQ(m_Input->GetAxis("Horizontal"), (0.595f - 0.19f) / 0.81f);
}

TEST_F(InputManagerTest, JoysticksCombineByLargestMagnitudeEarlierRowOnTies)
{
    m_Input->SetJoystickPosition(1, 4, 0.3f);
    m_Input->SetJoystickPosition(2, 4, -0.7f);
    // The same magnitude as joystick 2 with the opposite sign. The lower joystick number wins, so
    // the combined value keeps its minus.
    m_Input->SetJoystickPosition(5, 4, 0.7f);
    // The highest joystick and axis accepted; the reads below show that joystick 12 and axis 20
    // give 0.
    m_Input->SetJoystickPosition(11, 19, 0.25f);
    m_Input->ProcessInput();
    EXPECT_EQ(m_Input->GetJoystickPosition(0, 4), -0.7f);
    EXPECT_EQ(m_Input->GetJoystickPosition(0, 19), 0.25f);
    EXPECT_EQ(m_Input->GetJoystickPosition(12, 0), 0.0f);
    EXPECT_EQ(m_Input->GetJoystickPosition(-1, 0), 0.0f);
    EXPECT_EQ(m_Input->GetJoystickPosition(1, 20), 0.0f);
    // With both larger values gone, joystick 1 must show through again: each ProcessInput computes
    // the combined value afresh and keeps no old maximum.
    m_Input->SetJoystickPosition(2, 4, 0.0f);
    m_Input->SetJoystickPosition(5, 4, 0.0f);
    m_Input->ProcessInput();
    EXPECT_EQ(m_Input->GetJoystickPosition(0, 4), 0.3f);
}

TEST_F(InputManagerTest, KeyAxisRisesFallsAndStaysInRange)
{
    Hold("right", true);
    // One frame adds sensitivity * delta time = 3 * 0.02 = 0.06, while the raw value is at 1 at
    // once.
    EXPECT_FLOAT_EQ(FrameAxis("Horizontal"), 3.0f * kDeltaTime);
    EXPECT_EQ(m_Input->GetAxisRaw("Horizontal"), 1.0f);
    // At 0.06 a frame 17 frames reach the limit, so 30 more are ample. The value is clamped, which
    // allows the exact comparison.
    for (int i = 0; i < 30; i++)
        FrameAxis("Horizontal");
    EXPECT_EQ(m_Input->GetAxis("Horizontal"), 1.0f);

    Hold("right", false);
    // With no key held the value falls by gravity * delta time, here from 1 to 0.94. It must stop
    // at 0 and not swing to the other side.
    EXPECT_FLOAT_EQ(FrameAxis("Horizontal"), 1.0f - 3.0f * kDeltaTime);
    EXPECT_EQ(m_Input->GetAxisRaw("Horizontal"), 0.0f);
    for (int i = 0; i < 30; i++)
        FrameAxis("Horizontal");
    EXPECT_EQ(m_Input->GetAxis("Horizontal"), 0.0f);

    Hold("a", true);
    for (int i = 0; i < 40; i++)
        FrameAxis("Horizontal");
    EXPECT_EQ(m_Input->GetAxis("Horizontal"), -1.0f);
    EXPECT_EQ(m_Input->GetAxisRaw("Horizontal"), -1.0f);
}

TEST_F(InputManagerTest, SnapJumpsToZeroThenFallsTowardsTheNewDirection)
{
    // Setting the value directly saves running frames until the axis has risen.
    Axis(0).SetValue(0.5f);
    Hold("left", true);
    // With snap on, pressing against the current value drops it to exactly 0 in the first frame,
    // and movement to the new side starts in the next one.
    EXPECT_EQ(FrameAxis("Horizontal"), 0.0f);
    EXPECT_EQ(m_Input->GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_FLOAT_EQ(FrameAxis("Horizontal"), -3.0f * kDeltaTime);
}

TEST_F(InputManagerTest, WithoutSnapReversalMovesBySensitivityPlusGravity)
{
    Axis(0).SetSnap(false);
    Axis(0).SetValue(0.5f);
    Hold("left", true);
    float expected = 0.5f;
    for (int frame = 0; frame < 8; frame++)
    {
        // A reversal without snap takes both rates, 0.06 from sensitivity and 0.06 from gravity,
        // until the value crosses zero. The frames give 0.38, 0.26, 0.14 and 0.02, then -0.04;
        // from there on only the sensitivity acts.
        expected -= 3.0f * kDeltaTime;
        if (expected > 0.0f)
            expected -= 3.0f * kDeltaTime;
        EXPECT_FLOAT_EQ(FrameAxis("Horizontal"), expected) << frame;
    }
    // Makes sure the eight frames really cover both sides of zero; the last value is about -0.22.
    EXPECT_LT(expected, 0.0f);
}

TEST_F(InputManagerTest, BothDirectionsHeldKeepTheValue)
{
    Axis(0).SetValue(0.4f);
    Hold("right", true);
    Hold("left", true);
    // Opposite keys cancel out: the axis neither rises nor falls by gravity, although the raw
    // value is 0.
    EXPECT_FLOAT_EQ(FrameAxis("Horizontal"), 0.4f);
    EXPECT_EQ(m_Input->GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputManagerTest, LargestMagnitudeWinsAndTheFirstAxisOnTies)
{
    // Rows 0 and 11 share the name "Horizontal". ProcessInput is not called, as it would compute
    // both values anew.
    Axis(0).SetValue(0.3f);
    Axis(11).SetValue(-0.8f);
    EXPECT_FLOAT_EQ(m_Input->GetAxis("Horizontal"), -0.8f);
    // Equal magnitudes with opposite signs, so the result tells which row was taken.
    Axis(11).SetValue(-0.3f);
    EXPECT_FLOAT_EQ(m_Input->GetAxis("Horizontal"), 0.3f);
    // An unknown name reads as 0, and so does a known name in the wrong case.
    EXPECT_EQ(m_Input->GetAxis("Nothing"), 0.0f);
    EXPECT_EQ(m_Input->GetAxis("horizontal"), 0.0f);
}

TEST_F(InputManagerTest, MouseAxesScaleTheDeltaWithoutClamping)
{
    // The default sensitivity is 0.1, so a delta of 100 gives 10. Mouse axes are not limited to
    // -1..1 as key and joystick axes are.
    m_Input->SetMouseDelta(Vector3f(100.0f, -20.0f, 3.0f));
    m_Input->ProcessInput();
    EXPECT_FLOAT_EQ(m_Input->GetAxis("Mouse X"), 10.0f);
    EXPECT_FLOAT_EQ(m_Input->GetAxisRaw("Mouse X"), 10.0f);
    EXPECT_FLOAT_EQ(m_Input->GetAxis("Mouse Y"), -2.0f);
    EXPECT_FLOAT_EQ(m_Input->GetAxis("Mouse ScrollWheel"), 0.3f);
    m_Input->SetWindowMovement(Vector2f(5.0f, -7.0f));
    m_Input->ProcessInput();
    EXPECT_FLOAT_EQ(m_Input->GetAxis("Window Shake X"), 0.5f);
    EXPECT_FLOAT_EQ(m_Input->GetAxis("Window Shake Y"), -0.7f);

    // The delta belongs to one frame. Without clearing it, a mouse at rest would keep turning the
    // axis.
    m_Input->InputEndFrame();
    EXPECT_EQ(m_Input->GetMouseDelta(), Vector3f(0.0f, 0.0f, 0.0f));
    m_Input->ProcessInput();
    EXPECT_EQ(m_Input->GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputManagerTest, ButtonQueries)
{
    // The default mouse rows have no keys, so as buttons they read false, just as an unknown name
    // does.
    EXPECT_FALSE(m_Input->GetButton("Mouse X"));
    EXPECT_FALSE(m_Input->GetButtonDown("Mouse X"));
    EXPECT_FALSE(m_Input->GetButton("Unknown"));
    // Mouse button 0 is the alternative positive key of "Fire1".
    m_Input->SetKeyState(kMouseButtonKeyBase + 0, true);
    EXPECT_TRUE(m_Input->GetButton("Fire1"));
    EXPECT_TRUE(m_Input->GetButtonDown("Fire1"));
    EXPECT_FALSE(m_Input->GetButtonDown("Fire2"));
    m_Input->InputEndFrame();
    // This button belongs to the second "Fire2" row, so the query must go through all rows of that
    // name and not stop at the first.
    m_Input->SetKeyState(StringToKey("joystick button 1"), true);
    EXPECT_TRUE(m_Input->GetButtonDown("Fire2"));
    EXPECT_TRUE(m_Input->GetButton("Fire1"));
    // "Fire1" is still held, but its press was in the previous frame.
    EXPECT_FALSE(m_Input->GetButtonDown("Fire1"));
    // Down and up only look at key axes.
    Axis(6).SetPositiveButton(StringToKey("x"));
    m_Input->SetKeyState(StringToKey("x"), true);
    // The held query also honours a key set on a mouse row; the edge query does not.
    EXPECT_TRUE(m_Input->GetButton("Mouse X"));
    EXPECT_FALSE(m_Input->GetButtonDown("Mouse X"));
}

TEST_F(InputManagerTest, ResetInputAxesAndEndFrame)
{
    Hold("right", true);
    m_Input->SetJoystickPosition(1, 1, 0.9f);
    m_Input->SetMousePosition(Vector2f(10.0f, 20.0f));
    m_Input->SetMouseDelta(Vector3f(1.0f, 1.0f, 0.0f));
    m_Input->SetInputString("ab");
    // Processing and ending a frame separates what lasts from what does not: held keys, axis
    // values and the mouse position stay, while key edges and the typed text are cleared.
    m_Input->ProcessInput();
    m_Input->InputEndFrame();
    EXPECT_TRUE(m_Input->GetKey(StringToKey("right")));
    EXPECT_FALSE(m_Input->GetKeyDown(StringToKey("right")));
    EXPECT_TRUE(m_Input->GetInputString().empty());
    EXPECT_NE(m_Input->GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(m_Input->GetMousePosition(), Vector2f(10.0f, 20.0f));

    // Drops held keys, joystick positions and axis values together. The mouse position is kept,
    // since the pointer has not moved.
    m_Input->ResetInputAxes();
    EXPECT_FALSE(m_Input->GetAnyKey());
    EXPECT_EQ(m_Input->GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(m_Input->GetAxisRaw("Horizontal"), 0.0f);
    // Joystick axis 1 had been driving "Vertical".
    EXPECT_EQ(m_Input->GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(m_Input->GetJoystickPosition(1, 1), 0.0f);
    EXPECT_EQ(m_Input->GetMousePosition(), Vector2f(10.0f, 20.0f));

    m_Input->SetQuitRequested(true);
    EXPECT_TRUE(m_Input->GetQuitRequested());
    EXPECT_TRUE(m_Input->GetEatKeyPressOnTextFieldFocus());
    EXPECT_FALSE(m_Input->GetTextFieldInput());
}

TEST_F(InputManagerTest, AxesRoundTripWithKeysAsNames)
{
    // Keys are saved by name, so a code without one is written as an empty string and comes back
    // as 0.
    Axis(0).SetPositiveButton(37); // a code without a name
    Axis(1).SetGravity(7.5f);
    Axis(2).SetInvert(true);
    Axis(3).SetJoystickNumber(4);
    // The current value is state of the running game, not a setting; the loaded axis starts at 0.
    Axis(0).SetValue(0.9f);
    dynamic_array<UInt8> bytes = WriteField(*m_Input);

    InputManager* loaded = static_cast<InputManager*>(Object::CreateObjectByClassID(ClassID(InputManager), 0, kMemBaseObject, CreateAndRegister));
    // A list of another length shows that reading replaces the rows and their number.
    loaded->GetInputAxes().resize(3);
    ReadField(*loaded, bytes);
    ASSERT_EQ(loaded->GetInputAxes().size(), 17u);
    const InputManager::Axes& axes = loaded->GetInputAxes();
    EXPECT_EQ(axes[0].GetPositiveButton(), 0);
    EXPECT_EQ(axes[0].GetNegativeButton(), StringToKey("left"));
    EXPECT_EQ(axes[0].GetAltNegativeButton(), StringToKey("a"));
    EXPECT_EQ(axes[1].GetGravity(), 7.5f);
    EXPECT_TRUE(axes[2].GetInvert());
    EXPECT_EQ(axes[3].GetJoystickNumber(), 4);
    EXPECT_EQ(axes[12].GetAxis(), 1);
    EXPECT_EQ(axes[13].GetPositiveButton(), StringToKey("joystick button 0"));
    EXPECT_EQ(axes[0].GetValue(), 0.0f);
    DestroySingleObject(loaded);

    // Keys are stored as their names.
    const char kLeft[] = "left";
    // The range leaves out the terminating zero of the array, as only the four letters are
    // searched for.
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), kLeft, kLeft + 4), bytes.end());
}

TEST_F(InputManagerTest, AxisTypeTreeOrder)
{
    TypeTree tree;
    TypeTreeTransfer transfer(tree, 0, nullptr, 0);
    m_Input->TransferTypeTree(transfer);
    const TypeTree* axes = tree.FindDescendant("m_Axes");
    ASSERT_NE(axes, nullptr);
    EXPECT_EQ(axes->m_Type, "vector");
    // Comparing with the whole mask demands all of its bits, where a test for non-zero would
    // accept one of them.
    EXPECT_EQ(axes->m_MetaFlag & kSimpleEditorMask, (UInt32)kSimpleEditorMask);
    const TypeTree* data = tree.FindDescendant("m_Axes.Array.data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->m_Type, "InputAxis");
    EXPECT_EQ(data->m_Version, 3);
    // In serialized order, with the negative key before the positive one. The order and the types
    // are the data format; changing them would make stored data read wrongly.
    const char* names[] = { "m_Name", "descriptiveName", "descriptiveNegativeName", "negativeButton", "positiveButton",
                            "altNegativeButton", "altPositiveButton", "gravity", "dead", "sensitivity", "snap", "invert",
                            "type", "axis", "joyNum" };
    const char* types[] = { "string", "string", "string", "string", "string", "string", "string", "float", "float",
                            "float", "bool", "bool", "int", "int", "int" };
    // Fatal, because the loop uses one index into both 15-entry arrays.
    ASSERT_EQ(data->GetChildCount(), 15u);
    int index = 0;
    for (const TypeTree& child : *data)
    {
        EXPECT_EQ(child.m_Name, names[index]);
        EXPECT_EQ(child.m_Type, types[index]);
        index++;
    }
    // Two one-byte bools come before the int "type", so the second one carries the flag that
    // aligns what follows.
    EXPECT_NE(data->FindDescendant("invert")->m_MetaFlag & kAlignBytesFlag, 0u);
    EXPECT_NE(data->FindDescendant("type")->m_MetaFlag & kSimpleEditorMask, 0u);
}

TEST_F(InputManagerTest, CorruptedDataReadsWithoutHarm)
{
    dynamic_array<UInt8> original = WriteField(*m_Input);
    // A constant seed makes each run damage the same bytes, so a failure can be repeated.
    std::mt19937 random(7);
    // One object serves all rounds, so each read also has to cope with what the previous damaged
    // data left behind.
    InputManager* loaded = static_cast<InputManager*>(Object::CreateObjectByClassID(ClassID(InputManager), 0, kMemBaseObject, CreateAndRegister));
    for (int round = 0; round < 300; round++)
    {
        dynamic_array<UInt8> bytes = original;
        // One to eight bytes are overwritten, and about one round in four then cuts the data to a
        // random shorter length, possibly 0.
        int edits = 1 + (int)(random() % 8);
        for (int e = 0; e < edits; e++)
            bytes[random() % bytes.size()] = (UInt8)random();
        if (random() % 4 == 0)
            bytes.resize_initialized(random() % bytes.size());
        ReadField(*loaded, bytes);
        // The same steps as for real data: read, repair, then run a frame. The axis result is not
        // checked; the calls only have to return.
        loaded->CheckConsistency();
        loaded->ProcessInput();
        loaded->GetAxis("Horizontal");
        for (const InputAxis& axis : loaded->GetInputAxes())
        {
            // Whatever the bytes say, the key must be a valid index into the key table.
            EXPECT_GE(axis.GetPositiveButton(), 0);
            EXPECT_LT(axis.GetPositiveButton(), kKeyCount);
        }
    }
    DestroySingleObject(loaded);
}
