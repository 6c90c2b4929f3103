using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.InteropServices;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUIInteractionTests
{
    // Runs GUI calls as the engine's dispatch does, over recorders for the screen, the skin and
    // the style draw; every draw is recorded with its rectangle, text and flags.
    static class Harness
    {
        delegate int StaticInt();
        delegate void SelfCall(IntPtr self);
        delegate IntPtr LoadSkinCall(int index);
        delegate IntPtr StaticObjectOf(IntPtr self);
        [return: MarshalAs(UnmanagedType.U1)]
        delegate bool CompareCall(IntPtr x, IntPtr y);
        delegate void StyleDrawCall(ref DrawArguments arguments, IntPtr text, [MarshalAs(UnmanagedType.U1)] bool hover,
                                    [MarshalAs(UnmanagedType.U1)] bool active, [MarshalAs(UnmanagedType.U1)] bool on,
                                    [MarshalAs(UnmanagedType.U1)] bool focus);

        [StructLayout(LayoutKind.Sequential)]
        public struct DrawArguments
        {
            public IntPtr image;
            public IntPtr style;
            public Rect position;
        }

        public static readonly List<string> Draws = new List<string>();

        [RecordedCall("VornaEngine.Object::CompareBaseObjects")]
        static readonly CompareCall CompareBaseObjects = (x, y) => x == y;

        [RecordedCall("VornaEngine.Object::get_name")]
        static readonly StaticObjectOf Name = self => RecordedCalls.AddressOf("test skin");

        [RecordedCall("VornaEngine.Screen::get_width")]
        static readonly StaticInt ScreenWidth = () => 320;

        [RecordedCall("VornaEngine.Screen::get_height")]
        static readonly StaticInt ScreenHeight = () => 480;

        [RecordedCall("VornaEngine.ScriptableObject::.ctor")]
        static readonly SelfCall NewScriptableObject = self => { };

        [RecordedCall("VornaEngine.GUIUtility::Internal_LoadSkin")]
        static readonly LoadSkinCall LoadSkin = index => index == 0 ? RecordedCalls.AddressOf(DefaultSkin()) : IntPtr.Zero;

        [return: MarshalAs(UnmanagedType.U1)]
        delegate bool StaticBool();

        public static bool touches;

        [RecordedCall("VornaEngine.GUIStyle::Internal_AnyTouchesOnScreen")]
        static readonly StaticBool AnyTouches = () => touches;

        [RecordedCall("VornaEngine.GUIStyle::Internal_Draw")]
        static readonly StyleDrawCall StyleDraw = (ref DrawArguments a, IntPtr text, bool hover, bool active, bool on, bool focus) =>
            Draws.Add("Draw " + a.position.x + " " + a.position.y + " " + a.position.width + " " + a.position.height + " '"
                      + RecordedCalls.StringAt(text) + "'" + (hover ? " hover" : "") + (active ? " active" : "") + (on ? " on" : ""));

        public static GUISkin DefaultSkin() { return GUICallRunner.DefaultSkin(); }
        public static IDList NewList() { return GUICallRunner.NewList(); }
        public static Event Make(EventType type, Vector2 mouse) { return GUICallRunner.Make(type, mouse); }
        public static Event Run(IDList ids, Event evt, Action onGUI, int useLayout, int instanceID) { return GUICallRunner.Run(ids, evt, onGUI, useLayout, instanceID); }
        public static Event Run(IDList ids, EventType type, Vector2 mouse, Action onGUI) { return GUICallRunner.Run(ids, type, mouse, onGUI); }

        public static void Reset()
        {
            Draws.Clear();
            touches = false;
            GUIUtility.hotControl = 0;
            GUIUtility.Internal_SetKeyboardControl(0);
            GUI.changed = false;
            Event.current = null;
        }
    }
}
