using System;
using System.Collections;

namespace VornaEngine
{
    /// <summary>
    /// The editing state behind one text control: cursor and selection, undo backup, scrolling,
    /// the editing operations, the default key map and the mouse operations.
    /// </summary>
    public partial class TextEditor : IKeyboardFocusReceiver
    {
        /// <summary>What a drag after a double click snaps to.</summary>
        public enum DblClickSnapping : byte
        {
            /// <summary>Whole words.</summary>
            Words = 0,
            /// <summary>Whole paragraphs.</summary>
            Paragraphs = 1,
        }

        enum CharacterType
        {
            LetterLike = 0,
            Symbol = 1,
            Symbol2 = 2,
            WhiteSpace = 3,
        }

        /// <summary>The editing operations the key map runs.</summary>
        public enum TextEditOp
        {
            /// <summary>Moves the cursor one character left, or to the selection's start.</summary>
            MoveLeft = 0,
            /// <summary>Moves the cursor one character right, or to the selection's end.</summary>
            MoveRight = 1,
            /// <summary>Moves the cursor up a line.</summary>
            MoveUp = 2,
            /// <summary>Moves the cursor down a line.</summary>
            MoveDown = 3,
            /// <summary>Moves the cursor to the start of its line of text.</summary>
            MoveLineStart = 4,
            /// <summary>Moves the cursor to the end of its line of text.</summary>
            MoveLineEnd = 5,
            /// <summary>Moves the cursor to the start of the text.</summary>
            MoveTextStart = 6,
            /// <summary>Moves the cursor to the end of the text.</summary>
            MoveTextEnd = 7,
            /// <summary>Moves the cursor to the start of its wrapped line as drawn.</summary>
            MoveGraphicalLineStart = 10,
            /// <summary>Moves the cursor to the end of its wrapped line as drawn.</summary>
            MoveGraphicalLineEnd = 11,
            /// <summary>Moves the cursor to the start of the word on its left.</summary>
            MoveWordLeft = 12,
            /// <summary>Moves the cursor to the end of the word on its right.</summary>
            MoveWordRight = 13,
            /// <summary>Moves the cursor to the end of the paragraph, or of the next.</summary>
            MoveParagraphForward = 14,
            /// <summary>Moves the cursor to the start of the paragraph, or of the one before.</summary>
            MoveParagraphBackward = 15,
            /// <summary>Moves the cursor to the start of the next word.</summary>
            MoveToStartOfNextWord = 16,
            /// <summary>Moves the cursor to the end of the previous word.</summary>
            MoveToEndOfPreviousWord = 17,
            /// <summary>Extends the selection one character left.</summary>
            SelectLeft = 18,
            /// <summary>Extends the selection one character right.</summary>
            SelectRight = 19,
            /// <summary>Extends the selection up a line.</summary>
            SelectUp = 20,
            /// <summary>Extends the selection down a line.</summary>
            SelectDown = 21,
            /// <summary>Extends the selection to the start of the text.</summary>
            SelectTextStart = 22,
            /// <summary>Extends the selection to the end of the text.</summary>
            SelectTextEnd = 23,
            /// <summary>Grows the selection to the start of the wrapped line as drawn.</summary>
            ExpandSelectGraphicalLineStart = 26,
            /// <summary>Grows the selection to the end of the wrapped line as drawn.</summary>
            ExpandSelectGraphicalLineEnd = 27,
            /// <summary>Extends the selection to the start of the wrapped line as drawn.</summary>
            SelectGraphicalLineStart = 28,
            /// <summary>Extends the selection to the end of the wrapped line as drawn.</summary>
            SelectGraphicalLineEnd = 29,
            /// <summary>Extends the selection to the start of the word on the left.</summary>
            SelectWordLeft = 30,
            /// <summary>Extends the selection to the end of the word on the right.</summary>
            SelectWordRight = 31,
            /// <summary>Extends the selection to the end of the previous word.</summary>
            SelectToEndOfPreviousWord = 32,
            /// <summary>Extends the selection to the start of the next word.</summary>
            SelectToStartOfNextWord = 33,
            /// <summary>Extends the selection to the start of the paragraph, or of the one before.</summary>
            SelectParagraphBackward = 34,
            /// <summary>Extends the selection to the end of the paragraph, or of the next.</summary>
            SelectParagraphForward = 35,
            /// <summary>Deletes the selection, or the character after the cursor.</summary>
            Delete = 36,
            /// <summary>Deletes the selection, or the character before the cursor.</summary>
            Backspace = 37,
            /// <summary>Deletes the selection, or back to the start of the word before the cursor.</summary>
            DeleteWordBack = 38,
            /// <summary>Deletes the selection, or to the start of the next word.</summary>
            DeleteWordForward = 39,
            /// <summary>Copies the selection to the clipboard and deletes it.</summary>
            Cut = 40,
            /// <summary>Copies the selection to the clipboard.</summary>
            Copy = 41,
            /// <summary>Replaces the selection with the clipboard's text.</summary>
            Paste = 42,
            /// <summary>Selects the whole text.</summary>
            SelectAll = 43,
            /// <summary>Clears the selection, leaving the cursor where it is.</summary>
            SelectNone = 44,
        }

