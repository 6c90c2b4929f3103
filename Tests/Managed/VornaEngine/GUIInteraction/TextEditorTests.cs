using System;
using System.Collections;
using System.Reflection;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUIInteractionTests
{
    [TestFixture]
    public class TextEditorTests
    {
        public TextEditorTests()
        {
            FakeTextLayout.Reset();
            Event.current = null;
        }

        static TextEditor Editor(string text, int pos, int selectPos)
        {
            TextEditor editor = new TextEditor();
            editor.style = new GUIStyle();
            editor.content.text = text;
            editor.position = new Rect(0, 0, 300, 20);
            editor.pos = pos;
            editor.selectPos = selectPos;
            return editor;
        }

        static void AssertState(TextEditor editor, string text, int pos, int selectPos)
        {
            Assert.AreEqual(text, editor.content.text, "text");
            Assert.AreEqual(pos, editor.pos, "pos");
            Assert.AreEqual(selectPos, editor.selectPos, "selectPos");
        }

        static Vector2 At(int index)
        {
            return new Vector2(index * FakeTextLayout.CharWidth, 0);
        }

        [Test]
        public void ANewEditorIsEmptyWithNoDropCursor()
        {
            TextEditor editor = new TextEditor();
            Assert.AreEqual("", editor.content.text);
            Assert.IsTrue(ReferenceEquals(GUIStyle.none, editor.style));
            Assert.AreEqual(-1, editor.altCursorPos);
            Assert.AreEqual(TextEditor.DblClickSnapping.Words, editor.dblClickSnap);
            Assert.IsNull(editor.keyboard);
            Assert.AreEqual(Vector2.zero, editor.scrollOffset);
        }

        [Test]
        public void WordMotionsFindTheBoundariesOfAbcDef()
        {
            TextEditor editor = Editor("abc def", 0, 0);
            editor.PerformOperation(TextEditor.TextEditOp.MoveWordRight);
            AssertState(editor, "abc def", 3, 3);
            Assert.AreEqual(4, editor.FindStartOfNextWord(0));
            Assert.AreEqual(4, editor.FindEndOfPreviousWord(7));
            Assert.AreEqual(7, editor.FindStartOfNextWord(7));
            Assert.AreEqual(0, editor.FindEndOfPreviousWord(0));
            editor.pos = editor.selectPos = 7;
            editor.PerformOperation(TextEditor.TextEditOp.MoveWordLeft);
            AssertState(editor, "abc def", 4, 4);
        }

        [Test]
        public void TheStartOfTheNextWordAtWhiteSpace()
        {
            // A tab or line feed ends there; another white space character stays where it is.
            object[][] cases =
            {
                new object[] { "a\tb", 1, 2 },
                new object[] { "a\nb", 1, 2 },
                new object[] { "a\rb", 1, 1 },
                new object[] { "a  \t b", 1, 5 },
                new object[] { "ab,,c", 0, 2 },
                new object[] { "ab,, c", 2, 5 },
            };
            foreach (object[] c in cases)
                Assert.AreEqual((int)c[2], Editor((string)c[0], 0, 0).FindStartOfNextWord((int)c[1]), (string)c[0] + " at " + c[1]);
        }

        [Test]
        public void DeleteWordBackLeavesTheFirstWordAndTheSpace()
        {
            TextEditor editor = Editor("abc def", 7, 7);
            Assert.IsTrue(editor.PerformOperation(TextEditor.TextEditOp.DeleteWordBack));
            AssertState(editor, "abc ", 4, 4);
            editor.pos = editor.selectPos = 0;
            Assert.IsFalse(editor.PerformOperation(TextEditor.TextEditOp.DeleteWordBack));
            Assert.IsTrue(editor.PerformOperation(TextEditor.TextEditOp.DeleteWordForward));
            AssertState(editor, "", 0, 0);
            Assert.IsFalse(editor.PerformOperation(TextEditor.TextEditOp.DeleteWordForward));
            Assert.IsFalse(editor.PerformOperation(TextEditor.TextEditOp.Backspace));
            Assert.IsFalse(editor.PerformOperation(TextEditor.TextEditOp.Delete));
        }

        [Test]
        public void CharacterMotionsCollapseASelectionToItsEnds()
        {
            TextEditor editor = Editor("abcdefg", 5, 2);
            editor.PerformOperation(TextEditor.TextEditOp.MoveRight);
            AssertState(editor, "abcdefg", 5, 5);
            editor.selectPos = 2;
            editor.PerformOperation(TextEditor.TextEditOp.MoveLeft);
            AssertState(editor, "abcdefg", 2, 2);
            editor.pos = editor.selectPos = 7;
            editor.PerformOperation(TextEditor.TextEditOp.MoveRight);
            AssertState(editor, "abcdefg", 7, 7);
            editor.pos = editor.selectPos = 0;
            editor.PerformOperation(TextEditor.TextEditOp.MoveLeft);
            AssertState(editor, "abcdefg", 0, 0);
        }

        [Test]
        public void LineAndParagraphMotions()
        {
            TextEditor editor = Editor("ab\ncd\nef", 4, 4);
            editor.PerformOperation(TextEditor.TextEditOp.MoveLineStart);
            AssertState(editor, "ab\ncd\nef", 3, 3);
            editor.PerformOperation(TextEditor.TextEditOp.MoveLineEnd);
            AssertState(editor, "ab\ncd\nef", 5, 5);
            editor.pos = editor.selectPos = 7;
            editor.PerformOperation(TextEditor.TextEditOp.MoveParagraphBackward);
            AssertState(editor, "ab\ncd\nef", 6, 6);
            editor.PerformOperation(TextEditor.TextEditOp.MoveParagraphBackward);
            AssertState(editor, "ab\ncd\nef", 3, 3);
            editor.PerformOperation(TextEditor.TextEditOp.MoveParagraphForward);
            AssertState(editor, "ab\ncd\nef", 5, 5);

            // At the end the selection stays.
            editor.pos = 8;
            editor.selectPos = 1;
            editor.PerformOperation(TextEditor.TextEditOp.MoveParagraphForward);
            AssertState(editor, "ab\ncd\nef", 8, 1);
        }

        [Test]
        public void ParagraphSelectionsNearTheStart()
        {
            TextEditor editor = Editor("ab\ncd", 1, 1);
            editor.PerformOperation(TextEditor.TextEditOp.SelectParagraphBackward);
            AssertState(editor, "ab\ncd", 0, 0);

            // A forward selection shrinking backwards stops at its anchor.
            editor = Editor("ab\ncd", 5, 4);
            editor.PerformOperation(TextEditor.TextEditOp.SelectParagraphBackward);
            AssertState(editor, "ab\ncd", 4, 4);
            editor = Editor("ab\ncd", 0, 1);
            editor.PerformOperation(TextEditor.TextEditOp.SelectParagraphForward);
            AssertState(editor, "ab\ncd", 1, 1);
            editor = Editor("ab\ncd", 0, 5);
            editor.PerformOperation(TextEditor.TextEditOp.SelectParagraphForward);
            AssertState(editor, "ab\ncd", 2, 5);
        }

        [Test]
        public void WordSelectionsKeepTheAnchor()
        {
            TextEditor editor = Editor("abc def", 5, 1);
            editor.PerformOperation(TextEditor.TextEditOp.SelectWordRight);
            AssertState(editor, "abc def", 7, 1);
            editor.PerformOperation(TextEditor.TextEditOp.SelectWordLeft);
            AssertState(editor, "abc def", 4, 1);

            // A backward selection growing right does not pass its anchor.
            editor = Editor("abc def", 0, 2);
            editor.PerformOperation(TextEditor.TextEditOp.SelectWordRight);
            AssertState(editor, "abc def", 2, 2);
        }

        [Test]
        public void TheCurrentWordIsSelectedAndTheNextSelectLeftSwapsItsEnds()
        {
            TextEditor editor = Editor("abc def", 5, 5);
            editor.SelectCurrentWord();
            AssertState(editor, "abc def", 7, 4);
            Assert.IsTrue(editor.justSelected);
            editor.PerformOperation(TextEditor.TextEditOp.SelectLeft);
            AssertState(editor, "abc def", 3, 7);
            Assert.IsFalse(editor.justSelected);

            editor = Editor("ab\ncd\nef", 4, 4);
            editor.SelectCurrentParagraph();
            AssertState(editor, "ab\ncd\nef", 6, 3);
        }

        [Test]
        public void CopyCutAndPasteThroughTheCopyBuffer()
        {
            TextEditor editor = Editor("abc def", 4, 7);
            editor.Copy();
            Assert.AreEqual("def", GUIUtility.systemCopyBuffer);
            Assert.IsTrue(editor.CanPaste());
            editor.pos = editor.selectPos = 0;
            Assert.IsTrue(editor.PerformOperation(TextEditor.TextEditOp.Paste));
            AssertState(editor, "defabc def", 3, 3);
            editor.selectPos = 0;
            Assert.IsTrue(editor.PerformOperation(TextEditor.TextEditOp.Cut));
            AssertState(editor, "abc def", 0, 0);
            Assert.AreEqual("def", GUIUtility.systemCopyBuffer);
        }

        [Test]
        public void APasswordEditorNeverFillsTheCopyBuffer()
        {
            GUIUtility.systemCopyBuffer = "kept";
            TextEditor editor = Editor("hunter2", 0, 7);
            editor.isPasswordField = true;
            editor.Copy();
            Assert.AreEqual("kept", GUIUtility.systemCopyBuffer);
            Assert.IsFalse(editor.PerformOperation(TextEditor.TextEditOp.Cut));
            AssertState(editor, "hunter2", 0, 7);
            Assert.AreEqual("kept", GUIUtility.systemCopyBuffer);
        }

        [Test]
        public void PastingAnEmptyBufferChangesNothing()
        {
            GUIUtility.systemCopyBuffer = "";
            TextEditor editor = Editor("abc", 1, 2);
            Assert.IsFalse(editor.CanPaste());
            Assert.IsFalse(editor.PerformOperation(TextEditor.TextEditOp.Paste));
            AssertState(editor, "abc", 1, 2);
        }

        [Test]
        public void SelectedTextLowersIndicesBeyondTheText()
        {
            TextEditor editor = Editor("abc", 10, 1);
            Assert.AreEqual("bc", editor.SelectedText);
            Assert.AreEqual(3, editor.pos);
            editor.content.text = "";
            editor.altCursorPos = 5;
            editor.selectPos = -2;
            editor.ClampPos();
            AssertState(editor, "", 0, 0);
            Assert.AreEqual(0, editor.altCursorPos);
            Assert.IsFalse(editor.DeleteSelection());
        }

        [Test]
        public void UndoRestoresTheBackup()
        {
            TextEditor editor = Editor("abc", 1, 2);
            editor.SaveBackup();
            editor.ReplaceSelection("XYZ");
            AssertState(editor, "aXYZc", 4, 4);
            editor.Undo();
            AssertState(editor, "abc", 1, 2);
        }

        [Test]
        public void FocusSelectsAllOfASingleLineAndNothingOfAMultiLineText()
        {
            TextEditor editor = Editor("abc", 1, 1);
            editor.scrollOffset = new Vector2(3, 4);
            editor.KeyboardFocusGained();
            AssertState(editor, "abc", 0, 3);
            editor.KeyboardFocusLost();
            Assert.AreEqual(Vector2.zero, editor.scrollOffset);
            editor.multiline = true;
            editor.KeyboardFocusGained();
            AssertState(editor, "abc", 0, 0);
        }

        [Test]
        public void VisualLinesComeFromTheStyle()
        {
            TextEditor editor = Editor("ab\ncd", 4, 4);
            editor.PerformOperation(TextEditor.TextEditOp.MoveUp);
            AssertState(editor, "ab\ncd", 1, 1);
            editor.PerformOperation(TextEditor.TextEditOp.MoveDown);
            AssertState(editor, "ab\ncd", 4, 4);
            editor.PerformOperation(TextEditor.TextEditOp.MoveGraphicalLineStart);
            AssertState(editor, "ab\ncd", 3, 3);
            editor.PerformOperation(TextEditor.TextEditOp.ExpandSelectGraphicalLineEnd);
            AssertState(editor, "ab\ncd", 5, 3);
            editor.PerformOperation(TextEditor.TextEditOp.SelectUp);
            AssertState(editor, "ab\ncd", 2, 3);
        }

        [Test]
        public void TheMouseMovesTheCursorAndTheSelection()
        {
            TextEditor editor = Editor("abcdef", 0, 0);
            editor.MoveCursorToPosition(At(2));
            AssertState(editor, "abcdef", 2, 2);
            Event.current = new Event();
            Event.current.shift = true;
            editor.MoveCursorToPosition(At(5));
            AssertState(editor, "abcdef", 2, 5);
            Assert.IsFalse(editor.IsOverSelection(At(2)));
            Assert.IsTrue(editor.IsOverSelection(At(3)));
            Assert.IsFalse(editor.IsOverSelection(At(5)));
            editor.SelectToPosition(At(1));
            AssertState(editor, "abcdef", 1, 5);
        }

        [Test]
        public void TheSelectionMovesToTheDropCursor()
        {
            TextEditor editor = Editor("abcdef", 2, 0);
            editor.MoveAltCursorToPosition(At(4));
            editor.MoveSelectionToAltCursor();
            AssertState(editor, "cdabef", 4, 4);
            Assert.AreEqual(-1, editor.altCursorPos);

            editor = Editor("abcdef", 5, 3);
            editor.MoveAltCursorToPosition(At(1));
            editor.MoveSelectionToAltCursor();
            AssertState(editor, "adebcf", 1, 1);
        }

        [Test]
        public void WholeWordDraggingSnapsToWords()
        {
            TextEditor editor = Editor("abc def", 1, 1);
            editor.MouseDragSelectsWholeWords(true);
            editor.SelectToPosition(At(5));
            AssertState(editor, "abc def", 7, 0);
            editor.pos = 5;
            editor.MouseDragSelectsWholeWords(true);
            editor.SelectToPosition(At(1));
            AssertState(editor, "abc def", 0, 7);

            // An empty text leaves both at -1 until they are clamped.
            editor = Editor("", 0, 0);
            editor.MouseDragSelectsWholeWords(true);
            editor.SelectToPosition(At(3));
            AssertState(editor, "", -1, -1);
            editor.ClampPos();
            AssertState(editor, "", 0, 0);
        }

        [Test]
        public void ParagraphDraggingNearTheTextEndsDoesNotThrow()
        {
            // Init position, drag index, expected pos and selectPos.
            int[][] cases =
            {
                new[] { 5, 1, 0, 5 },
                new[] { 0, 3, 6, 0 },
                new[] { 1, 0, 0, -1 },
                new[] { 1, 5, 8, 0 },
                new[] { 8, 4, 3, 5 },
                new[] { 0, 8, 8, 0 },
            };
            foreach (int[] c in cases)
            {
                TextEditor editor = Editor("ab\ncd\nef", c[0], c[0]);
                editor.MouseDragSelectsWholeWords(true);
                editor.DblClickSnap(TextEditor.DblClickSnapping.Paragraphs);
                editor.SelectToPosition(FakeTextLayout.PixelOf("ab\ncd\nef", c[1]));
                Assert.AreEqual(c[2], editor.pos, "pos from " + c[0] + " to " + c[1]);
                Assert.AreEqual(c[3], editor.selectPos, "selectPos from " + c[0] + " to " + c[1]);
            }
        }

        [Test]
        public void KeyEventsFindTheirBindingsWhateverTheCapsLock()
        {
            TextEditor editor = Editor("abc", 2, 2);
            Event e = Event.KeyboardEvent("left");
            e.modifiers |= EventModifiers.CapsLock;
            EventModifiers before = e.modifiers;
            Assert.IsTrue(editor.HandleKeyEvent(e));
            AssertState(editor, "abc", 1, 1);
            Assert.AreEqual(before, e.modifiers);

            Event unbound = Event.KeyboardEvent("#^%x");
            Assert.IsFalse(editor.HandleKeyEvent(unbound));
            Assert.AreEqual(EventModifiers.Shift | EventModifiers.Control | EventModifiers.Command, unbound.modifiers);

            Assert.IsTrue(editor.HandleKeyEvent(Event.KeyboardEvent("%a")));
            AssertState(editor, "abc", 0, 3);
            Assert.IsTrue(editor.HandleKeyEvent(Event.KeyboardEvent("#left")));
            AssertState(editor, "abc", 0, 3);
            editor.pos = editor.selectPos = 3;
            Assert.IsTrue(editor.HandleKeyEvent(Event.KeyboardEvent("&backspace")));
            AssertState(editor, "", 0, 0);
        }

        [Test]
        public void TheKeyMapHasFortySevenDistinctBindings()
        {
            int[] lengths =
            {
                4, 5, 2, 4, 5, 6, 3, 5, 6, 9, 10, 5, 6, 5, 6, 3, 5, 5, 6, 3, 5, 5, 4, 6, 7, 4, 6, 6, 7, 4, 6, 6, 7, 4, 6,
                2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 7, 10,
            };
            string[] descriptors = (string[])typeof(TextEditor).GetField("s_KeyDescriptors", BindingFlags.NonPublic | BindingFlags.Static).GetValue(null);
            Assert.AreEqual(lengths.Length, descriptors.Length);
            Hashtable events = new Hashtable();
            for (int i = 0; i < descriptors.Length; i++)
            {
                Assert.AreEqual(lengths[i], descriptors[i].Length, "descriptor " + (i + 1));
                Event e = Event.KeyboardEvent(descriptors[i]);
                Assert.AreNotEqual(KeyCode.None, e.keyCode, descriptors[i]);
                events[e] = i;
            }
            Assert.AreEqual(47, events.Count);
            Editor("", 0, 0).HandleKeyEvent(Event.KeyboardEvent("up"));
            Hashtable keyActions = (Hashtable)typeof(TextEditor).GetField("keyActions", BindingFlags.NonPublic | BindingFlags.Static).GetValue(null);
            Assert.AreEqual(47, keyActions.Count);
            Assert.AreEqual(0, FakeTextLayout.Log.Count);
        }

        [Test]
        public void UnimplementedOperationsLogTheirValue()
        {
            TextEditor editor = Editor("abc", 1, 1);
            foreach (int op in new[] { 8, 9, 24, 25, 45 })
                Assert.IsFalse(editor.PerformOperation((TextEditor.TextEditOp)op));
            Assert.AreEqual(new[] { "0: Unimplemented: 8", "0: Unimplemented: 9", "0: Unimplemented: 24", "0: Unimplemented: 25", "0: Unimplemented: 45" },
                            FakeTextLayout.Log.ToArray());
            AssertState(editor, "abc", 1, 1);
        }

        [Test]
        public void DrawCursorShowsTheCompositionInPlaceOfTheSelection()
        {
            FakeTextLayout.composition = "XY";
            TextEditor editor = Editor("abcdef", 4, 2);
            editor.position = new Rect(100, 50, 200, 20);
            editor.DrawCursor("abcdef");
            Assert.AreEqual(1, FakeTextLayout.SelectionDraws.Count);
            FakeTextLayout.SelectionDraw draw = FakeTextLayout.SelectionDraws[0];
            Assert.AreEqual("abcdXYcdef", draw.text);
            Assert.AreEqual(4, draw.first);
            Assert.AreEqual(6, draw.last);
            Assert.IsTrue(draw.composition);
            Assert.AreEqual(new Vector2(140, 70), FakeTextLayout.compositionCursorPos);
            Assert.AreEqual("abcdef", editor.content.text);

            FakeTextLayout.composition = "";
            editor.DrawCursor("other");
            Assert.AreEqual("other", FakeTextLayout.SelectionDraws[1].text);
            Assert.AreEqual(4, FakeTextLayout.SelectionDraws[1].first);
            Assert.AreEqual(2, FakeTextLayout.SelectionDraws[1].last);
            Assert.IsFalse(FakeTextLayout.SelectionDraws[1].composition);
        }

        [Test]
        public void DrawCursorScrollsToKeepTheCursorVisible()
        {
            TextEditor editor = Editor("0123456789", 10, 10);
            editor.position = new Rect(0, 0, 50, 20);
            editor.DrawCursor("0123456789");
            Assert.AreEqual(new Vector2(50, 0), editor.scrollOffset);
            Assert.AreEqual(Vector2.zero, editor.style.contentOffset);
            editor.pos = editor.selectPos = 2;
            editor.DrawCursor("0123456789");
            Assert.AreEqual(new Vector2(20, 0), editor.scrollOffset);
            editor.DrawCursor("0123");
            Assert.AreEqual(Vector2.zero, editor.scrollOffset);

            Event.current = new Event();
            Event.current.type = EventType.Repaint;
            editor.altCursorPos = 1;
            editor.DrawCursor("0123");
            Assert.AreEqual(new[] { 1 }, FakeTextLayout.CursorDraws.ToArray());
        }
    }
}
