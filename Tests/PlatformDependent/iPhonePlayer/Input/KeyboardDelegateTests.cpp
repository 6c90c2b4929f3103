/*
 * Drives the on-screen keyboard from script-style calls through to the UIKit views it puts on the
 * GL view. A test opens a keyboard record, posts typing, editing keys or Done, runs the main loop,
 * then reads the result back from the record, the toolbar or a log of view events. Posted input
 * takes effect in order when the loop runs, so reads that depend on it come after a Deliver(). The
 * keyboard delegate is shared by the tests, and the fixture therefore replaces it around each one.
 */
#include "PlatformDependent/iPhonePlayer/Input/KeyboardDelegate.h"

#include <algorithm>
#include <string>

#include "Platform/UIKit/UITextInput.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/PlatformDependent/iPhonePlayer/Input/InputTestSupport.h"

using namespace inputtest;

namespace
{
// Owns the records its tests open, and finds the keyboard's views by searching the GL view, so a
// check sees what is really attached at that moment.
class KeyboardTest : public InputLayerTest
{
protected:
    void SetUp() override
    {
        // The base goes first because it creates the window and GL view and installs the entry
        // points that createKeyboardDelegate is called through.
        InputLayerTest::SetUp();
        // Drops a delegate left from earlier, so the one created next starts without another
        // test's keyboard.
        DestroyKeyboardDelegateForTests();
        GetPlayerEntryPoints().createKeyboardDelegate();
        // Events logged during setup would otherwise shift or satisfy the order checks made on the
        // record.
        ClearKeyboardRecord();
    }
    void TearDown() override
    {
        // Records go while the delegate still exists, and the delegate goes before the base
        // releases the GL view and resets UIKit.
        for (TouchScreenKeyboardData* data : m_Keyboards)
            DestroyTouchScreenKeyboard(data);
        DestroyKeyboardDelegateForTests();
        InputLayerTest::TearDown();
    }
    // The record is kept for TearDown, which destroys it; a test must not destroy the returned
    // pointer itself. Deliver() runs the posted work before returning, so callers can check the
    // views at once.
    TouchScreenKeyboardData* Open(const std::string& text, int type, bool multiline = false, bool secure = false)
    {
        m_Keyboards.push_back(CreateTouchScreenKeyboard(text, "name", type, true, multiline, secure, false));
        Deliver();
        return m_Keyboards.back();
    }
    // The toolbar on the GL view, or null.
    UIToolbar* Toolbar() const
    {
        // The pointer is borrowed from the view's subview list. Fetch it again after anything that
        // may close the keyboard, since closing takes the toolbar off the GL view.
        for (const std::shared_ptr<UIView>& view : m_View->subviews())
            if (UIToolbar* toolbar = dynamic_cast<UIToolbar*>(view.get()))
                return toolbar;
        return nullptr;
    }
    // Looks for a single-line field among the toolbar's item views. With no toolbar the loop runs
    // over an empty list and the result is null.
    UITextField* Field() const
    {
        UIToolbar* toolbar = Toolbar();
        for (const UIBarButtonItem& item : toolbar ? toolbar->items() : std::vector<UIBarButtonItem>())
            if (UITextField* field = dynamic_cast<UITextField*>(item.customView.get()))
                return field;
        return nullptr;
    }
    // A missing entry gives record.size(), which is greater than every real index. An order check
    // thus needs its later entry proved present, or a missing one would pass as "last".
    static size_t IndexOf(const std::vector<std::string>& record, const std::string& entry)
    {
        return size_t(std::find(record.begin(), record.end(), entry) - record.begin());
    }