        /// <summary>The on-screen keyboard that edits the text, while one is open.</summary>
        public TouchScreenKeyboard keyboard;
        /// <summary>The text edited, with its image and tooltip.</summary>
        public GUIContent content = new GUIContent();
        /// <summary>The style the text is drawn in.</summary>
        public GUIStyle style = GUIStyle.none;
        /// <summary>The text saved by SaveBackup.</summary>
        public string oldText;
        /// <summary>The cursor's index in the text.</summary>
        public int pos;
        /// <summary>The index of the selection's other end; equal to pos when nothing is selected.</summary>
        public int selectPos;
        /// <summary>The id of the control being edited.</summary>
        public int controlID;
        /// <summary>The control's rectangle.</summary>
        public Rect position;
        /// <summary>Whether the text takes several lines.</summary>
        public bool multiline;
        /// <summary>Whether the text is a password, not to be copied.</summary>
        public bool isPasswordField;
        /// <summary>How far the text is scrolled inside the control.</summary>
        public Vector2 scrollOffset = Vector2.zero;
        /// <summary>Where the cursor is drawn, in pixels.</summary>
        public Vector2 graphicalCursorPos;
        /// <summary>Where the selection's other end is drawn, in pixels.</summary>
        public Vector2 graphicalSelectCursorPos;
        /// <summary>Whether dragging the mouse selects whole words or paragraphs.</summary>
        public bool mouseDragSelectsWholeWords;
        /// <summary>The index where the double click that started a word drag fell.</summary>
        public int dblClickInitPos;
        /// <summary>Whether a drag after a double click snaps to words or paragraphs.</summary>
        public DblClickSnapping dblClickSnap;
        /// <summary>Whether the text was just selected by the keyboard gaining focus.</summary>
        public bool justSelected;
        /// <summary>A second cursor, for dropping a dragged selection; -1 for none.</summary>
        public int altCursorPos = -1;
        /// <summary>The cursor saved by SaveBackup.</summary>
        public int oldPos;
        /// <summary>The selection's other end saved by SaveBackup.</summary>
        public int oldSelectPos;

        private static Hashtable keyActions;

        // Key descriptors in the keyboard-event syntax and their operations, in binding order.
        private static readonly string[] s_KeyDescriptors =
        {
            "left", "right", "up", "down",
            "#left", "#right", "#up", "#down",
            "delete", "backspace", "#backspace",
            "%left", "%right",
            "&left", "&right",
            "&up", "&down",
            "^left", "^right",
            "%up", "%down",
            "#home", "#end",
            "#%left", "#%right",
            "#%up", "#%down",
            "#&left", "#&right",
            "#&up", "#&down",
            "#^left", "#^right",
            "#^up", "#^down",
            "%a", "%x", "%c", "%v",
            "^d", "^h",
            "^b", "^f",
            "^a", "^e",
            "&delete", "&backspace",
        };

        private static readonly TextEditOp[] s_KeyOperations =
        {
            TextEditOp.MoveLeft, TextEditOp.MoveRight, TextEditOp.MoveUp, TextEditOp.MoveDown,
            TextEditOp.SelectLeft, TextEditOp.SelectRight, TextEditOp.SelectUp, TextEditOp.SelectDown,
            TextEditOp.Delete, TextEditOp.Backspace, TextEditOp.Backspace,
            TextEditOp.MoveGraphicalLineStart, TextEditOp.MoveGraphicalLineEnd,
            TextEditOp.MoveWordLeft, TextEditOp.MoveWordRight,
            TextEditOp.MoveParagraphBackward, TextEditOp.MoveParagraphForward,
            TextEditOp.MoveGraphicalLineStart, TextEditOp.MoveGraphicalLineEnd,
            TextEditOp.MoveTextStart, TextEditOp.MoveTextEnd,
            TextEditOp.SelectTextStart, TextEditOp.SelectTextEnd,
            TextEditOp.ExpandSelectGraphicalLineStart, TextEditOp.ExpandSelectGraphicalLineEnd,
            TextEditOp.SelectParagraphBackward, TextEditOp.SelectParagraphForward,
            TextEditOp.SelectWordLeft, TextEditOp.SelectWordRight,
            TextEditOp.SelectParagraphBackward, TextEditOp.SelectParagraphForward,
            TextEditOp.ExpandSelectGraphicalLineStart, TextEditOp.ExpandSelectGraphicalLineEnd,
            TextEditOp.SelectTextStart, TextEditOp.SelectTextEnd,
            TextEditOp.SelectAll, TextEditOp.Cut, TextEditOp.Copy, TextEditOp.Paste,
            TextEditOp.Delete, TextEditOp.Backspace,
            TextEditOp.MoveLeft, TextEditOp.MoveRight,
            TextEditOp.MoveLineStart, TextEditOp.MoveLineEnd,
            TextEditOp.DeleteWordForward, TextEditOp.DeleteWordBack,
        };

        string text
        {
            get { return content.text ?? ""; }
            set { content.text = value; }
        }

