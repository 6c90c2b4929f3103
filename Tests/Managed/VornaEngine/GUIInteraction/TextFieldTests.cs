using System;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUIInteractionTests
{
    // Text entry through the on-screen keyboard stand-in, typed into from the test side.
    [TestFixture]
    public class TextFieldTests
    {
        readonly IDList m_IDs = Harness.NewList();
        static readonly Rect A = new Rect(0, 0, 100, 20);
        static readonly Rect B = new Rect(0, 40, 100, 20);
        string m_A = "alpha";
        string m_B = "beta";
        bool m_Changed;

        public TextFieldTests()
        {
            Harness.Reset();
            KeyboardControl.Reset();
        }

        void Fields()
        {
            GUI.changed = false;
            m_A = GUI.TextField(A, m_A, new GUIStyle());
            m_B = GUI.TextArea(B, m_B, new GUIStyle());
            m_Changed = GUI.changed;
        }

        TextEditor EditorOf(int fieldIndex)
        {
            int id = 0;
            Harness.Run(m_IDs, EventType.Layout, Vector2.zero, () =>
            {
                int a = GUIUtility.GetControlID(FocusType.Keyboard, A);
                int b = GUIUtility.GetControlID(FocusType.Keyboard, B);
                id = fieldIndex == 0 ? a : b;
            });
            return (TextEditor)GUIUtility.QueryStateObject(typeof(TextEditor), id);
        }

        [Test]
        public void AMaximumLengthCutsTheTextWithoutATouch()
        {
            string result = null;
            Harness.Run(m_IDs, EventType.Layout, Vector2.zero, () => result = GUI.TextField(A, "abcdef", 3));
            Assert.AreEqual("abc", result);
            Assert.AreEqual("", KeyboardControl.Settings());
        }

        [Test]
        public void TypedTextComesBackAtEachRepaintAndChangesOnlyWhenDone()
        {
            Event down = Harness.Run(m_IDs, EventType.MouseDown, new Vector2(10, 10), Fields);
            Assert.AreEqual(EventType.Used, down.type);
            Assert.AreEqual("type 0, autocorrection 0, secure 0", KeyboardControl.Settings());
            TextEditor a = EditorOf(0);
            Assert.IsNotNull(a.keyboard);
            Assert.AreEqual("alpha", a.keyboard.text);
            Assert.AreEqual(GUIUtility.keyboardControl, a.controlID);
            Assert.AreEqual(GUI.keyboardFieldID, a.controlID);

            KeyboardControl.Type(" one");
            Harness.Run(m_IDs, EventType.Repaint, Vector2.zero, Fields);
            Assert.AreEqual("alpha one", m_A);
            Assert.IsFalse(m_Changed);
            Assert.AreEqual("Draw 0 0 100 20 'alpha one'", Harness.Draws[0]);
            KeyboardControl.Type("!");
            Harness.Run(m_IDs, EventType.Repaint, Vector2.zero, Fields);
            Assert.AreEqual("alpha one!", m_A);
            Assert.IsFalse(m_Changed);

            KeyboardControl.Return();
            Harness.Run(m_IDs, EventType.Repaint, Vector2.zero, Fields);
            Assert.AreEqual("alpha one!", m_A);
            Assert.IsTrue(m_Changed);
            Assert.IsNull(a.keyboard);
            Harness.Run(m_IDs, EventType.Repaint, Vector2.zero, Fields);
            Assert.IsFalse(m_Changed);
            Assert.AreEqual("beta", m_B);
        }

        [Test]
        public void TouchingAnotherFieldDropsTheFirstFieldsKeyboard()
        {
            Harness.Run(m_IDs, EventType.MouseDown, new Vector2(10, 10), Fields);
            TextEditor a = EditorOf(0);
            Harness.Run(m_IDs, EventType.MouseDown, new Vector2(10, 50), Fields);
            TextEditor b = EditorOf(1);
            Assert.IsNull(a.keyboard);
            Assert.IsNotNull(b.keyboard);
            Assert.AreEqual("beta", b.keyboard.text);
            Assert.AreEqual(GUI.keyboardFieldID, b.controlID);

            KeyboardControl.Type("x");
            Harness.Run(m_IDs, EventType.Repaint, Vector2.zero, Fields);
            Assert.AreEqual("alpha", m_A);
            Assert.AreEqual("betax", m_B);

            // A touch outside every field opens nothing and keeps the last field's ID.
            Event outside = Harness.Run(m_IDs, EventType.MouseDown, new Vector2(200, 200), Fields);
            Assert.AreNotEqual(EventType.Used, outside.type);
            Assert.AreEqual(GUI.keyboardFieldID, b.controlID);
        }

        string m_Password = "hunter2";

        void Password()
        {
            GUI.changed = false;
            m_Password = GUI.PasswordField(A, m_Password, '*', new GUIStyle());
            m_Changed = GUI.changed;
        }

        [Test]
        public void APasswordFieldShowsItsMaskAndFollowsItsKeyboardChangedWhenDone()
        {
            Harness.Run(m_IDs, EventType.Repaint, Vector2.zero, Password);
            Assert.AreEqual(new[] { "Draw 0 0 100 20 '*******'" }, Harness.Draws.ToArray());
            Assert.AreEqual("hunter2", m_Password);

            Harness.Run(m_IDs, EventType.MouseDown, new Vector2(10, 10), Password);
            Assert.AreEqual("type 0, autocorrection 0, secure 1", KeyboardControl.Settings());
            KeyboardControl.Type("9");
            Harness.Draws.Clear();
            Harness.Run(m_IDs, EventType.Repaint, Vector2.zero, Password);
            Assert.AreEqual("hunter29", m_Password, "the typed password, as a text field gives its typed text");
            Assert.IsFalse(m_Changed);
            Assert.AreEqual(new[] { "Draw 0 0 100 20 '********'" }, Harness.Draws.ToArray());
            // Other events, and the field once its keyboard is gone, keep the value given.
            Harness.Run(m_IDs, EventType.Layout, Vector2.zero, Password);
            Assert.AreEqual("hunter29", m_Password);

            KeyboardControl.Return();
            Harness.Run(m_IDs, EventType.Repaint, Vector2.zero, Password);
            Assert.IsTrue(m_Changed);
            Assert.AreEqual("hunter29", m_Password);
        }

        [Test]
        public void APasswordFieldsEditorNeverCopiesThePassword()
        {
            GUIUtility.systemCopyBuffer = "kept";
            int id = 0;
            Harness.Run(m_IDs, EventType.Layout, Vector2.zero, () =>
            {
                Password();
                id = GUIUtility.GetControlID(FocusType.Keyboard) - 1;
            });
            TextEditor editor = (TextEditor)GUIUtility.QueryStateObject(typeof(TextEditor), id);
            Assert.IsNotNull(editor);
            Assert.IsTrue(editor.isPasswordField);
            editor.SelectAll();
            editor.Copy();
            Assert.IsFalse(editor.Cut());
            Assert.AreEqual("kept", GUIUtility.systemCopyBuffer);
        }

        // The field lets go of the press when it ends, so a button beside it answers the next tap.
        [Test]
        public void ATapOnTheFieldLeavesTheNextTapToAButton()
        {
            Rect button = new Rect(0, 80, 100, 20);
            bool clicked = false;
            Action page = () =>
            {
                Fields();
                clicked |= GUI.Button(button, GUIContent.none, new GUIStyle());
            };
            Harness.Run(m_IDs, EventType.MouseDown, new Vector2(10, 10), page);
            Assert.AreNotEqual(0, GUIUtility.hotControl, "the field holds the press");
            Event up = Harness.Run(m_IDs, EventType.MouseUp, new Vector2(10, 10), page);
            Assert.AreEqual(EventType.Used, up.type);
            Assert.AreEqual(0, GUIUtility.hotControl, "the press let go");
            Assert.IsNotNull(EditorOf(0).keyboard, "the keyboard stays open");
            Harness.Run(m_IDs, EventType.MouseDown, new Vector2(10, 90), page);
            Harness.Run(m_IDs, EventType.MouseUp, new Vector2(10, 90), page);
            Assert.IsTrue(clicked, "the button answered");
        }

        // Focus taken away (a screen ending the typing) closes the keyboard at the next repaint,
        // the typed text kept.
        [Test]
        public void FocusTakenAwayClosesTheKeyboard()
        {
            Harness.Run(m_IDs, EventType.MouseDown, new Vector2(10, 10), Fields);
            TextEditor a = EditorOf(0);
            KeyboardControl.Type("!");
            GUIUtility.keyboardControl = 0;
            Harness.Run(m_IDs, EventType.Repaint, Vector2.zero, Fields);
            Assert.AreEqual("alpha!", m_A);
            Assert.IsNull(a.keyboard);
            Assert.AreEqual(-1, GUI.keyboardFieldID);
            Assert.AreEqual("Draw 0 0 100 20 'alpha!'", Harness.Draws[0]);
        }

        [Test]
        public void NamedControlsTakeTheFocus()
        {
            Harness.Run(m_IDs, EventType.Layout, Vector2.zero, () =>
            {
                GUI.SetNextControlName("second");
                GUI.TextField(B, "b", new GUIStyle());
                GUI.FocusControl("second");
                Assert.AreEqual("second", GUI.GetNameOfFocusedControl());
            });
        }
    }
}