    std::vector<TouchScreenKeyboardData*> m_Keyboards;
};

TEST_F(KeyboardTest, ShownKeyboardReportsItsAreaAndTheToolbarSitsAboveIt)
{
    TouchScreenKeyboardData* keyboard = Open("abc", 0);
    EXPECT_TRUE(GetTouchScreenKeyboardActive(keyboard));
    EXPECT_FALSE(GetTouchScreenKeyboardDone(keyboard));
    EXPECT_TRUE(IsTouchScreenKeyboardVisible());
    // The stand-in's keyboard: 216 points at the bottom of the 320 x 480 window.
    EXPECT_EQ(Rectf(0, 264, 320, 216), GetTouchScreenKeyboardArea());
    ASSERT_NE(nullptr, Toolbar());
    EXPECT_FALSE(Toolbar()->isHidden());
    const CGRect frame = Toolbar()->frame();
    EXPECT_EQ(0, frame.origin.x);
    EXPECT_EQ(264 - 48, frame.origin.y);
    EXPECT_EQ(320, frame.size.width);
    EXPECT_EQ(48, frame.size.height);
    ASSERT_NE(nullptr, Field());
    // The field leaves 86 points of the toolbar's width free: 320 - 86 = 234.
    EXPECT_EQ(320 - 86, Field()->frame().size.width);
    EXPECT_EQ("abc", Field()->text());
    EXPECT_EQ("name", Field()->placeholder());
    EXPECT_EQ(Field(), CurrentFirstResponder());
}

TEST_F(KeyboardTest, SecondKeyboardClosesTheFirstBeforeItOpens)
{
    Open("first", 0);
    // Leaves only the events of the switch, so the resign found below belongs to the first
    // keyboard closing.
    ClearKeyboardRecord();
    Open("second", 1, true);
    const std::vector<std::string> record = KeyboardRecord();
    const size_t resign = IndexOf(record, "text field: resign first responder");
    const size_t removed = IndexOf(record, "toolbar: removed");
    const size_t become = IndexOf(record, "text view: become first responder");
    // Once this index is known to be real, each "less than become" check also proves that its own
    // entry exists.
    ASSERT_LT(become, record.size());
    EXPECT_LT(resign, become);
    EXPECT_LT(removed, become);
    EXPECT_LT(IndexOf(record, "text view: added"), become);
    EXPECT_TRUE(IsTouchScreenKeyboardVisible());
    EXPECT_EQ("second", GetTouchScreenKeyboardText(m_Keyboards.back()));
}

// One row of settings with the expected outcome. The returnKey of a multiline row is never
// compared, because such a keyboard has no single-line field.
struct ToolbarCase
{
    int type;
    bool multiline;
    bool hideInput;
    bool toolbarHidden;
    int returnKey;
};

class KeyboardToolbarTest : public KeyboardTest, public ::testing::WithParamInterface<ToolbarCase>
{
};

TEST_P(KeyboardToolbarTest, HideInputHidesTheToolbarOnlyWhereTheKeyboardHasAReturnKey)
{
    const ToolbarCase& c = GetParam();
    // Set before opening, so that the keyboard is laid out with the setting already in force.
    SetTouchScreenKeyboardHideInput(c.hideInput);
    Open("", c.type, c.multiline);
    ASSERT_NE(nullptr, Toolbar());
    EXPECT_EQ(c.toolbarHidden, Toolbar()->isHidden());
    if (!c.multiline)
    {
        ASSERT_NE(nullptr, Field());
        EXPECT_EQ(c.returnKey, int(Field()->returnKeyType()));
    }
}

// Hiding needs three things together: hideInput, a single line and a type with a return key. Types
// 4 and 5 keep the toolbar despite hideInput, type 0 keeps it when multiline, and 42 behaves like
// 0 and 7.
INSTANTIATE_TEST_SUITE_P(Types, KeyboardToolbarTest,
                         ::testing::Values(ToolbarCase{4, false, true, false, 0}, ToolbarCase{0, false, true, true, 9},
                                           ToolbarCase{7, false, true, true, 9}, ToolbarCase{5, false, true, false, 0},
                                           ToolbarCase{0, false, false, false, 0}, ToolbarCase{0, true, true, false, 0},
                                           ToolbarCase{42, false, true, true, 9}));

// Text is committed by Done without a further call from the script, and the area falls back to an
// empty rectangle once the keyboard is gone.
TEST_F(KeyboardTest, DoneCommitsTheTypedTextAndClearsTheArea)
{
    TouchScreenKeyboardData* keyboard = Open("", 0);
    PostKeyboardText("hello");
    Deliver();
    PostToolbarDone();
    Deliver();
    EXPECT_TRUE(GetTouchScreenKeyboardDone(keyboard));
    EXPECT_FALSE(GetTouchScreenKeyboardActive(keyboard));
    EXPECT_FALSE(IsTouchScreenKeyboardVisible());
    EXPECT_EQ(Rectf(), GetTouchScreenKeyboardArea());
    EXPECT_EQ(nullptr, Toolbar());
    EXPECT_EQ("hello", GetTouchScreenKeyboardText(keyboard));
}

TEST_F(KeyboardTest, ReturnKeyCommitsAMultilineTextInItsView)
{
    SetTouchScreenKeyboardHideInput(true);
    TouchScreenKeyboardData* single = Open("one", 0);
    // Text and return are posted together and handled in that order, so the return commits "one
    // two" and not "one".
    PostKeyboardText(" two");
    PostKeyboardReturn();
    Deliver();
    EXPECT_TRUE(GetTouchScreenKeyboardDone(single));
    EXPECT_EQ("one two", GetTouchScreenKeyboardText(single));

    // In a text view the return key is a new line; Done commits.
    TouchScreenKeyboardData* multi = Open("lines", 0, true);
    // The typed newline and the return key each add one, which is why the committed text ends in
    // "\n".
    PostKeyboardText("\nmore");
    PostKeyboardReturn();
    Deliver();
    EXPECT_FALSE(GetTouchScreenKeyboardDone(multi));
    PostToolbarDone();
    Deliver();
    EXPECT_TRUE(GetTouchScreenKeyboardDone(multi));
    EXPECT_EQ("lines\nmore\n", GetTouchScreenKeyboardText(multi));
    // The text view is a direct child of the GL view, not a toolbar item, so its removal is
    // checked separately.
    for (const std::shared_ptr<UIView>& view : m_View->subviews())
        EXPECT_EQ(nullptr, dynamic_cast<UITextView*>(view.get()));
}

// The caret counts UTF-16 units while the keys act on whole characters. Typing the emoji at 1
// moves the caret to 3, and a single Left brings it back to 1, never between its two units.
TEST_F(KeyboardTest, EditingKeysDeleteAndMoveTheCaretByCharacters)
{
    // "é" is two bytes and one character; "😀" four bytes and two UTF-16 units.
    TouchScreenKeyboardData* keyboard = Open("h\xc3\xa9llo", 0);
    EXPECT_EQ(5, GetTouchScreenKeyboardCaret(keyboard));
    // Steps build on each other, so text and caret carry over. In the sixth, after Home the caret
    // is at 0, where DeleteBackward and Left change nothing; in the last, Right does nothing at
    // the end.
    struct Step
    {
        std::vector<UITextEditingKey> keys;
        std::string typed, text;
        int caret;
    } steps[] = {
        {{UITextEditingKeyDeleteBackward}, "", "h\xc3\xa9ll", 4},
        {{UITextEditingKeyLeft, UITextEditingKeyLeft, UITextEditingKeyLeft}, "", "h\xc3\xa9ll", 1},
        {{UITextEditingKeyDeleteForward}, "", "hll", 1},
        {{}, "\xf0\x9f\x98\x80", "h\xf0\x9f\x98\x80ll", 3},
        {{UITextEditingKeyLeft, UITextEditingKeyDeleteForward}, "", "hll", 1},
        {{UITextEditingKeyHome, UITextEditingKeyDeleteBackward, UITextEditingKeyLeft}, "a", "ahll", 1},
        {{UITextEditingKeyEnd, UITextEditingKeyRight}, "!", "ahll!", 5},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.text);
        for (UITextEditingKey key : step.keys)
            PostKeyboardEditingKey(key);
        if (!step.typed.empty())
            PostKeyboardText(step.typed);
        Deliver();
        EXPECT_EQ(step.text, GetTouchScreenKeyboardText(keyboard));
        EXPECT_EQ(step.caret, GetTouchScreenKeyboardCaret(keyboard));
    }
}