        /// <summary>Selects the whole text of a one-line field, or puts the cursor at the start of a multi-line one.</summary>
        public void KeyboardFocusGained()
        {
            if (multiline)
                pos = selectPos = 0;
            else
                SelectAll();
        }

        /// <summary>Scrolls the text back to its start.</summary>
        public void KeyboardFocusLost()
        {
            scrollOffset = Vector2.zero;
        }

        /// <summary>Removes the second cursor.</summary>
        public void ClearCursorPos()
        {
            altCursorPos = -1;
        }

        /// <summary>Holds the cursor, the selection's other end and the second cursor inside the text.</summary>
        public void ClampPos()
        {
            int length = text.Length;
            if (pos < 0)
                pos = 0;
            else if (pos > length)
                pos = length;
            if (selectPos < 0)
                selectPos = 0;
            else if (selectPos > length)
                selectPos = length;
            if (altCursorPos > length)
                altCursorPos = length;
        }

        /// <summary>Whether some text is selected.</summary>
        public bool hasSelection
        {
            get { return pos != selectPos; }
        }

        /// <summary>The selected text, or "".</summary>
        public string SelectedText
        {
            get
            {
                int length = text.Length;
                if (pos > length)
                    pos = length;
                if (selectPos > length)
                    selectPos = length;
                if (pos == selectPos)
                    return "";
                int start = Math.Min(pos, selectPos);
                return text.Substring(start, Math.Max(pos, selectPos) - start);
            }
        }

        /// <summary>Whether the clipboard holds text.</summary>
        public bool CanPaste()
        {
            return GUIUtility.systemCopyBuffer.Length != 0;
        }

        /// <summary>Saves the text, cursor and selection for Undo.</summary>
        public void SaveBackup()
        {
            oldText = text;
            oldPos = pos;
            oldSelectPos = selectPos;
        }

        /// <summary>Brings back what SaveBackup saved.</summary>
        public void Undo()
        {
            text = oldText;
            pos = oldPos;
            selectPos = oldSelectPos;
        }

        /// <summary>Makes a mouse drag select whole words, or not, from the cursor.</summary>
        /// <param name="on">whether it does</param>
        public void MouseDragSelectsWholeWords(bool on)
        {
            mouseDragSelectsWholeWords = on;
            dblClickInitPos = pos;
        }

        /// <summary>Sets what a drag after a double click snaps to.</summary>
        /// <param name="snapping">words or paragraphs</param>
        public void DblClickSnap(DblClickSnapping snapping)
        {
            dblClickSnap = snapping;
        }

        /// <summary>Records where the cursor is drawn, for moving up and down.</summary>
        public void GrabGraphicalCursorPos()
        {
            graphicalCursorPos = style.GetCursorPixelPosition(position, content, pos);
            graphicalSelectCursorPos = style.GetCursorPixelPosition(position, content, selectPos);
        }

        // Text changes.

        /// <summary>Deletes the selection; false when nothing was selected.</summary>
        public bool DeleteSelection()
        {
            int length = text.Length;
            if (pos > length)
                pos = length;
            if (selectPos > length)
                selectPos = length;
            if (pos == selectPos)
                return false;
            int start = Math.Min(pos, selectPos);
            int end = Math.Max(pos, selectPos);
            text = text.Substring(0, start) + text.Substring(end, length - end);
            pos = selectPos = start;
            ClearCursorPos();
            return true;
        }

        /// <summary>Replaces the selection with a text, the cursor after it.</summary>
        /// <param name="replace">the text</param>
        public void ReplaceSelection(string replace)
        {
            DeleteSelection();
            string inserted = replace ?? "";
            text = text.Insert(pos, inserted);
            selectPos = pos += inserted.Length;
            ClearCursorPos();
        }

        /// <summary>Replaces the selection with a character.</summary>
        /// <param name="c">the character</param>
        public void Insert(char c)
        {
            ReplaceSelection(c.ToString());
        }

        /// <summary>Deletes the selection, or the character after the cursor; false when nothing changed.</summary>
        public bool Delete()
        {
            if (hasSelection)
            {
                DeleteSelection();
                return true;
            }
            if (pos >= text.Length)
                return false;
            text = text.Remove(pos, 1);
            return true;
        }

        /// <summary>Deletes the selection, or the character before the cursor; false when nothing changed.</summary>
        public bool Backspace()
        {
            if (hasSelection)
            {
                DeleteSelection();
                return true;
            }
            if (pos <= 0)
                return false;
            text = text.Remove(pos - 1, 1);
            selectPos = --pos;
            ClearCursorPos();
            return true;
        }

        /// <summary>Deletes the selection, or back to the start of the word before the cursor; false when nothing changed.</summary>
        public bool DeleteWordBack()
        {
            if (hasSelection)
            {
                DeleteSelection();
                return true;
            }
            int start = FindEndOfPreviousWord(pos);
            if (start == pos)
                return false;
            text = text.Remove(start, pos - start);
            pos = selectPos = start;
            return true;
        }

        /// <summary>Deletes the selection, or to the start of the next word; false when nothing changed.</summary>
        public bool DeleteWordForward()
        {
            if (hasSelection)
            {
                DeleteSelection();
                return true;
            }
            int end = FindStartOfNextWord(pos);
            if (pos >= text.Length)
                return false;
            text = text.Remove(pos, end - pos);
            return true;
        }

