namespace VornaEngine
{
    public partial class GUI
    {
        // The ID of the window whose function runs; -1 outside every window.
        internal static int CurrentWindowID()
        {
            int id = -1;
            GetCurrentWindowID(ref id);
            return id;
        }

        internal static void SetFocusedWindowID(int id)
        {
            GUIUtility.CheckOnGUI();
            focusedWindowID = id;
        }

        // Once per event, inside the GUI call the engine opened for the in-game windows: at most
        // one window gets the event. The layout cache and the matrix are kept around it.
        internal static void BeginWindows(int skinMode, IDList ids, int key)
        {
            GUILayoutUtility.LayoutCache cache = GUILayoutUtility.current;
            GUILayoutGroup topLevel = cache.topLevel;
            System.Collections.Stack layoutGroups = cache.layoutGroups;
            GUILayoutGroup windows = cache.windows;
            Event current = Event.current;
            if (current != null && current.type == EventType.Repaint)
                return;
            Matrix4x4 saved = matrix;
            RunWindowsForEvent(ids, key);
            matrix = saved;
            cache.topLevel = topLevel;
            cache.layoutGroups = layoutGroups;
            cache.windows = windows;
        }

        // At the end of a GUI call that asks for the windows: every window runs in the layout and
        // the repaint event.
        internal static void EndWindows(IDList ids)
        {
            GUILayoutUtility.LayoutCache cache = GUILayoutUtility.current;
            GUILayoutGroup topLevel = cache.topLevel;
            System.Collections.Stack layoutGroups = cache.layoutGroups;
            GUILayoutGroup windows = cache.windows;
            ResetGUIState();
            RunWindowsAtEnd(ids);
            cache.topLevel = topLevel;
            cache.layoutGroups = layoutGroups;
            cache.windows = windows;
        }

        // The window list fills these; without windows nothing runs.
        static partial void GetCurrentWindowID(ref int id);
        static partial void RunWindowsForEvent(IDList ids, int key);
        static partial void RunWindowsAtEnd(IDList ids);
    }
}