// An empty text is a valid result: after "ab", "a" and "", Done commits "" and does not bring back
// the opening text.
TEST_F(KeyboardTest, EveryCharacterCanBeDeletedAndTheEmptyTextIsCommitted)
{
    TouchScreenKeyboardData* keyboard = Open("ab", 0);
    for (const char* text : { "a", "" })
    {
        PostKeyboardEditingKey(UITextEditingKeyDeleteBackward);
        Deliver();
        EXPECT_EQ(text, GetTouchScreenKeyboardText(keyboard));
    }
    EXPECT_EQ(0, GetTouchScreenKeyboardCaret(keyboard));
    PostToolbarDone();
    Deliver();
    EXPECT_TRUE(GetTouchScreenKeyboardDone(keyboard));
    EXPECT_EQ("", GetTouchScreenKeyboardText(keyboard));
}

TEST_F(KeyboardTest, UpAndDownKeepTheColumnInATextView)
{
    TouchScreenKeyboardData* keyboard = Open("first\nab\nthird", 0, true);
    const UITextEditingKey up = UITextEditingKeyUp, down = UITextEditingKeyDown;
    // Lines start at 0, 6 and 9. From 11, column 2, Up gives 6 + 2 = 8, then 2. With no line
    // above, Up goes to 0, so the column becomes 0 and Down gives 6, then 9. With no line below,
    // Down goes to the end, 14, and Home returns to the line's start, 9.
    struct Step
    {
        UITextEditingKey key;
        int caret;
    } steps[] = {{up, 8}, {up, 2}, {up, 0}, {down, 6}, {down, 9}, {down, 14}, {UITextEditingKeyHome, 9}};
    PostKeyboardEditingKey(UITextEditingKeyLeft);
    PostKeyboardEditingKey(UITextEditingKeyLeft);
    PostKeyboardEditingKey(UITextEditingKeyLeft);
    Deliver();
    ASSERT_EQ(11, GetTouchScreenKeyboardCaret(keyboard));
    for (const Step& step : steps)
    {
        PostKeyboardEditingKey(step.key);
        Deliver();
        EXPECT_EQ(step.caret, GetTouchScreenKeyboardCaret(keyboard));
    }
    EXPECT_EQ("first\nab\nthird", GetTouchScreenKeyboardText(keyboard));
}