        /// <summary>Copies the selection to the clipboard.</summary>
        public void Copy()
        {
            if (pos == selectPos || isPasswordField)
                return;
            int start = Math.Min(pos, selectPos);
            GUIUtility.systemCopyBuffer = text.Substring(start, Math.Max(pos, selectPos) - start);
        }

        /// <summary>Copies the selection to the clipboard and deletes it; false when nothing changed.</summary>
        public bool Cut()
        {
            if (isPasswordField)
                return false;
            Copy();
            return DeleteSelection();
        }

        /// <summary>Replaces the selection with the clipboard's text; false when nothing changed.</summary>
        public bool Paste()
        {
            string pasted = GUIUtility.systemCopyBuffer;
            if (string.IsNullOrEmpty(pasted))
                return false;
            ReplaceSelection(pasted);
            return true;
        }

        /// <summary>Moves the selected text to the second cursor.</summary>
        public void MoveSelectionToAltCursor()
        {
            if (altCursorPos == -1)
                return;
            int target = altCursorPos;
            string moved = SelectedText;
            text = text.Insert(target, moved);
            if (target < pos)
            {
                pos += moved.Length;
                selectPos += moved.Length;
            }
            DeleteSelection();
            pos = selectPos = target;
            ClearCursorPos();
        }

        // Selection.

        /// <summary>Selects the whole text.</summary>
        public void SelectAll()
        {
            pos = 0;
            selectPos = text.Length;
            ClearCursorPos();
        }

        /// <summary>Clears the selection, leaving the cursor where it is.</summary>
        public void SelectNone()
        {
            selectPos = pos;
            ClearCursorPos();
        }

        /// <summary>Selects the word around the cursor.</summary>
        public void SelectCurrentWord()
        {
            ClearCursorPos();
            selectPos = pos;
            int length = text.Length;
            if (length == 0)
                return;
            if (pos >= length)
                pos = length - 1;
            if (selectPos >= length)
                selectPos--;
            bool forward = pos < selectPos;
            pos = FindEndOfClassification(pos, forward ? -1 : 1);
            selectPos = FindEndOfClassification(selectPos, forward ? 1 : -1);
            justSelected = true;
        }

        /// <summary>Selects the paragraph around the cursor.</summary>
        public void SelectCurrentParagraph()
        {
            ClearCursorPos();
            int length = text.Length;
            if (pos < length)
            {
                int lineFeed = FirstLineFeedFrom(pos);
                pos = lineFeed == -1 ? length : lineFeed + 1;
            }
            if (selectPos != 0)
                selectPos = LastLineFeedUpTo(selectPos - 1) + 1;
        }

        // Keyboard operations.

        /// <summary>Moves the cursor one character left, or to the selection's start.</summary>
        public void MoveLeft()
        {
            ClearCursorPos();
            if (pos == selectPos)
                selectPos = pos = Math.Max(pos - 1, 0);
            else
                pos = selectPos = Math.Min(pos, selectPos);
        }

        /// <summary>Moves the cursor one character right, or to the selection's end.</summary>
        public void MoveRight()
        {
            ClearCursorPos();
            if (pos == selectPos)
            {
                pos++;
                ClampPos();
                selectPos = pos;
            }
            else
            {
                pos = selectPos = Math.Max(pos, selectPos);
            }
        }

        /// <summary>Moves the cursor up a line.</summary>
        public void MoveUp()
        {
            pos = selectPos = Math.Max(pos, selectPos);
            GrabGraphicalCursorPos();
            graphicalCursorPos.y -= 1f;
            pos = selectPos = style.GetCursorStringIndex(position, content, graphicalCursorPos);
            if (pos <= 0)
                ClearCursorPos();
        }

        /// <summary>Moves the cursor down a line.</summary>
        public void MoveDown()
        {
            pos = selectPos = Math.Min(pos, selectPos);
            GrabGraphicalCursorPos();
            graphicalCursorPos.y = (float)((double)graphicalCursorPos.y + style.lineHeight + 5f);
            pos = selectPos = style.GetCursorStringIndex(position, content, graphicalCursorPos);
            if (pos == text.Length)
                ClearCursorPos();
        }

        /// <summary>Moves the cursor to the start of its line of text.</summary>
        public void MoveLineStart()
        {
            string t = text;
            int p = Math.Min(pos, selectPos);
            while (p > 0 && t[p - 1] != '\n')
                p--;
            pos = selectPos = p;
        }

        /// <summary>Moves the cursor to the end of its line of text.</summary>
        public void MoveLineEnd()
        {
            int lineFeed = FirstLineFeedFrom(Math.Max(pos, selectPos));
            pos = selectPos = lineFeed == -1 ? text.Length : lineFeed;
        }

        /// <summary>Moves the cursor to the start of the text.</summary>
        public void MoveTextStart()
        {
            pos = selectPos = 0;
        }

        /// <summary>Moves the cursor to the end of the text.</summary>
        public void MoveTextEnd()
        {
            pos = selectPos = text.Length;
        }

