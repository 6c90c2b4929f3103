using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The first field points at the record of one GUI owner, whose first member is its engine
    // control-ID list.
    public sealed class IDList
    {
        private IntPtr m_Ptr;

        public IDList()
        {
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

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void ResetIdx(IntPtr list);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int CalculateNextFromHintList(IntPtr list, int hint);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_SkipToControlID(IntPtr list, int id);
    }

    public class GUI
    {
        private static bool s_Enabled = true;

        // Controls react to input only while enabled.
        public static bool enabled
        {
            get { return s_Enabled; }
            set
            {
                s_Enabled = value;
                Internal_SetEnabled(value);
            }
        }

        public static extern int depth
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // The engine's materials for clipped blended and for unblended texture drawing.
        internal static extern Material blendMaterial
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        internal static extern Material blitMaterial
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void InitializeGUIClipTexture();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_SetEnabled(bool enabled);
    }

    public class GUIUtility
    {
        private static int s_HotControl;
        private static int s_KeyboardControl;

        // The control that owns the mouse; 0 for none.
        public static int hotControl
        {
            get { return s_HotControl; }
            set { s_HotControl = value; }
        }

        // The control that owns the keyboard; 0 for none.
        public static int keyboardControl
        {
            get { return s_KeyboardControl; }
            set { s_KeyboardControl = value; }
        }

        internal static int Internal_GetKeyboardControl()
        {
            return s_KeyboardControl;
        }

        // No focus notifications: the engine only resets the keyboard control with it.
        internal static void Internal_SetKeyboardControl(int id)
        {
            s_KeyboardControl = id;
        }

        internal static extern bool textFieldInput
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static extern string systemCopyBuffer
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void SetKeyboardScriptInstanceID(int instanceID);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern bool CurrentScriptHasKeyboardFocus();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void SetMouseUsed(bool used);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern bool GetMouseUsed();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern int GetKeyboardDirection();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void SetKeyboardDirection(int direction);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void SetHasKeyboardControl(bool value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void SetDidGUIWindowsEatLastEvent(bool ate);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern IDList GetInGameWindowsIDList();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern GUISkin Internal_LoadSkin(int skinIndex);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Internal_ExitGUI();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void UpdateUndoName();
    }
}
