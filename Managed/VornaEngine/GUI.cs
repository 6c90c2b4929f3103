using System;

namespace VornaEngine
{
    // Holds the engine's input event record inline after the object header.
    public sealed class Event
    {
    }

    public sealed class GUIStyle
    {
    }

    // The first field points at the engine's control-ID list of one GUI state.
    public sealed class IDList
    {
        private IntPtr m_Ptr;

        public IDList()
        {
        }
    }

    public class GUIUtility
    {
        internal static int keyboardControl;

        internal static int Internal_GetKeyboardControl()
        {
            return keyboardControl;
        }

        // No focus notifications: the engine only resets the keyboard control with it.
        internal static void Internal_SetKeyboardControl(int id)
        {
            keyboardControl = id;
        }
    }
}