        /// <summary>Moves the cursor to the start of its wrapped line as drawn.</summary>
        public void MoveGraphicalLineStart()
        {
            pos = selectPos = GetGraphicalLineStart(Math.Min(pos, selectPos));
        }

        /// <summary>Moves the cursor to the end of its wrapped line as drawn.</summary>
        public void MoveGraphicalLineEnd()
        {
            pos = selectPos = GetGraphicalLineEnd(Math.Max(pos, selectPos));
        }

        /// <summary>Moves the cursor to the start of the word on its left.</summary>
        public void MoveWordLeft()
        {
            pos = selectPos = FindPrevSeperator(Math.Min(pos, selectPos));
        }

        /// <summary>Moves the cursor to the end of the word on its right.</summary>
        public void MoveWordRight()
        {
            pos = selectPos = FindNextSeperator(Math.Max(pos, selectPos));
            ClearCursorPos();
        }

        /// <summary>Moves the cursor to the end of the paragraph, or of the next.</summary>
        public void MoveParagraphForward()
        {
            pos = Math.Max(pos, selectPos);
            if (pos < text.Length)
            {
                int lineFeed = FirstLineFeedFrom(pos + 1);
                pos = selectPos = lineFeed == -1 ? text.Length : lineFeed;
            }
        }

        /// <summary>Moves the cursor to the start of the paragraph, or of the one before.</summary>
        public void MoveParagraphBackward()
        {
            int p = Math.Min(pos, selectPos);
            pos = selectPos = p >= 2 ? LastLineFeedUpTo(p - 2) + 1 : 0;
        }

        /// <summary>Moves the cursor to the start of the next word.</summary>
        public void MoveToStartOfNextWord()
        {
            ClearCursorPos();
            if (pos != selectPos)
                MoveRight();
            else
                pos = selectPos = FindStartOfNextWord(pos);
        }

        /// <summary>Moves the cursor to the end of the previous word.</summary>
        public void MoveToEndOfPreviousWord()
        {
            ClearCursorPos();
            if (pos != selectPos)
                MoveLeft();
            else
                pos = selectPos = FindEndOfPreviousWord(pos);
        }

        /// <summary>Extends the selection one character left.</summary>
        public void SelectLeft()
        {
            if (justSelected && pos > selectPos)
                SwapEnds();
            justSelected = false;
            pos = Math.Max(pos - 1, 0);
        }

        /// <summary>Extends the selection one character right.</summary>
        public void SelectRight()
        {
            if (justSelected && pos < selectPos)
                SwapEnds();
            justSelected = false;
            pos = Math.Min(pos + 1, text.Length);
        }

        void SwapEnds()
        {
            int kept = pos;
            pos = selectPos;
            selectPos = kept;
        }

        /// <summary>Extends the selection up a line.</summary>
        public void SelectUp()
        {
            GrabGraphicalCursorPos();
            graphicalCursorPos.y -= 1f;
            pos = style.GetCursorStringIndex(position, content, graphicalCursorPos);
        }

        /// <summary>Extends the selection down a line.</summary>
        public void SelectDown()
        {
            GrabGraphicalCursorPos();
            graphicalCursorPos.y = (float)((double)graphicalCursorPos.y + style.lineHeight + 5f);
            pos = style.GetCursorStringIndex(position, content, graphicalCursorPos);
        }

        /// <summary>Extends the selection to the start of the text.</summary>
        public void SelectTextStart()
        {
            pos = 0;
        }

        /// <summary>Extends the selection to the end of the text.</summary>
        public void SelectTextEnd()
        {
            pos = text.Length;
        }

        /// <summary>Grows the selection to the start of the wrapped line as drawn.</summary>
        public void ExpandSelectGraphicalLineStart()
        {
            ClearCursorPos();
            if (pos < selectPos)
            {
                pos = GetGraphicalLineStart(pos);
            }
            else
            {
                int old = pos;
                pos = GetGraphicalLineStart(selectPos);
                selectPos = old;
            }
        }

        /// <summary>Grows the selection to the end of the wrapped line as drawn.</summary>
        public void ExpandSelectGraphicalLineEnd()
        {
            ClearCursorPos();
            if (pos > selectPos)
            {
                pos = GetGraphicalLineEnd(pos);
            }
            else
            {
                int old = pos;
                pos = GetGraphicalLineEnd(selectPos);
                selectPos = old;
            }
        }

        /// <summary>Extends the selection to the start of the wrapped line as drawn.</summary>
        public void SelectGraphicalLineStart()
        {
            ClearCursorPos();
            pos = GetGraphicalLineStart(pos);
        }

        /// <summary>Extends the selection to the end of the wrapped line as drawn.</summary>
        public void SelectGraphicalLineEnd()
        {
            ClearCursorPos();
            pos = GetGraphicalLineEnd(pos);
        }

        /// <summary>Extends the selection to the start of the word on the left.</summary>
        public void SelectWordLeft()
        {
            ClearCursorPos();
            int anchor = selectPos;
            int start = pos;
            selectPos = pos;
            MoveWordLeft();
            selectPos = anchor;
            if (anchor < start)
                pos = Math.Max(pos, anchor);
        }

