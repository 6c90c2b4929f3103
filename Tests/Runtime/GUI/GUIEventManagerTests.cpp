/*
 * Checks the order in which a GUI event manager calls scripts and windows, and what changes when
 * one of them takes the event. The recording behaviours and manager write their calls as text into
 * one shared list, so a test compares a whole walk with a single expectation. In those texts 8 is
 * the layout pass that runs before the event's own pass, 0 is mouse down, 1 mouse up, 4 key down
 * and 7 repaint. The fixture installs its manager as the global one, because the behaviours and
 * the touch input code reach it that way.
 */
#include <float.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlatformDependent/iPhonePlayer/Input/iPhoneInputImpl.h"
#include "Runtime/GUI/GUIEventManager.h"
#include "Runtime/GUI/GUISetup.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Screen/ScreenManager.h"
#include "Tests/Runtime/Mono/ScriptFrameTestSupport.h"

namespace
{
::testing::Environment* const s_Environment = ScriptTest::AddScriptFrameEnvironment(
    { { "GUITestScripts.dll", "Tests/Runtime/GUI/Managed", "GUIScripts" }, nullptr, nullptr, nullptr });

std::vector<std::string> s_Calls;

std::string Flags(bool a, bool b, bool c)
{
    return std::string(a ? "t" : "f") + (b ? "t" : "f") + (c ? "t" : "f");
}

// A script behaviour whose GUI call is recorded: "name type flags" (the flags begin-layout,
// end-layout, windows). It sets its GUI depth as a script's OnGUI does.
class RecordingBehaviour : public MonoBehaviour
{
public:
    RecordingBehaviour(MemLabelId label, ObjectCreationMode mode) : MonoBehaviour(label, mode) {}

    bool DoGUI(const void* inputEvent, bool a, bool b, bool c, int d) override
    {
        const InputEvent& event = *static_cast<const InputEvent*>(inputEvent);
        s_Calls.push_back(name + " " + std::to_string(event.type) + " " + Flags(a, b, c));
        positions.push_back(event.mousePosition);
        // Depth reaches the manager only from inside a call, so a script's first layout call is
        // what tells it where the script stands.
        GetGUIEventManager().SetDepth(depth);
        if (onGUI)
            onGUI(event);
        // True claims the event; the default -1 matches no event type and so claims nothing.
        return usesType == event.type;
    }

    std::string name;
    int depth = 0;
    int usesType = -1;
    std::function<void(const InputEvent&)> onGUI;
    std::vector<Vector2f> positions;
};

class RecordingManager : public GUIEventManager
{
protected:
    bool CallWindows(InputEvent& event) override
    {
        s_Calls.push_back("windows " + std::to_string(event.type));
        return windowsUse == event.type;
    }
    void BeginTabControlSearch() override { s_Calls.push_back("begin tab"); }
    void EndTabControlSearch(int direction) override { s_Calls.push_back("end tab " + std::to_string(direction)); }
    void ClearKeyboardControl() override { s_Calls.push_back("clear keyboard control"); }

public:
    int windowsUse = -1;
};

class LockedScreen : public ScreenManager
{
public:
    bool GetLockCursor() const override { return true; }
};

InputEvent MakeEvent(int type, float x = 0.0f, float y = 0.0f)
{
    InputEvent event;
    event.type = type;
    event.mousePosition = Vector2f(x, y);
    return event;
}

class GUIEventManagerTest : public ScriptFrameTest
{
protected:
    void SetUp() override
    {
        ScriptFrameTest::SetUp();
        s_Calls.clear();
        m_Previous = ReplaceGUIEventManager(&m_Manager);
    }

    void TearDown() override
    {
        // Ids are kept rather than pointers because some tests destroy a behaviour themselves. The
        // behaviours go while m_Manager is still the global manager, since it is the one they are
        // registered with.
        for (SInt32 id : m_Made)
            DestroySingleObject(InstanceIDToObject(id));
        ReplaceGUIEventManager(m_Previous);
        ScriptFrameTest::TearDown();
    }

