using System;
using System.Collections;
using System.Collections.Generic;

namespace VornaEngine
{
    // The window records behind GUI.Window, their order, focus and dragging.
    public partial class GUI
    {
        public delegate void WindowCallback(int id);

        internal static WindowList inGameWindows;

        internal sealed class WindowRecord : IComparable
        {
            internal GUIStyle style;
            internal GUIContent title = new GUIContent();
            internal WindowCallback func;
            internal GUISkin skin;
            internal Rect rect;
            internal int depth;
            internal float opacity;
            internal int id;
            internal bool used;
            internal bool moved;
            internal bool forceRect;
            internal Color color;
            internal Color backgroundColor;
            internal Color contentColor;
            internal Matrix4x4 matrix;
            internal int hint;
            internal bool enabled;

            internal static WindowRecord currentWindow;

            internal WindowRecord(int id)
            {
                this.id = id;
                hint = HintOf("WindowHint" + id);
                depth = WindowList.current.table.Count;
            }

            public int CompareTo(object other)
            {
                return depth - ((WindowRecord)other).depth;
            }

            internal void Do()
            {
                GUIUtility.GetControlID(hint, FocusType.Passive);
                currentWindow = this;
                GUIClip.Push(rect);
                try
                {
                    GUIStyle.showKeyboardFocus = focusedWindowID == id;
                    func(id);
                }
                finally
                {
                    GUIStyle.showKeyboardFocus = true;
                    GUIClip.Pop();
                    currentWindow = null;
                }
            }

            internal void LoadGUIState()
            {
                GUI.color = color;
                GUI.backgroundColor = backgroundColor;
                GUI.contentColor = contentColor;
                GUI.matrix = matrix;
                GUI.skin = skin;
                GUI.enabled = enabled;
            }
        }

        internal sealed class WindowList
        {
            internal Hashtable table = new Hashtable();
            internal static WindowList current = new WindowList();
            internal static Hashtable listsByKey;

            internal WindowRecord Get(int id)
            {
                WindowRecord record = (WindowRecord)table[id];
                if (record == null)
                    Debug.LogError("GUI Error: No window with ID " + id);
                return record;
            }
        }

        internal sealed class WindowDragState
        {
            internal Vector2 dragStartPos;
            internal Rect dragStartRect;
        }

        public static Rect Window(int id, Rect clientRect, WindowCallback func, string text)
        {
            return DoWindow(id, clientRect, func, GUIContent.Temp(text), s_Skin.window, true);
        }

        public static Rect Window(int id, Rect clientRect, WindowCallback func, Texture image)
        {
            return DoWindow(id, clientRect, func, GUIContent.Temp(image), s_Skin.window, true);
        }

        public static Rect Window(int id, Rect clientRect, WindowCallback func, GUIContent content)
        {
            return DoWindow(id, clientRect, func, content, s_Skin.window, true);
        }

        public static Rect Window(int id, Rect clientRect, WindowCallback func, string text, GUIStyle style)
        {
            return DoWindow(id, clientRect, func, GUIContent.Temp(text), style, true);
        }

        public static Rect Window(int id, Rect clientRect, WindowCallback func, Texture image, GUIStyle style)
        {
            return DoWindow(id, clientRect, func, GUIContent.Temp(image), style, true);
        }

        public static Rect Window(int id, Rect clientRect, WindowCallback func, GUIContent title, GUIStyle style)
        {
            return DoWindow(id, clientRect, func, title, style, true);
        }

        internal static Rect DoWindow(int id, Rect clientRect, WindowCallback func, GUIContent title, GUIStyle style, bool forceRect)
        {
            GUIUtility.CheckOnGUI();
            WindowList list = WindowList.current;
            WindowRecord record = (WindowRecord)list.table[id];
            if (record == null)
            {
                record = new WindowRecord(id);
                list.table[id] = record;
                windowOrderChanged = true;
            }
            if (!record.moved)
                record.rect = clientRect;
            record.moved = false;
            record.opacity = 1f;
            record.style = style;
            record.title.text = title.text;
            record.title.image = title.image;
            record.title.tooltip = title.tooltip;
            record.func = func;
            record.used = true;
            record.enabled = enabled;
            record.color = color;
            record.backgroundColor = backgroundColor;
            record.matrix = matrix;
            record.skin = skin;
            record.contentColor = contentColor;
            record.forceRect = forceRect;
            return record.rect;
        }