        /// <summary>Extends the selection to the end of the word on the right.</summary>
        public void SelectWordRight()
        {
            ClearCursorPos();
            int anchor = selectPos;
            int start = pos;
            selectPos = pos;
            MoveWordRight();
            selectPos = anchor;
            if (start < anchor)
                pos = Math.Min(pos, anchor);
        }

        /// <summary>Extends the selection to the end of the previous word.</summary>
        public void SelectToEndOfPreviousWord()
        {
            ClearCursorPos();
            pos = FindEndOfPreviousWord(pos);
        }

        /// <summary>Extends the selection to the start of the next word.</summary>
        public void SelectToStartOfNextWord()
        {
            ClearCursorPos();
            pos = FindStartOfNextWord(pos);
        }

        /// <summary>Extends the selection to the end of the paragraph, or of the next.</summary>
        public void SelectParagraphForward()
        {
            ClearCursorPos();
            bool backward = pos < selectPos;
            if (pos < text.Length)
            {
                int lineFeed = FirstLineFeedFrom(pos + 1);
                pos = lineFeed == -1 ? text.Length : lineFeed;
                if (backward && pos > selectPos)
                    pos = selectPos;
            }
        }

        /// <summary>Extends the selection to the start of the paragraph, or of the one before.</summary>
        public void SelectParagraphBackward()
        {
            ClearCursorPos();
            bool forward = pos > selectPos;
            if (pos <= 1)
            {
                pos = selectPos = 0;
                return;
            }
            pos = LastLineFeedUpTo(pos - 2) + 1;
            if (forward && pos < selectPos)
                pos = selectPos;
        }

        // Mouse operations; points are in the field's coordinates.

        int IndexAt(Vector2 cursorPosition)
        {
            return style.GetCursorStringIndex(position, content, cursorPosition + scrollOffset);
        }

        /// <summary>Moves the cursor to the character nearest a point, extending the selection when shift is held.</summary>
        /// <param name="cursorPosition">the point</param>
        public void MoveCursorToPosition(Vector2 cursorPosition)
        {
            selectPos = IndexAt(cursorPosition);
            Event current = Event.current;
            if (current == null || (current.modifiers & EventModifiers.Shift) == 0)
                pos = selectPos;
            ClampPos();
        }

        /// <summary>Moves the second cursor to the character nearest a point.</summary>
        /// <param name="cursorPosition">the point</param>
        public void MoveAltCursorToPosition(Vector2 cursorPosition)
        {
            altCursorPos = IndexAt(cursorPosition);
            ClampPos();
        }

        /// <summary>Whether a point lies on the selected text.</summary>
        /// <param name="cursorPosition">the point</param>
        public bool IsOverSelection(Vector2 cursorPosition)
        {
            int index = IndexAt(cursorPosition);
            return index > Math.Min(pos, selectPos) && index < Math.Max(pos, selectPos);
        }

        /// <summary>Extends the selection to the character nearest a point, by words or paragraphs when dragging does.</summary>
        /// <param name="cursorPosition">the point</param>
        public void SelectToPosition(Vector2 cursorPosition)
        {
            if (!mouseDragSelectsWholeWords)
            {
                pos = IndexAt(cursorPosition);
                return;
            }
            int p = IndexAt(cursorPosition);
            int length = text.Length;
            if (dblClickSnap == DblClickSnapping.Words)
            {
                if (p < dblClickInitPos)
                {
                    pos = FindEndOfClassification(p, -1);
                    selectPos = FindEndOfClassification(dblClickInitPos, 1);
                }
                else
                {
                    if (p >= length)
                        p = length - 1;
                    pos = FindEndOfClassification(p, 1);
                    selectPos = FindEndOfClassification(dblClickInitPos - 1, -1);
                }
                return;
            }
            if (p < dblClickInitPos)
            {
                pos = p <= 0 ? 0 : LastLineFeedUpTo(p - 2) + 1;
                selectPos = LastLineFeedUpTo(dblClickInitPos);
            }
            else
            {
                if (p < length)
                {
                    pos = FirstLineFeedFrom(p + 1) + 1;
                    if (pos <= 0)
                        pos = length;
                }
                else
                {
                    pos = length;
                }
                selectPos = LastLineFeedUpTo(dblClickInitPos - 2) + 1;
            }
        }

        // Keyboard events and the operation dispatch.

        /// <summary>Runs the operation the key map gives a key event; true when there was one.</summary>
        /// <param name="e">the event</param>
        public bool HandleKeyEvent(Event e)
        {
            InitKeyActions();
            EventModifiers modifiers = e.modifiers;
            e.modifiers &= ~EventModifiers.CapsLock;
            if (keyActions.Contains(e))
            {
                TextEditOp op = (TextEditOp)keyActions[e];
                PerformOperation(op);
                e.modifiers = modifiers;
                return true;
            }
            e.modifiers = modifiers;
            return false;
        }