    RecordingBehaviour* Add(const std::string& name, int depth, bool useLayout = true)
    {
        RecordingBehaviour* behaviour = new (kMemBaseObject, __FILE__, __LINE__) RecordingBehaviour(kMemBaseObject, CreateAndRegister);
        Object::AllocateNewInstanceID(behaviour);
        behaviour->name = name;
        behaviour->depth = depth;
        behaviour->SetUseGUILayout(useLayout);
        m_Manager.AddGUIBehaviour(behaviour->GetGUINode());
        m_Made.push_back(behaviour->GetInstanceID());
        return behaviour;
    }

    void Dispatch(const InputEvent& event)
    {
        m_Manager.QueueEvent(event);
        m_Manager.ProcessQueuedEvents();
    }

    RecordingManager m_Manager;
    GUIEventManager* m_Previous = nullptr;
    std::vector<SInt32> m_Made;
};

typedef std::vector<std::string> Calls;
} // namespace

// The third flag marks the last script in depth order, B here. In the input pass the windows come
// directly before that script, after A. The repaint starts with the windows and then goes from
// back to front, so A is drawn over B.
TEST_F(GUIEventManagerTest, InputGoesFrontToBackWithTheWindowsBeforeTheFirstDeeperScript)
{
    Add("A", 0);
    Add("B", 1);
    Dispatch(MakeEvent(InputEvent::kMouseDown, 3, 4));
    // Nobody took the mouse down, hence the clearing at the end. The extra parentheses keep the
    // commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((Calls { "windows 8", "A 8 ttf", "B 8 ttt", "A 0 ttf", "windows 0", "B 0 ttt", "clear keyboard control" }), s_Calls);

    s_Calls.clear();
    m_Manager.Repaint();
    EXPECT_EQ((Calls { "windows 8", "A 8 ttf", "B 8 ttt", "windows 7", "B 7 ttt", "A 7 ttf" }), s_Calls);
}

TEST_F(GUIEventManagerTest, EqualDepthsKeepRegistrationOrderForInputAndReverseItForRepaint)
{
    Add("A", 0);
    Add("B", 0);
    Dispatch(MakeEvent(InputEvent::kKeyDown));
    // An untaken key down, unlike an untaken mouse down, leaves the keyboard control alone.
    EXPECT_EQ((Calls { "windows 8", "A 8 ttf", "B 8 ttt", "A 4 ttf", "windows 4", "B 4 ttt" }), s_Calls);
    s_Calls.clear();
    m_Manager.Repaint();
    EXPECT_EQ((Calls { "windows 8", "A 8 ttf", "B 8 ttt", "windows 7", "B 7 ttt", "A 7 ttf" }), s_Calls);
}

TEST_F(GUIEventManagerTest, ScriptsWithoutLayoutComeFirstAndCannotStopTheDispatch)
{
    Add("A", 0);
    RecordingBehaviour* plain = Add("P", 5, false);
    // P claims the mouse up, yet the windows and A are still called. P gets no layout pass and no
    // flags, and its depth of 5 doesn't move it behind A.
    plain->usesType = InputEvent::kMouseUp;
    Dispatch(MakeEvent(InputEvent::kMouseUp));
    EXPECT_EQ((Calls { "P 1 fff", "windows 8", "A 8 ttt", "windows 1", "A 1 ttt" }), s_Calls);
    s_Calls.clear();
    m_Manager.Repaint();
    EXPECT_EQ((Calls { "P 7 fff", "windows 8", "A 8 ttt", "windows 7", "A 7 ttt" }), s_Calls);
}

// A text field drawn by a script without layout takes the click that focuses it; a layout script
// beside it that takes nothing must not drop that focus, and a click nobody takes still does.
TEST_F(GUIEventManagerTest, AClickTakenByAScriptWithoutLayoutKeepsTheKeyboardControl)
{
    Add("A", 0);
    RecordingBehaviour* plain = Add("P", 5, false);
    plain->usesType = InputEvent::kMouseDown;
    Dispatch(MakeEvent(InputEvent::kMouseDown));
    EXPECT_EQ((Calls { "P 0 fff", "windows 8", "A 8 ttt", "windows 0", "A 0 ttt" }), s_Calls);

    s_Calls.clear();
    plain->usesType = -1;
    Dispatch(MakeEvent(InputEvent::kMouseDown));
    EXPECT_EQ((Calls { "P 0 fff", "windows 8", "A 8 ttt", "windows 0", "A 0 ttt", "clear keyboard control" }), s_Calls);
}