        public static void DragWindow()
        {
            DragWindow(new Rect(0, 0, 10000, 10000));
        }

        public static void DragWindow(Rect position)
        {
            GUIUtility.CheckOnGUI();
            WindowRecord win = WindowRecord.currentWindow;
            if (win == null)
            {
                Debug.LogError("Dragwindow can only be called within a window callback");
                return;
            }
            int id = GUIUtility.GetControlID(FocusType.Passive);
            WindowDragState state = (WindowDragState)GUIUtility.GetStateObject(typeof(WindowDragState), id + 100);
            Event current = Event.current;
            switch (current.GetTypeForControl(id))
            {
                case EventType.MouseDown:
                    if (position.Contains(current.mousePosition) && GUIUtility.hotControl == 0)
                    {
                        GUIUtility.hotControl = id;
                        current.Use();
                        Vector3 corner = win.matrix.MultiplyPoint(new Vector3(win.rect.x, win.rect.y, 0));
                        state.dragStartPos = GUIClip.GetAbsoluteMousePosition() - new Vector2(corner.x, corner.y);
                        state.dragStartRect = win.rect;
                    }
                    break;
                case EventType.MouseUp:
                    if (GUIUtility.hotControl == id)
                    {
                        GUIUtility.hotControl = 0;
                        current.Use();
                    }
                    break;
                case EventType.MouseDrag:
                    if (GUIUtility.hotControl == id)
                    {
                        Vector2 moved = GUIClip.GetAbsoluteMousePosition() - state.dragStartPos;
                        Vector3 p = win.matrix.inverse.MultiplyPoint(new Vector3(moved.x, moved.y, 0));
                        win.rect = new Rect(p.x, p.y, state.dragStartRect.width, state.dragStartRect.height);
                        win.moved = true;
                        current.Use();
                    }
                    break;
            }
        }

        public static void BringWindowToFront(int windowID)
        {
            GUIUtility.CheckOnGUI();
            WindowRecord record = WindowList.current.Get(windowID);
            if (record == null)
                return;
            int front = 0;
            foreach (WindowRecord r in WindowList.current.table.Values)
                front = Math.Min(front, r.depth);
            record.depth = front - 1;
            windowOrderChanged = true;
        }

        public static void BringWindowToBack(int windowID)
        {
            GUIUtility.CheckOnGUI();
            WindowRecord record = WindowList.current.Get(windowID);
            if (record == null)
                return;
            int back = 0;
            foreach (WindowRecord r in WindowList.current.table.Values)
                back = Math.Max(back, r.depth);
            record.depth = back + 1;
            windowOrderChanged = true;
        }

        public static void FocusWindow(int windowID)
        {
            GUIUtility.CheckOnGUI();
            focusedWindowID = windowID;
        }

        public static void UnfocusWindow()
        {
            GUIUtility.CheckOnGUI();
            focusedWindowID = -1;
        }

        internal static List<WindowRecord> SortedWindowList()
        {
            List<WindowRecord> list = new List<WindowRecord>();
            foreach (WindowRecord r in WindowList.current.table.Values)
                list.Add(r);
            list.Sort();
            return list;
        }

        internal static WindowRecord WindowUnderMouse()
        {
            Event current = Event.current;
            foreach (WindowRecord r in SortedWindowList())
            {
                matrix = r.matrix;
                if (r.rect.Contains(current.mousePosition))
                    return r;
            }
            return null;
        }

        static WindowRecord FocusedWindow()
        {
            return (WindowRecord)WindowList.current.table[focusedWindowID];
        }

        static partial void GetCurrentWindowID(ref int id)
        {
            if (WindowRecord.currentWindow != null)
                id = WindowRecord.currentWindow.id;
        }