        /// <summary>Runs an editing operation; true when it changed the text.</summary>
        /// <param name="operation">the operation</param>
        public bool PerformOperation(TextEditOp operation)
        {
            switch (operation)
            {
                case TextEditOp.MoveLeft: MoveLeft(); break;
                case TextEditOp.MoveRight: MoveRight(); break;
                case TextEditOp.MoveUp: MoveUp(); break;
                case TextEditOp.MoveDown: MoveDown(); break;
                case TextEditOp.MoveLineStart: MoveLineStart(); break;
                case TextEditOp.MoveLineEnd: MoveLineEnd(); break;
                case TextEditOp.MoveTextStart: MoveTextStart(); break;
                case TextEditOp.MoveTextEnd: MoveTextEnd(); break;
                case TextEditOp.MoveGraphicalLineStart: MoveGraphicalLineStart(); break;
                case TextEditOp.MoveGraphicalLineEnd: MoveGraphicalLineEnd(); break;
                case TextEditOp.MoveWordLeft: MoveWordLeft(); break;
                case TextEditOp.MoveWordRight: MoveWordRight(); break;
                case TextEditOp.MoveParagraphForward: MoveParagraphForward(); break;
                case TextEditOp.MoveParagraphBackward: MoveParagraphBackward(); break;
                case TextEditOp.MoveToStartOfNextWord: MoveToStartOfNextWord(); break;
                case TextEditOp.MoveToEndOfPreviousWord: MoveToEndOfPreviousWord(); break;
                case TextEditOp.SelectLeft: SelectLeft(); break;
                case TextEditOp.SelectRight: SelectRight(); break;
                case TextEditOp.SelectUp: SelectUp(); break;
                case TextEditOp.SelectDown: SelectDown(); break;
                case TextEditOp.SelectTextStart: SelectTextStart(); break;
                case TextEditOp.SelectTextEnd: SelectTextEnd(); break;
                case TextEditOp.ExpandSelectGraphicalLineStart: ExpandSelectGraphicalLineStart(); break;
                case TextEditOp.ExpandSelectGraphicalLineEnd: ExpandSelectGraphicalLineEnd(); break;
                case TextEditOp.SelectGraphicalLineStart: SelectGraphicalLineStart(); break;
                case TextEditOp.SelectGraphicalLineEnd: SelectGraphicalLineEnd(); break;
                case TextEditOp.SelectWordLeft: SelectWordLeft(); break;
                case TextEditOp.SelectWordRight: SelectWordRight(); break;
                case TextEditOp.SelectToEndOfPreviousWord: SelectToEndOfPreviousWord(); break;
                case TextEditOp.SelectToStartOfNextWord: SelectToStartOfNextWord(); break;
                case TextEditOp.SelectParagraphBackward: SelectParagraphBackward(); break;
                case TextEditOp.SelectParagraphForward: SelectParagraphForward(); break;
                case TextEditOp.Delete: return Delete();
                case TextEditOp.Backspace: return Backspace();
                case TextEditOp.DeleteWordBack: return DeleteWordBack();
                case TextEditOp.DeleteWordForward: return DeleteWordForward();
                case TextEditOp.Cut: return Cut();
                case TextEditOp.Copy: Copy(); break;
                case TextEditOp.Paste: return Paste();
                case TextEditOp.SelectAll: SelectAll(); break;
                case TextEditOp.SelectNone: SelectNone(); break;
                default:
                    Debug.Log("Unimplemented: " + (int)operation);
                    break;
            }
            return false;
        }

        static void MapKey(string key, TextEditOp action)
        {
            keyActions[Event.KeyboardEvent(key)] = action;
        }

        void InitKeyActions()
        {
            if (keyActions != null)
                return;
            keyActions = new Hashtable();
            for (int i = 0; i < s_KeyDescriptors.Length; i++)
                MapKey(s_KeyDescriptors[i], s_KeyOperations[i]);
        }