// Covers the three ways text gets in: at opening, set by script and typed. The record itself still
// returns the full text.
TEST_F(KeyboardTest, SecureTextIsNeverRecorded)
{
    TouchScreenKeyboardData* keyboard = Open("hunter2", 0, false, true);
    SetTouchScreenKeyboardText(keyboard, "s3cret");
    PostKeyboardText("xyz");
    PostToolbarDone();
    Deliver();
    EXPECT_EQ("s3cretxyz", GetTouchScreenKeyboardText(keyboard));
    for (const std::string& entry : KeyboardRecord())
    {
        EXPECT_EQ(std::string::npos, entry.find("hunter2")) << entry;
        EXPECT_EQ(std::string::npos, entry.find("s3cret")) << entry;
        EXPECT_EQ(std::string::npos, entry.find("xyz")) << entry;
    }
    // Proves that a text change was logged in masked form, so the loop above did not pass merely
    // because nothing was recorded.
    EXPECT_LT(IndexOf(KeyboardRecord(), "text field: text (secure)"), KeyboardRecord().size());
}

TEST_F(KeyboardTest, LevelLoadAndSetActiveCloseAndReopen)
{
    TouchScreenKeyboardData* keyboard = Open("kept", 4);
    // Closing takes effect within the call; the checks that follow run without a Deliver().
    // Reopening is given one.
    CloseKeyboardIfOpen();
    EXPECT_TRUE(GetTouchScreenKeyboardDone(keyboard));
    EXPECT_EQ(nullptr, Toolbar());
    EXPECT_EQ(nullptr, CurrentFirstResponder());
    SetTouchScreenKeyboardActive(keyboard, true);
    Deliver();
    EXPECT_TRUE(GetTouchScreenKeyboardActive(keyboard));
    ASSERT_NE(nullptr, Field());
    // The same record can be shown again, and it brings its text along.
    EXPECT_EQ("kept", Field()->text());
    SetTouchScreenKeyboardActive(keyboard, false);
    EXPECT_TRUE(GetTouchScreenKeyboardDone(keyboard));
    EXPECT_FALSE(IsTouchScreenKeyboardVisible());
}

