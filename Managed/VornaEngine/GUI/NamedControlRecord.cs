namespace VornaEngine
{
    // The control whose ID was handed out under a name, and where it was made.
    internal sealed class NamedControlRecord
    {
        internal int windowID;
        internal int controlID;
        internal int scriptInstanceID;

        internal NamedControlRecord(int controlID)
        {
            windowID = GUI.CurrentWindowID();
            this.controlID = controlID;
            scriptInstanceID = GUIUtility.currentScriptInstanceID;
        }

        internal void Restore()
        {
            GUIUtility.keyboardControl = controlID;
            GUI.SetFocusedWindowID(windowID);
            GUIUtility.SetKeyboardScriptInstanceID(scriptInstanceID);
        }
    }
}