        // Drawing: the composition text in place of the selection, scrolling that follows the
        // cursor, the text with its selection and the drop cursor.
        /// <summary>Draws the text with its cursor, selection and composition, scrolled to show the cursor.</summary>
        /// <param name="newText">the text to draw</param>
        public void DrawCursor(string newText)
        {
            string kept = content.text;
            string shown = newText ?? "";
            string composition = Input.compositionString ?? "";
            if (composition.Length > 0)
            {
                int before = Math.Max(0, Math.Min(pos, shown.Length));
                int after = Math.Max(0, Math.Min(selectPos, shown.Length));
                content.text = shown.Substring(0, before) + composition + shown.Substring(after);
            }
            else
            {
                content.text = shown;
            }

            graphicalCursorPos = style.GetCursorPixelPosition(new Rect(0f, 0f, position.width, position.height), content, pos);
            Input.compositionCursorPos = new Vector2((float)((double)graphicalCursorPos.x + position.x),
                                                     (float)((double)graphicalCursorPos.y + position.y + style.lineHeight));

            RectOffset padding = style.padding;
            Rect r = padding.Remove(position);
            Vector2 size = style.CalcSize(content);
            float lineHeight = style.lineHeight;
            float left = padding.left, top = padding.top, bottom = padding.bottom;

            if (size.x < r.width)
            {
                scrollOffset.x = 0f;
            }
            else
            {
                if ((double)scrollOffset.x + r.width < (double)graphicalCursorPos.x + 1f)
                    scrollOffset.x = (float)((double)graphicalCursorPos.x - r.width);
                if ((double)graphicalCursorPos.x < (double)scrollOffset.x + left)
                    scrollOffset.x = (float)((double)graphicalCursorPos.x - left);
            }

            if (size.y < r.height)
            {
                scrollOffset.y = 0f;
            }
            else
            {
                if ((double)scrollOffset.y + r.height + top < (double)graphicalCursorPos.y + lineHeight)
                    scrollOffset.y = (float)((double)graphicalCursorPos.y - r.height - top + lineHeight);
                if ((double)graphicalCursorPos.y < (double)scrollOffset.y + top)
                    scrollOffset.y = (float)((double)graphicalCursorPos.y - top);
            }

            if (scrollOffset.y > 0f && (double)size.y - scrollOffset.y < r.height)
                scrollOffset.y = (float)((double)size.y - r.height - top - bottom);
            if (scrollOffset.y < 0f)
                scrollOffset.y = 0f;

            style.contentOffset = -scrollOffset;
            style.clipOffset = scrollOffset;

            if (composition.Length > 0)
                style.DrawWithTextSelection(position, content, controlID, pos, pos + composition.Length, true);
            else
                style.DrawWithTextSelection(position, content, controlID, pos, selectPos);

            if (altCursorPos != -1)
                style.DrawCursor(position, content, controlID, altCursorPos);

            style.contentOffset = Vector2.zero;
            style.clipOffset = Vector2.zero;
            content.text = kept;
        }

        // Character classes and word boundaries.

        static bool IsWordChar(char c)
        {
            return char.IsLetterOrDigit(c) || c == '\'';
        }

        static CharacterType ClassifyChar(char c)
        {
            if (char.IsWhiteSpace(c))
                return CharacterType.WhiteSpace;
            if (IsWordChar(c))
                return CharacterType.LetterLike;
            return CharacterType.Symbol;
        }

        int FindNextSeperator(int startPos)
        {
            string t = text;
            int length = t.Length;
            while (startPos < length && !IsWordChar(t[startPos]))
                startPos++;
            while (startPos < length && IsWordChar(t[startPos]))
                startPos++;
            return startPos;
        }

        int FindPrevSeperator(int startPos)
        {
            string t = text;
            int i = startPos - 1;
            while (i > 0 && !IsWordChar(t[i]))
                i--;
            while (i >= 0 && IsWordChar(t[i]))
                i--;
            return i + 1;
        }

        /// <summary>The index of the start of the word after an index.</summary>
        /// <param name="p">the index</param>
        public int FindStartOfNextWord(int p)
        {
            string t = text;
            int length = t.Length;
            if (p >= length)
                return p;
            char c = t[p];
            CharacterType kind = ClassifyChar(c);
            if (kind == CharacterType.WhiteSpace)
            {
                if (c == '\t' || c == '\n')
                    return p + 1;
            }
            else
            {
                while (p < length && ClassifyChar(t[p]) == kind)
                    p++;
            }
            if (p == length)
                return p;
            if (t[p] != ' ')
                return p;
            while (p < length && ClassifyChar(t[p]) == CharacterType.WhiteSpace)
                p++;
            return p;
        }

        /// <summary>The index of the end of the word before an index.</summary>
        /// <param name="p">the index</param>
        public int FindEndOfPreviousWord(int p)
        {
            string t = text;
            if (p <= 0)
                return 0;
            p--;
            while (p > 0 && t[p] == ' ')
                p--;
            CharacterType kind = ClassifyChar(t[p]);
            if (kind != CharacterType.WhiteSpace)
            {
                while (p > 0 && ClassifyChar(t[p - 1]) == kind)
                    p--;
            }
            return p;
        }

        int FindEndOfClassification(int p, int dir)
        {
            string t = text;
            int length = t.Length;
            if (p < 0 || p >= length)
                return p;
            CharacterType kind = ClassifyChar(t[p]);
            do
            {
                p += dir;
                if (p < 0)
                    return 0;
                if (p >= length)
                    return length;
            }
            while (ClassifyChar(t[p]) == kind);
            return dir == 1 ? p : p + 1;
        }

        // The index of the first line feed at or after start, or -1; a start outside the text is
        // clamped into it.
        int FirstLineFeedFrom(int start)
        {
            string t = text;
            if (start >= t.Length)
                return -1;
            return t.IndexOf('\n', Math.Max(start, 0));
        }

        // The index of the last line feed at or before start, or -1.
        int LastLineFeedUpTo(int start)
        {
            string t = text;
            if (start < 0 || t.Length == 0)
                return -1;
            return t.LastIndexOf('\n', Math.Min(start, t.Length - 1));
        }

        int GetGraphicalLineStart(int p)
        {
            Vector2 point = style.GetCursorPixelPosition(position, content, p);
            point.x = 0f;
            return style.GetCursorStringIndex(position, content, point);
        }

        int GetGraphicalLineEnd(int p)
        {
            Vector2 point = style.GetCursorPixelPosition(position, content, p);
            point.x += 5000f;
            return style.GetCursorStringIndex(position, content, point);
        }
    }
}