// The window's keyboard stand-in draws nothing, so a click meant for the game can land on its
// toolbar, which passes it on to the GL view; when that press makes the game close the keyboard,
// the toolbar leaves the GL view under the finger.
TEST_F(KeyboardTest, APressOnTheToolbarThatClosesTheKeyboardEndsForTheGame)
{
    LogRecorder log;
    TouchScreenKeyboardData* keyboard = Open("", 0);
    ASSERT_NE(nullptr, Toolbar());
    // Runs one frame before the press, so that the next Frame() reports the touch as newly begun.
    Frame();
    // Right of the text field, on the toolbar (216 to 264 points down the window).
    Send({Finger(1, UITouchPhaseBegan, 300, 240)}, 1.0);
    std::vector<Touch> pressed = Frame();
    ASSERT_EQ(1u, pressed.size());
    EXPECT_EQ(0, pressed[0].phase);
    EXPECT_TRUE(m_Input->GetKey(kMouseButtonKeyBase));
    // Ends the frame of the press, so the button's release is seen as a change in a later frame.
    m_Input->InputEndFrame();

    SetTouchScreenKeyboardActive(keyboard, false);
    Deliver();
    EXPECT_EQ(nullptr, Toolbar());
    // The touch is reported once more, as cancelled (4), and is gone from the following frame.
    std::vector<Touch> cancelled = Frame();
    ASSERT_EQ(1u, cancelled.size());
    EXPECT_EQ(4, cancelled[0].phase);
    // The game sees the mouse button it emulates released.
    EXPECT_FALSE(m_Input->GetKey(kMouseButtonKeyBase));
    EXPECT_TRUE(m_Input->GetKeyUp(kMouseButtonKeyBase));
    // The finger lifts later; its end has nothing left to end.
    Send({Finger(1, UITouchPhaseEnded, 300, 240)}, 1.1);
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(0u, GetActiveTouchCount());

    // The next click goes to the GL view itself, begins and ends, and nothing was stale.
    Send({Finger(1, UITouchPhaseBegan, 300, 240)}, 1.2);
    std::vector<Touch> next = Frame();
    ASSERT_EQ(1u, next.size());
    EXPECT_EQ(0, next[0].phase);
    Send({Finger(1, UITouchPhaseEnded, 300, 240)}, 1.3);
    std::vector<Touch> ended = Frame();
    ASSERT_EQ(1u, ended.size());
    EXPECT_EQ(3, ended[0].phase);
    EXPECT_EQ(0u, GetActiveTouchCount());
    // A touch left over from the closed toolbar would show up in the log when the same finger
    // pressed again.
    EXPECT_EQ(0u, log.Count("Stale touch detected!"));
}

TEST_F(KeyboardTest, RotationHidesTheViewsAndBringsTheKeyboardBack)
{
    Open("", 1, true);
    ASSERT_NE(nullptr, Toolbar());
    GetPlayerEntryPoints().setKeyboardViewsHidden(true);
    EXPECT_TRUE(Toolbar()->isHidden());
    // Cleared after hiding, so the resign and become checked below were both logged after that
    // call returned.
    ClearKeyboardRecord();
    GetPlayerEntryPoints().setKeyboardViewsHidden(false);
    Deliver();
    EXPECT_FALSE(Toolbar()->isHidden());
    EXPECT_TRUE(IsTouchScreenKeyboardVisible());
    const std::vector<std::string> record = KeyboardRecord();
    // The text view gives up first responder and takes it again, which is what brings the keyboard
    // back. The second check is needed because a missing "become" would pass this one.
    EXPECT_LT(IndexOf(record, "text view: resign first responder"),
              IndexOf(record, "text view: become first responder"));
    EXPECT_LT(IndexOf(record, "text view: become first responder"), record.size());
}

// Getters given a null record answer false or an empty text, and setters leave the views
// untouched.
TEST_F(KeyboardTest, WithoutARecordNothingHappens)
{
    EXPECT_FALSE(GetTouchScreenKeyboardActive(nullptr));
    EXPECT_FALSE(GetTouchScreenKeyboardDone(nullptr));
    EXPECT_EQ("", GetTouchScreenKeyboardText(nullptr));
    SetTouchScreenKeyboardText(nullptr, "x");
    SetTouchScreenKeyboardActive(nullptr, true);
    EXPECT_EQ(nullptr, Toolbar());
    EXPECT_FALSE(IsTouchScreenKeyboardVisible());
}

// Setting flag 3 leaves 4 unset, index 9 reads as false, and the screen manager's requested
// orientation stays 0.
TEST_F(KeyboardTest, AutorotationFlagsAreOnlyStored)
{
    SetTouchScreenKeyboardAutorotate(3, true);
    EXPECT_TRUE(GetTouchScreenKeyboardAutorotate(3));
    EXPECT_FALSE(GetTouchScreenKeyboardAutorotate(4));
    EXPECT_FALSE(GetTouchScreenKeyboardAutorotate(9));
    EXPECT_EQ(0, GetScreenManager().GetRequestedOrientation());
}
}
