using System;
using System.Collections;

namespace VornaEngine
{
    // The editing state behind one text control: cursor and selection, undo backup, scrolling,
    // the editing operations, the default key map and the mouse operations.
    public partial class TextEditor : IKeyboardFocusReceiver
    {
        public enum DblClickSnapping : byte
        {
            Words = 0,
            Paragraphs = 1,
        }

        enum CharacterType
        {
            LetterLike = 0,
            Symbol = 1,
            Symbol2 = 2,
            WhiteSpace = 3,
        }

        public enum TextEditOp
        {
            MoveLeft = 0,
            MoveRight = 1,
            MoveUp = 2,
            MoveDown = 3,
            MoveLineStart = 4,
            MoveLineEnd = 5,
            MoveTextStart = 6,
            MoveTextEnd = 7,
            MoveGraphicalLineStart = 10,
            MoveGraphicalLineEnd = 11,
            MoveWordLeft = 12,
            MoveWordRight = 13,
            MoveParagraphForward = 14,
            MoveParagraphBackward = 15,
            MoveToStartOfNextWord = 16,
            MoveToEndOfPreviousWord = 17,
            SelectLeft = 18,
            SelectRight = 19,
            SelectUp = 20,
            SelectDown = 21,
            SelectTextStart = 22,
            SelectTextEnd = 23,
            ExpandSelectGraphicalLineStart = 26,
            ExpandSelectGraphicalLineEnd = 27,
            SelectGraphicalLineStart = 28,
            SelectGraphicalLineEnd = 29,
            SelectWordLeft = 30,
            SelectWordRight = 31,
            SelectToEndOfPreviousWord = 32,
            SelectToStartOfNextWord = 33,
            SelectParagraphBackward = 34,
            SelectParagraphForward = 35,
            Delete = 36,
            Backspace = 37,
            DeleteWordBack = 38,
            DeleteWordForward = 39,
            Cut = 40,
            Copy = 41,
            Paste = 42,
            SelectAll = 43,
            SelectNone = 44,
        }

        public TouchScreenKeyboard keyboard;
        public GUIContent content = new GUIContent();
        public GUIStyle style = GUIStyle.none;
        public string oldText;
        public int pos;
        public int selectPos;
        public int controlID;
        public Rect position;
        public bool multiline;
        public bool isPasswordField;
        public Vector2 scrollOffset = Vector2.zero;
        public Vector2 graphicalCursorPos;
        public Vector2 graphicalSelectCursorPos;
        public bool mouseDragSelectsWholeWords;
        public int dblClickInitPos;
        public DblClickSnapping dblClickSnap;
        public bool justSelected;
        public int altCursorPos = -1;
        public int oldPos;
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

        public void KeyboardFocusGained()
        {
            if (multiline)
                pos = selectPos = 0;
            else
                SelectAll();
        }

        public void KeyboardFocusLost()
        {
            scrollOffset = Vector2.zero;
        }

        public void ClearCursorPos()
        {
            altCursorPos = -1;
        }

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

        public bool hasSelection
        {
            get { return pos != selectPos; }
        }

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

        public bool CanPaste()
        {
            return GUIUtility.systemCopyBuffer.Length != 0;
        }

        public void SaveBackup()
        {
            oldText = text;
            oldPos = pos;
            oldSelectPos = selectPos;
        }

        public void Undo()
        {
            text = oldText;
            pos = oldPos;
            selectPos = oldSelectPos;
        }

        public void MouseDragSelectsWholeWords(bool on)
        {
            mouseDragSelectsWholeWords = on;
            dblClickInitPos = pos;
        }

        public void DblClickSnap(DblClickSnapping snapping)
        {
            dblClickSnap = snapping;
        }

        public void GrabGraphicalCursorPos()
        {
            graphicalCursorPos = style.GetCursorPixelPosition(position, content, pos);
            graphicalSelectCursorPos = style.GetCursorPixelPosition(position, content, selectPos);
        }

        // Text changes.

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

        public void ReplaceSelection(string replace)
        {
            DeleteSelection();
            string inserted = replace ?? "";
            text = text.Insert(pos, inserted);
            selectPos = pos += inserted.Length;
            ClearCursorPos();
        }

        public void Insert(char c)
        {
            ReplaceSelection(c.ToString());
        }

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

        public void Copy()
        {
            if (pos == selectPos || isPasswordField)
                return;
            int start = Math.Min(pos, selectPos);
            GUIUtility.systemCopyBuffer = text.Substring(start, Math.Max(pos, selectPos) - start);
        }

        public bool Cut()
        {
            if (isPasswordField)
                return false;
            Copy();
            return DeleteSelection();
        }

        public bool Paste()
        {
            string pasted = GUIUtility.systemCopyBuffer;
            if (string.IsNullOrEmpty(pasted))
                return false;
            ReplaceSelection(pasted);
            return true;
        }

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

        public void SelectAll()
        {
            pos = 0;
            selectPos = text.Length;
            ClearCursorPos();
        }

        public void SelectNone()
        {
            selectPos = pos;
            ClearCursorPos();
        }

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