TEST_F(GUIEventManagerTest, AUsedEventStopsTheWalkAndKeepsTheKeyboardControl)
{
    RecordingBehaviour* a = Add("A", 0);
    Add("B", 1);
    // A claims mouse down only, so the layout pass still reaches both scripts; the input walk then
    // ends at A, before the windows and B.
    a->usesType = InputEvent::kMouseDown;
    Dispatch(MakeEvent(InputEvent::kMouseDown));
    EXPECT_EQ((Calls { "windows 8", "A 8 ttf", "B 8 ttt", "A 0 ttf" }), s_Calls);
    EXPECT_TRUE(m_Manager.GetMouseUsed());

    // Windows that use the event stop it before the scripts behind them.
    s_Calls.clear();
    m_Manager.windowsUse = InputEvent::kMouseUp;
    a->usesType = -1;
    Dispatch(MakeEvent(InputEvent::kMouseUp));
    EXPECT_EQ((Calls { "windows 8", "A 8 ttf", "B 8 ttt", "A 1 ttf", "windows 1" }), s_Calls);
}

TEST_F(GUIEventManagerTest, TabAndItsTwinSearchForTheNextControlInTheShiftedDirection)
{
    Add("A", 0);
    struct Case { uint16_t character; int modifiers; const char* end; };
    // The direction comes from the shift modifier alone: character 25 without shift still searches
    // forward, the same as 9.
    const Case cases[] = { { 9, InputEvent::kShift, "end tab -1" }, { 9, 0, "end tab 1" }, { 25, InputEvent::kShift, "end tab -1" }, { 25, 0, "end tab 1" } };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.character);
        s_Calls.clear();
        InputEvent key = MakeEvent(InputEvent::kKeyDown);
        key.character = c.character;
        key.modifiers = c.modifiers;
        Dispatch(key);
        // The search opens before the layout pass and closes after the last script, so it spans
        // both passes.
        EXPECT_EQ((Calls { "begin tab", "windows 8", "A 8 ttt", "windows 4", "A 4 ttt", c.end }), s_Calls);
    }
    // Used: the search is not ended.
    s_Calls.clear();
    m_Manager.windowsUse = InputEvent::kKeyDown;
    InputEvent key = MakeEvent(InputEvent::kKeyDown);
    key.character = 9;
    Dispatch(key);
    EXPECT_EQ((Calls { "begin tab", "windows 8", "A 8 ttt", "windows 4" }), s_Calls);
}

TEST_F(GUIEventManagerTest, AMouseMoveOnlyMovesTheNextRepaint)
{
    RecordingBehaviour* a = Add("A", 0);
    // A move isn't queued, so processing the queue calls nobody; its position is kept for the next
    // repaint to use.
    m_Manager.QueueEvent(MakeEvent(InputEvent::kMouseMove, 7, 8));
    EXPECT_EQ(0u, m_Manager.GetQueuedEventCount());
    m_Manager.ProcessQueuedEvents();
    EXPECT_TRUE(s_Calls.empty());
    m_Manager.Repaint();
    ASSERT_FALSE(a->positions.empty());
    EXPECT_EQ(7.0f, a->positions.back().x);
    EXPECT_EQ(8.0f, a->positions.back().y);
    // Ignore is dropped entirely.
    m_Manager.QueueEvent(MakeEvent(InputEvent::kIgnore, 1, 1));
    EXPECT_EQ(0u, m_Manager.GetQueuedEventCount());
    EXPECT_EQ(7.0f, m_Manager.GetLastEvent().mousePosition.x);
}

