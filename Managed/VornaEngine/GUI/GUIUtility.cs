using System;
using System.Collections;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>
    /// The bookkeeping behind the immediate-mode controls: hot and keyboard control, named controls,
    /// the tab order, per-control state objects, and the entry points that open and close one GUI call.
    /// </summary>
    public partial class GUIUtility
    {
        private static int s_HotControl;
        private static int s_KeyboardControl;
        internal static IDList currentIDList;
        private static int s_SkinMode;
        private static int s_CurrentScriptInstanceID;
        private static int s_UseGUILayout;
        private static IDList s_PendingIDList;
        internal static bool insideOnGUI;
        internal static readonly Rect defaultControlRect = new Rect(0, 0, 1, 1);
        internal static int tabSearchState;
        internal static int firstFocusable;
        internal static int previousFocusable;
        internal static int nextFocusable;
        internal static int lastFocusable;
        internal static Hashtable controlRects = new Hashtable();
        internal static ScrollViewRecord focusedScrollView;
        internal static Vector2 screenPointOffset;

        /// <summary>Starts looking for the controls before and after the keyboard control in the tab order.</summary>
        public static void BeginTabControlSearch()
        {
            firstFocusable = 0;
            previousFocusable = 0;
            nextFocusable = 0;
            lastFocusable = 0;
            tabSearchState = 1;
        }

        /// <summary>Ends the tab search, moving the keyboard to the next (1) or previous (-1) focusable control; logs an error when no search was begun.</summary>
        /// <param name="direction">1 for the next, -1 for the previous</param>
        public static void EndTabControlSearch(int direction)
        {
            if (tabSearchState == 0)
            {
                Debug.LogError("Ending a tab search that was never begun, direction " + direction);
                return;
            }
            if (direction == 1)
            {
                if (tabSearchState == 1 || tabSearchState == 2)
                    s_KeyboardControl = firstFocusable;
                else if (tabSearchState == 3)
                    s_KeyboardControl = nextFocusable;
                else
                    Debug.Log("Tab search in unknown state " + tabSearchState);
            }
            else if (direction == -1)
            {
                if (tabSearchState == 1)
                    s_KeyboardControl = lastFocusable;
                else if (tabSearchState == 2 || tabSearchState == 3)
                    s_KeyboardControl = previousFocusable != 0 ? previousFocusable : lastFocusable;
                else
                    Debug.Log("Tab search in unknown state " + tabSearchState);
            }
        }

        // One focusable control met during a key-down pass moves the search on.
        internal static void AdvanceTabSearch(int id)
        {
            switch (tabSearchState)
            {
                case 1:
                    if (firstFocusable == 0)
                        firstFocusable = id;
                    if (id == s_KeyboardControl)
                        tabSearchState = 2;
                    else
                        previousFocusable = id;
                    break;
                case 2:
                    nextFocusable = id;
                    tabSearchState = 3;
                    break;
                case 3:
                    lastFocusable = id;
                    break;
            }
        }

        /// <summary>Gives the keyboard to the control of a name.</summary>
        /// <param name="name">the name given with NameNextControl</param>
        public static void FocusNamedControl(string name)
        {
            NamedControlRecord record = IDList.namedControls[name] as NamedControlRecord;
            if (record != null && record.controlID != s_KeyboardControl)
                record.Restore();
        }

        // No focus notifications: the engine only resets the keyboard control with it.
        internal static void Internal_SetKeyboardControl(int id)
        {
            s_KeyboardControl = id;
        }

        internal static int Internal_GetKeyboardControl()
        {
            return s_KeyboardControl;
        }

        /// <summary>Names the next control.</summary>
        /// <param name="name">the name</param>
        public static void NameNextControl(string name)
        {
            IDList.pendingControlName = name;
        }

        /// <summary>The name of the control that has the keyboard, or "".</summary>
        public static string GetFocusedControlName()
        {
            if (s_KeyboardControl < 0)
                return "";
            foreach (DictionaryEntry entry in IDList.namedControls)
            {
                if (((NamedControlRecord)entry.Value).controlID == s_KeyboardControl)
                    return (string)entry.Key;
            }
            return "";
        }

        /// <summary>A new id for a control.</summary>
        /// <param name="focus">how it takes the keyboard</param>
        public static int GetControlID(FocusType focus)
        {
            return GetControlID(0, focus);
        }

        /// <summary>A new id for a control, kept across frames by a hint.</summary>
        /// <param name="hint">a number the control chooses</param>
        /// <param name="focus">how it takes the keyboard</param>
        public static int GetControlID(int hint, FocusType focus)
        {
            return currentIDList.GetControlID(hint, focus);
        }

        /// <summary>A new id for a control, kept across frames by its content.</summary>
        /// <param name="contents">the control's content</param>
        /// <param name="focus">how it takes the keyboard</param>
        public static int GetControlID(GUIContent contents, FocusType focus)
        {
            return GetControlID(contents.hash, focus);
        }

        /// <summary>A new id for a control at a place.</summary>
        /// <param name="focus">how it takes the keyboard</param>
        /// <param name="position">its rectangle</param>
        public static int GetControlID(FocusType focus, Rect position)
        {
            return GetControlID(0, focus, position);
        }

        /// <summary>A new id for a control at a place, kept across frames by a hint.</summary>
        /// <param name="hint">a number the control chooses</param>
        /// <param name="focus">how it takes the keyboard</param>
        /// <param name="position">its rectangle</param>
        public static int GetControlID(int hint, FocusType focus, Rect position)
        {
            return currentIDList.GetControlID(hint, focus, position);
        }

        /// <summary>A new id for a control at a place, kept across frames by its content.</summary>
        /// <param name="contents">the control's content</param>
        /// <param name="focus">how it takes the keyboard</param>
        /// <param name="position">its rectangle</param>
        public static int GetControlID(GUIContent contents, FocusType focus, Rect position)
        {
            return GetControlID(contents.hash, focus, position);
        }

        /// <summary>The control's state object of a type, made when there is none.</summary>
        /// <param name="t">the type</param>
        /// <param name="controlID">the control</param>
        public static object GetStateObject(Type t, int controlID)
        {
            return IDList.GetStateObject(t, controlID);
        }

        /// <summary>The control's state object of a type, or null.</summary>
        /// <param name="t">the type</param>
        /// <param name="controlID">the control</param>
        public static object QueryStateObject(Type t, int controlID)
        {
            return IDList.FindStateObject(t, controlID);
        }

        internal static object FindStateObject(Type t, int controlID)
        {
            return IDList.FindStateObject(t, controlID);
        }

        internal static void BeginIDList(IDList ids, int instanceID, bool isWindow, bool clearFocusOrder, bool resetIDs)
        {
            currentIDList = ids;
            GUILayoutUtility.SelectLayoutCache(instanceID, isWindow);
            if (resetIDs && ids != null)
                ids.ResetForEvent(clearFocusOrder);
        }

        internal static void SkipToControlID(int id)
        {
            currentIDList.SkipToControlID(id);
        }

        /// <summary>The control that owns the mouse; 0 for none.</summary>
        public static int hotControl
        {
            get { return s_HotControl; }
            set { s_HotControl = value; }
        }

        internal static bool HasHotControl()
        {
            return s_HotControl != 0;
        }

        /// <summary>
        /// The control that owns the keyboard; 0 for none. Setting it tells the state objects of the
        /// old and the new control, even when the value does not change.
        /// </summary>
        public static int keyboardControl
        {
            get { return s_KeyboardControl; }
            set
            {
                IKeyboardFocusReceiver old = FindStateObject(typeof(IKeyboardFocusReceiver), s_KeyboardControl) as IKeyboardFocusReceiver;
                if (old != null)
                    old.KeyboardFocusLost();
                s_KeyboardControl = value;
                SetKeyboardScriptInstanceID(s_CurrentScriptInstanceID);
                IKeyboardFocusReceiver gained = FindStateObject(typeof(IKeyboardFocusReceiver), value) as IKeyboardFocusReceiver;
                if (gained != null)
                    gained.KeyboardFocusGained();
            }
        }

        /// <summary>Leaves the running OnGUI at once, without an error.</summary>
        public static void ExitGUI()
        {
            throw new GUIExitException();
        }

        internal static GUISkin GetDefaultSkin()
        {
            return GetBuiltinSkin(s_SkinMode);
        }

        internal static GUISkin GetBuiltinSkin(int skin)
        {
            return Internal_LoadSkin(skin) as GUISkin;
        }

        internal static void SetBeginGUIArguments(Event evt, int skinMode, int instanceID, int useGUILayout, IDList ids)
        {
            Event.current = evt;
            s_SkinMode = skinMode;
            s_CurrentScriptInstanceID = instanceID;
            s_UseGUILayout = useGUILayout;
            s_PendingIDList = ids;
        }

        internal static void BeginGUI()
        {
            insideOnGUI = true;
            GUI.skin = null;
            GUI.ClearTooltipsAndReset();
            GUIClip.Begin();
            Event current = Event.current;
            bool layout = current != null && current.type == EventType.Layout;
            BeginIDList(s_PendingIDList, s_CurrentScriptInstanceID, false, layout, true);
            if (s_UseGUILayout != 0)
                GUILayoutUtility.Begin(s_CurrentScriptInstanceID);
            GUI.changed = false;
        }

        internal static void EndGUI(int layoutFlag, int windowsFlag, IDList ids)
        {
            try
            {
                currentIDList = ids;
                Event current = Event.current;
                if (layoutFlag != 0 && current != null && current.type == EventType.Layout)
                    GUILayoutUtility.Layout();
                if (windowsFlag != 0)
                    GUI.EndWindows(GetInGameWindowsIDList());
                BeginIDList(ids, s_CurrentScriptInstanceID, false, false, true);
                GUIClip.End();
            }
            finally
            {
                Event.current = null;
                Internal_ExitGUI();
                insideOnGUI = false;
                currentIDList = null;
            }
        }

        internal static bool EndGUIFromException(Exception exception)
        {
            if (exception == null)
                return false;
            if (!(exception is GUIExitException) && !(exception.InnerException is GUIExitException))
                return false;
            try
            {
                GUIClip.EndThroughException();
            }
            finally
            {
                Internal_ExitGUI();
                insideOnGUI = false;
                currentIDList = null;
            }
            return true;
        }

        internal static void CheckOnGUI()
        {
            if (!insideOnGUI)
                throw new ArgumentException("You can only call GUI functions from inside OnGUI.");
        }

        internal static void ClearControlRects()
        {
            controlRects.Clear();
            focusedScrollView = null;
        }

        internal static void MoveKeyboardFocus(bool forward)
        {
            int before = s_KeyboardControl;
            CycleKeyboardFocus(before, forward, true);
            int after = s_KeyboardControl;
            if (after == before || focusedScrollView == null)
                return;
            object rect = controlRects[after];
            if (rect != null)
                focusedScrollView.ScrollTo((Rect)rect);
        }

        internal static void HandleTabKey()
        {
            Event current = Event.current;
            if (current == null || current.type != EventType.KeyDown || current.keyCode != KeyCode.Tab || currentIDList == null)
                return;
            int index = currentIDList.focusOrder.IndexOf(s_KeyboardControl);
            if (index >= 0)
                CycleKeyboardFocus(s_KeyboardControl, (current.modifiers & EventModifiers.Shift) == 0, false);
        }

        internal static void CycleKeyboardFocus(int current, bool forward, bool handOff)
        {
            ArrayList order = currentIDList.focusOrder;
            int n = order.Count;
            int p;
            if (current == -1)
                p = forward ? -1 : n;
            else
            {
                p = order.IndexOf(current);
                if (p < 0)
                    p = n;
            }
            int q = forward ? p + 1 : p - 1;
            if (q >= n)
            {
                if (handOff)
                    SetKeyboardDirection(1);
                else if (n > 0)
                    keyboardControl = (int)order[0];
            }
            else if (q < 0)
            {
                if (handOff)
                    SetKeyboardDirection(-1);
                else if (n > 0)
                    keyboardControl = (int)order[n - 1];
            }
            else
                keyboardControl = (int)order[q];
        }

        internal static bool IsKeyboardFocusable(FocusType focus)
        {
            return focus != FocusType.Native && focus != FocusType.Passive;
        }

        internal static bool mouseUsed
        {
            get { return GetMouseUsed(); }
            set { SetMouseUsed(value); }
        }

        internal static int currentScriptInstanceID
        {
            get { return s_CurrentScriptInstanceID; }
        }

        /// <summary>A point of GUI space on the screen.</summary>
        /// <param name="guiPoint">the point</param>
        public static Vector2 GUIToScreenPoint(Vector2 guiPoint)
        {
            Vector2 p = GUIClip.Unclip(guiPoint);
            return new Vector2(p.x + screenPointOffset.x, p.y + screenPointOffset.y);
        }

        /// <summary>A point of the screen in GUI space.</summary>
        /// <param name="screenPoint">the point</param>
        public static Vector2 ScreenToGUIPoint(Vector2 screenPoint)
        {
            Vector2 p = GUIClip.Clip(screenPoint);
            return new Vector2(p.x - screenPointOffset.x, p.y - screenPointOffset.y);
        }

        /// <summary>Turns the GUI's matrix about a point.</summary>
        /// <param name="angle">the angle, in degrees</param>
        /// <param name="pivotPoint">the point</param>
        public static void RotateAroundPivot(float angle, Vector2 pivotPoint)
        {
            Matrix4x4 m = GUI.matrix;
            GUI.matrix = Matrix4x4.identity;
            Vector2 p = GUIClip.Unclip(pivotPoint);
            Vector3 pivot = new Vector3(p.x, p.y, 0);
            GUI.matrix = Matrix4x4.TRS(pivot, Quaternion.Euler(0, 0, angle), Vector3.one)
                         * Matrix4x4.TRS(-pivot, Quaternion.identity, Vector3.one) * m;
        }

        /// <summary>Scales the GUI's matrix about a point.</summary>
        /// <param name="scale">the scale</param>
        /// <param name="pivotPoint">the point</param>
        public static void ScaleAroundPivot(Vector2 scale, Vector2 pivotPoint)
        {
            Matrix4x4 m = GUI.matrix;
            Vector2 p = GUIClip.Unclip(pivotPoint);
            Vector3 pivot = new Vector3(p.x, p.y, 0);
            GUI.matrix = Matrix4x4.TRS(pivot, Quaternion.identity, new Vector3(scale.x, scale.y, 1))
                         * Matrix4x4.TRS(-pivot, Quaternion.identity, Vector3.one) * m;
        }
    }
}