        public void MoveLeft()
        {
            ClearCursorPos();
            if (pos == selectPos)
                selectPos = pos = Math.Max(pos - 1, 0);
            else
                pos = selectPos = Math.Min(pos, selectPos);
        }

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

        public void MoveUp()
        {
            pos = selectPos = Math.Max(pos, selectPos);
            GrabGraphicalCursorPos();
            graphicalCursorPos.y -= 1f;
            pos = selectPos = style.GetCursorStringIndex(position, content, graphicalCursorPos);
            if (pos <= 0)
                ClearCursorPos();
        }

        public void MoveDown()
        {
            pos = selectPos = Math.Min(pos, selectPos);
            GrabGraphicalCursorPos();
            graphicalCursorPos.y = (float)((double)graphicalCursorPos.y + style.lineHeight + 5f);
            pos = selectPos = style.GetCursorStringIndex(position, content, graphicalCursorPos);
            if (pos == text.Length)
                ClearCursorPos();
        }

        public void MoveLineStart()
        {
            string t = text;
            int p = Math.Min(pos, selectPos);
            while (p > 0 && t[p - 1] != '\n')
                p--;
            pos = selectPos = p;
        }

        public void MoveLineEnd()
        {
            int lineFeed = FirstLineFeedFrom(Math.Max(pos, selectPos));
            pos = selectPos = lineFeed == -1 ? text.Length : lineFeed;
        }

        public void MoveTextStart()
        {
            pos = selectPos = 0;
        }

        public void MoveTextEnd()
        {
            pos = selectPos = text.Length;
        }

        public void MoveGraphicalLineStart()
        {
            pos = selectPos = GetGraphicalLineStart(Math.Min(pos, selectPos));
        }

        public void MoveGraphicalLineEnd()
        {
            pos = selectPos = GetGraphicalLineEnd(Math.Max(pos, selectPos));
        }

        public void MoveWordLeft()
        {
            pos = selectPos = FindPrevSeperator(Math.Min(pos, selectPos));
        }

        public void MoveWordRight()
        {
            pos = selectPos = FindNextSeperator(Math.Max(pos, selectPos));
            ClearCursorPos();
        }

        public void MoveParagraphForward()
        {
            pos = Math.Max(pos, selectPos);
            if (pos < text.Length)
            {
                int lineFeed = FirstLineFeedFrom(pos + 1);
                pos = selectPos = lineFeed == -1 ? text.Length : lineFeed;
            }
        }

        public void MoveParagraphBackward()
        {
            int p = Math.Min(pos, selectPos);
            pos = selectPos = p >= 2 ? LastLineFeedUpTo(p - 2) + 1 : 0;
        }

        public void MoveToStartOfNextWord()
        {
            ClearCursorPos();
            if (pos != selectPos)
                MoveRight();
            else
                pos = selectPos = FindStartOfNextWord(pos);
        }

        public void MoveToEndOfPreviousWord()
        {
            ClearCursorPos();
            if (pos != selectPos)
                MoveLeft();
            else
                pos = selectPos = FindEndOfPreviousWord(pos);
        }

        public void SelectLeft()
        {
            if (justSelected && pos > selectPos)
                SwapEnds();
            justSelected = false;
            pos = Math.Max(pos - 1, 0);
        }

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

        public void SelectUp()
        {
            GrabGraphicalCursorPos();
            graphicalCursorPos.y -= 1f;
            pos = style.GetCursorStringIndex(position, content, graphicalCursorPos);
        }

        public void SelectDown()
        {
            GrabGraphicalCursorPos();
            graphicalCursorPos.y = (float)((double)graphicalCursorPos.y + style.lineHeight + 5f);
            pos = style.GetCursorStringIndex(position, content, graphicalCursorPos);
        }

        public void SelectTextStart()
        {
            pos = 0;
        }

        public void SelectTextEnd()
        {
            pos = text.Length;
        }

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

        public void SelectGraphicalLineStart()
        {
            ClearCursorPos();
            pos = GetGraphicalLineStart(pos);
        }

        public void SelectGraphicalLineEnd()
        {
            ClearCursorPos();
            pos = GetGraphicalLineEnd(pos);
        }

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

        public void SelectToEndOfPreviousWord()
        {
            ClearCursorPos();
            pos = FindEndOfPreviousWord(pos);
        }

        public void SelectToStartOfNextWord()
        {
            ClearCursorPos();
            pos = FindStartOfNextWord(pos);
        }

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

        public void MoveCursorToPosition(Vector2 cursorPosition)
        {
            selectPos = IndexAt(cursorPosition);
            Event current = Event.current;
            if (current == null || (current.modifiers & EventModifiers.Shift) == 0)
                pos = selectPos;
            ClampPos();
        }

        public void MoveAltCursorToPosition(Vector2 cursorPosition)
        {
            altCursorPos = IndexAt(cursorPosition);
            ClampPos();
        }

        public bool IsOverSelection(Vector2 cursorPosition)
        {
            int index = IndexAt(cursorPosition);
            return index > Math.Min(pos, selectPos) && index < Math.Max(pos, selectPos);
        }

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