TEST_F(GUIEventManagerTest, ALockedCursorReadsFarOutside)
{
    RecordingBehaviour* a = Add("A", 0);
    LockedScreen locked;
    ScreenManager* previous = ReplaceScreenManager(&locked);
    InputEvent down = MakeEvent(InputEvent::kMouseDown, 50, 60);
    // Dispatched directly rather than through the queue, so the test can see what the manager
    // writes into the caller's event.
    m_Manager.DispatchEvent(down, true);
    // Put back before the first ASSERT, which on failure would leave the test with a destroyed
    // local screen still installed.
    ReplaceScreenManager(previous);
    ASSERT_EQ(2u, a->positions.size());
    for (const Vector2f& p : a->positions)
    {
        EXPECT_EQ(-10000.0f, p.x);
        EXPECT_EQ(-10000.0f, p.y);
    }
    EXPECT_EQ(-10000.0f, down.mousePosition.x);
    EXPECT_EQ(InputEvent::kMouseDown, down.type);
}

TEST_F(GUIEventManagerTest, WithNoBehaviourADispatchOnlyClearsMouseUsed)
{
    InputEvent down = MakeEvent(InputEvent::kMouseDown);
    m_Manager.DispatchEvent(down, true);
    // Not even the windows are called, and the untaken click clears no keyboard control either.
    EXPECT_TRUE(s_Calls.empty());
    EXPECT_FALSE(m_Manager.GetMouseUsed());
}

TEST_F(GUIEventManagerTest, ABehaviourDestroyedByAnotherIsNeverCalledAgain)
{
    RecordingBehaviour* a = Add("A", 0);
    RecordingBehaviour* b = Add("B", 1);
    const SInt32 bID = b->GetInstanceID();
    // The hook runs in each call of A, so it looks B up by id every time; a captured pointer would
    // dangle after the first.
    a->onGUI = [bID](const InputEvent&) {
        if (Object* victim = InstanceIDToObject(bID))
            DestroySingleObject(victim);
    };
    Dispatch(MakeEvent(InputEvent::kMouseDown));
    // B is gone before its layout call: the last layout call has no windows flag; A alone is then
    // the last entry, the windows come before it.
    EXPECT_EQ((Calls { "windows 8", "A 8 ttf", "windows 0", "A 0 ttt", "clear keyboard control" }), s_Calls);
    s_Calls.clear();
    m_Manager.Repaint();
    EXPECT_EQ((Calls { "windows 8", "A 8 ttt", "windows 7", "A 7 ttt" }), s_Calls);
}

TEST_F(GUIEventManagerTest, ABehaviourDestroyedBetweenThePassesIsSkipped)
{
    RecordingBehaviour* a = Add("A", 0);
    RecordingBehaviour* b = Add("B", 1);
    const SInt32 bID = b->GetInstanceID();
    a->onGUI = [bID](const InputEvent& event) {
        if (event.type == InputEvent::kMouseDown)
            if (Object* victim = InstanceIDToObject(bID))
                DestroySingleObject(victim);
    };
    Dispatch(MakeEvent(InputEvent::kMouseDown));
    // B had its layout call and was still the last script when A's mouse down began, so A keeps
    // its ttf and the windows their place; only B's own call is missing.
    EXPECT_EQ((Calls { "windows 8", "A 8 ttf", "B 8 ttt", "A 0 ttf", "windows 0", "clear keyboard control" }), s_Calls);
}

TEST_F(GUIEventManagerTest, AButtonOutsideTheSetIsDispatchedWithoutItsBit)
{
    Add("A", 0);
    InputEvent down = MakeEvent(InputEvent::kMouseDown);
    // The set has 32 bits, so only buttons 0 to 31 have one. Shifting by 40 or -3 is undefined in
    // C++, so such a button must leave the set alone, while the event itself still reaches the
    // scripts.
    down.button = 40;
    Dispatch(down);
    EXPECT_EQ(0u, m_Manager.GetMouseButtonsDown());
    EXPECT_EQ((Calls { "windows 8", "A 8 ttt", "windows 0", "A 0 ttt", "clear keyboard control" }), s_Calls);
    down.button = -3;
    Dispatch(down);
    EXPECT_FALSE(m_Manager.AnyMouseButtonDown());
    down.button = 31;
    m_Manager.QueueEvent(down);
    // The bit changes on queuing, before any dispatch: button 31 is the top bit, 0x80000000.
    EXPECT_EQ(0x80000000u, m_Manager.GetMouseButtonsDown());
    InputEvent up = MakeEvent(InputEvent::kMouseUp);
    up.button = 31;
    m_Manager.QueueEvent(up);
    EXPECT_EQ(0u, m_Manager.GetMouseButtonsDown());
}