        static partial void RunWindowsForEvent(IDList ids, int key)
        {
            WindowList list;
            if (key == 0)
            {
                if (inGameWindows == null)
                    inGameWindows = new WindowList();
                list = inGameWindows;
            }
            else
            {
                if (WindowList.listsByKey == null)
                    WindowList.listsByKey = new Hashtable();
                list = (WindowList)WindowList.listsByKey[key];
                if (list == null)
                {
                    list = new WindowList();
                    WindowList.listsByKey[key] = list;
                }
            }
            WindowList.current = list;

            Event current = Event.current;
            EventType type = current.type;
            WindowRecord hit = null;
            switch (type)
            {
                case EventType.Layout:
                    foreach (WindowRecord r in list.table.Values)
                        r.used = false;
                    break;
                case EventType.MouseDown:
                    focusedWindowID = -1;
                    foreach (WindowRecord r in SortedWindowList())
                    {
                        matrix = r.matrix;
                        if (r.rect.Contains(current.mousePosition))
                        {
                            focusedWindowID = r.id;
                            r.depth = -1;
                            hit = r;
                            break;
                        }
                    }
                    if (hit != null || windowOrderChanged)
                    {
                        int depth = 0;
                        foreach (WindowRecord r in SortedWindowList())
                            r.depth = depth++;
                        windowOrderChanged = false;
                    }
                    break;
                case EventType.MouseUp:
                case EventType.MouseDrag:
                    hit = GUIUtility.hotControl == 0 ? WindowUnderMouse() : FocusedWindow();
                    break;
                case EventType.DragUpdated:
                case EventType.DragPerform:
                case EventType.DragExited:
                    hit = WindowUnderMouse();
                    break;
                case EventType.Repaint:
                    return;
                default:
                    hit = FocusedWindow();
                    break;
            }
            if (hit == null)
                return;
            bool layout = type == EventType.Layout;
            hit.LoadGUIState();
            IDList saved = GUIUtility.currentIDList;
            GUIUtility.BeginIDList(ids, hit.id, true, layout, true);
            hit.Do();
            GUIUtility.BeginIDList(saved, 0, false, layout, false);
            GUIUtility.SetDidGUIWindowsEatLastEvent(true);
        }

        static partial void RunWindowsAtEnd(IDList ids)
        {
            Event current = Event.current;
            WindowList list = WindowList.current;
            if (current.type == EventType.Layout)
            {
                Hashtable kept = new Hashtable();
                IDList saved = GUIUtility.currentIDList;
                // A window function may open windows of its own: run over a copy in table order.
                foreach (WindowRecord r in new ArrayList(list.table.Values))
                {
                    if (!r.used)
                        continue;
                    GUILayoutOption[] options = r.forceRect ? new[] { GUILayout.Width(r.rect.width), GUILayout.Height(r.rect.height) } : null;
                    GUILayoutUtility.BeginWindow(r.id, r.style, options);
                    r.LoadGUIState();
                    GUIUtility.BeginIDList(ids, r.id, true, true, true);
                    r.Do();
                    GUILayoutUtility.LayoutCurrent();
                    kept[r.id] = r;
                }
                GUIUtility.BeginIDList(saved, 0, false, true, false);
                list.table = kept;
            }
            else if (current.type == EventType.Repaint)
            {
                List<WindowRecord> backToFront = SortedWindowList();
                backToFront.Reverse();
                IDList saved = GUIUtility.currentIDList;
                foreach (WindowRecord r in backToFront)
                {
                    r.LoadGUIState();
                    bool over = r.rect.Contains(current.mousePosition);
                    if (!ReferenceEquals(r.style, GUIStyle.none))
                        r.style.Draw(r.rect, r.title, over, false, focusedWindowID == r.id, false);
                    if (over)
                        GUIUtility.mouseUsed = true;
                    GUIUtility.BeginIDList(ids, r.id, true, false, true);
                    r.Do();
                }
                GUIUtility.BeginIDList(saved, 0, false, false, false);
            }
        }
    }

    public partial class GUILayoutUtility
    {
        static partial void LayoutWindowRoot(GUILayoutGroup g)
        {
            GUI.WindowRecord record = GUI.WindowList.current.Get(g.windowID);
            if (record == null)
                return;
            Rect r = record.rect;
            g.CalcWidth();
            g.SetHorizontal(r.x, GUILayoutGroup.Clamp(r.width, g.minWidth, g.maxWidth));
            g.CalcHeight();
            g.SetVertical(r.y, GUILayoutGroup.Clamp(r.height, g.minHeight, g.maxHeight));
            if (g.rect != r)
            {
                record.rect = g.rect;
                record.moved = true;
            }
        }
    }
}
