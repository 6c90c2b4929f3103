using System;
using System.Collections;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>
    /// The first field points at the record of one GUI owner, whose first member is its engine
    /// control-ID list.
    /// </summary>
    public sealed partial class IDList
    {
        private IntPtr m_Ptr;
        internal ArrayList focusOrder;

        internal static Hashtable stateObjects = new Hashtable();
        internal static Hashtable namedControls = new Hashtable();
        internal static string pendingControlName;

        /// <summary>A list not yet bound to an owner.</summary>
        public IDList()
        {
            focusOrder = new ArrayList();
        }

        internal int GetControlID(int hint, FocusType focus)
        {
            return GetControlID(hint, focus, GUIUtility.defaultControlRect);
        }

        internal int GetControlID(int hint, FocusType focus, Rect position)
        {
            Event current = Event.current;
            EventType type = current != null ? current.type : EventType.Ignore;
            if (type == EventType.Used)
                return -1;
            int id = CalculateNextFromHintList(m_Ptr, hint);
            if (pendingControlName != null)
            {
                namedControls[pendingControlName] = new NamedControlRecord(id);
                pendingControlName = null;
            }
            if (current != null && type != EventType.Layout && current.rawType == EventType.KeyDown && GUI.enabled)
            {
                if (GUIUtility.IsKeyboardFocusable(focus))
                {
                    focusOrder.Add(id);
                    GUIUtility.AdvanceTabSearch(id);
                }
                if (position != GUIUtility.defaultControlRect)
                {
                    if (id == GUIUtility.keyboardControl)
                        GUIUtility.focusedScrollView = GUI.InnermostScrollView();
                    GUIUtility.controlRects[id] = position;
                }
            }
            return id;
        }

        internal void ResetForEvent(bool clearFocusOrder)
        {
            if (focusOrder == null)
                Debug.LogError("The GUI control list has no focus order");
            ResetIdx(m_Ptr);
            if (clearFocusOrder && focusOrder != null)
                focusOrder.Clear();
        }

        internal static object GetStateObject(Type type, int controlID)
        {
            object state = stateObjects[controlID];
            if (state == null || state.GetType() != type)
            {
                state = Activator.CreateInstance(type);
                stateObjects[controlID] = state;
            }
            return state;
        }

        internal static object FindStateObject(Type type, int controlID)
        {
            object state = stateObjects[controlID];
            return type.IsInstanceOfType(state) ? state : null;
        }

        internal void ResetIdx()
        {
            ResetIdx(m_Ptr);
        }

        internal int CalculateNextFromHintList(int hint)
        {
            return CalculateNextFromHintList(m_Ptr, hint);
        }

        internal void SkipToControlID(int id)
        {
            Internal_SkipToControlID(m_Ptr, id);
        }
    }
}