TEST_F(GUIEventManagerTest, TheKeyboardScriptMovesToTheFrontMostScriptWhenItsOwnerLeaves)
{
    RecordingBehaviour* a = Add("A", 3);
    RecordingBehaviour* b = Add("B", 1);
    m_Manager.SetKeyboardScriptInstanceID(a->GetInstanceID());
    // A keeps the keyboard although B, at depth 1, is in front of it.
    Dispatch(MakeEvent(InputEvent::kKeyUp));
    EXPECT_EQ(a->GetInstanceID(), m_Manager.GetKeyboardScriptInstanceID());
    // An id that belongs to neither script, as if its owner had gone. The manager falls back to
    // the lowest depth, B at 1 before A at 3.
    m_Manager.SetKeyboardScriptInstanceID(12345678);
    Dispatch(MakeEvent(InputEvent::kKeyUp));
    EXPECT_EQ(b->GetInstanceID(), m_Manager.GetKeyboardScriptInstanceID());
}

TEST_F(GUIEventManagerTest, MouseUsedIsSetOnlyDuringTheRepaintPass)
{
    RecordingBehaviour* a = Add("A", 0);
    m_Manager.SetMouseUsed(true);
    EXPECT_FALSE(m_Manager.GetMouseUsed());
    bool focus = false;
    a->onGUI = [this, &focus](const InputEvent& event) {
        // The layout call passes false and the repaint call true. The focus is overwritten by each
        // call too, so the checks below see the repaint's values.
        m_Manager.SetMouseUsed(event.type == InputEvent::kRepaint);
        focus = m_Manager.CurrentScriptHasKeyboardFocus();
    };
    m_Manager.Repaint();
    EXPECT_TRUE(m_Manager.GetMouseUsed());
    EXPECT_TRUE(focus);
}

TEST_F(GUIEventManagerTest, ATapFromThePlatformLayerIsDispatchedThreeTimesInOrder)
{
    RecordingBehaviour* a = Add("A", 0);
    Add("B", 0);
    // What the platform layer hands over for a tap: down, up, then an up far outside.
    const TouchMouseEvent tap[] = { { 0, Vector2f(10, 20), 0, 1.0f, 1 }, { 1, Vector2f(10, 20), 0, 1.0f, 1 }, { 1, Vector2f(FLT_MAX, FLT_MAX), 0, 0.0f, 0 } };
    for (const TouchMouseEvent& e : tap)
        QueueTouchMouseEvent(e);
    // The two ups aren't merged, and the button set already shows the state after the last one,
    // before any script has run.
    EXPECT_EQ(3u, m_Manager.GetQueuedEventCount());
    EXPECT_FALSE(m_Manager.AnyMouseButtonDown());
    m_Manager.ProcessQueuedEvents();
    // Layout calls are recognised by the 8 at index 2, which works only for one-letter names such
    // as A and B; window and clearing entries go by their prefix.
    Calls inputCalls;
    for (const std::string& call : s_Calls)
        if (call.compare(2, 1, "8") != 0 && call.compare(0, 7, "windows") != 0 && call.compare(0, 5, "clear") != 0)
            inputCalls.push_back(call);
    EXPECT_EQ((Calls { "A 0 ttf", "B 0 ttt", "A 1 ttf", "B 1 ttt", "A 1 ttf", "B 1 ttt" }), inputCalls);
    // Three events, each with a layout and an input call, give six positions. Index 5 belongs to
    // the last up, whose FLT_MAX has to arrive unchanged.
    ASSERT_EQ(6u, a->positions.size());
    EXPECT_EQ(FLT_MAX, a->positions[5].x);
}
