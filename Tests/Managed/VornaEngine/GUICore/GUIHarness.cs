using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.InteropServices;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUICoreTests
{
    sealed class TestTexture : Texture
    {
        readonly int w, h;

        public TestTexture(int width, int height)
        {
            w = width;
            h = height;
        }

        public override int width { get { return w; } set { } }
        public override int height { get { return h; } set { } }
    }

    // Runs GUI calls as the engine's dispatch does, over recorders for the screen, the texture
    // draw and the style draw; no device is needed.
    static class Harness
    {
        delegate int StaticInt();
        delegate void SelfCall(IntPtr self);
        delegate void DrawTextureCall(IntPtr arguments);
        delegate void StyleDrawCall(ref DrawArguments arguments, IntPtr text, [MarshalAs(UnmanagedType.U1)] bool hover,
                                    [MarshalAs(UnmanagedType.U1)] bool active, [MarshalAs(UnmanagedType.U1)] bool on,
                                    [MarshalAs(UnmanagedType.U1)] bool focus);
        delegate IntPtr LoadSkinCall(int index);
        delegate IntPtr StaticObject();
        delegate IntPtr StaticObjectOf(IntPtr self);
        [return: MarshalAs(UnmanagedType.U1)]
        delegate bool StaticBool();

        [StructLayout(LayoutKind.Sequential)]
        public struct DrawArguments
        {
            public IntPtr image;
            public IntPtr style;
            public Rect position;
        }

        public static readonly List<string> Calls = new List<string>();
        public static GUISkin skin;
        public static bool touches;
        // Draws are not recorded while set.
        public static bool quiet;

        [return: MarshalAs(UnmanagedType.U1)]
        delegate bool CompareCall(IntPtr x, IntPtr y);

        // Wrappers made here have no engine object; they count as alive while referenced.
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

        [RecordedCall("VornaEngine.GUI::get_blendMaterial")]
        static readonly StaticObject BlendMaterial = () => { Calls.Add("blendMaterial"); return IntPtr.Zero; };

        [RecordedCall("VornaEngine.GUI::get_blitMaterial")]
        static readonly StaticObject BlitMaterial = () => { Calls.Add("blitMaterial"); return IntPtr.Zero; };

        [RecordedCall("VornaEngine.GUIStyle::Internal_AnyTouchesOnScreen")]
        static readonly StaticBool AnyTouches = () => touches;

        static float Float(IntPtr a, int offset)
        {
            return BitConverter.ToSingle(BitConverter.GetBytes(Marshal.ReadInt32(a, offset)), 0);
        }

        [RecordedCall("VornaEngine.Graphics::DrawTexture")]
        static readonly DrawTextureCall DrawTexture = a =>
            Calls.Add("DrawTexture " + Float(a, 0) + " " + Float(a, 4) + " " + Float(a, 8) + " " + Float(a, 12) + " | "
                      + Float(a, 24) + " " + Float(a, 28) + " " + Float(a, 32) + " " + Float(a, 36) + " | "
                      + Marshal.ReadInt32(a, 40) + " " + Marshal.ReadInt32(a, 44) + " " + Marshal.ReadInt32(a, 48) + " " + Marshal.ReadInt32(a, 52) + " | "
                      + Marshal.ReadByte(a, 56) + " " + Marshal.ReadByte(a, 57) + " " + Marshal.ReadByte(a, 58) + " " + Marshal.ReadByte(a, 59));

        [RecordedCall("VornaEngine.GUIStyle::Internal_Draw")]
        static readonly StyleDrawCall StyleDraw = (ref DrawArguments a, IntPtr text, bool hover, bool active, bool on, bool focus) =>
        {
            if (quiet)
                return;
            Calls.Add("Draw " + a.position.x + " " + a.position.y + " " + a.position.width + " " + a.position.height
                      + (active ? " active" : "") + (on ? " on" : ""));
        };

        public static GUISkin DefaultSkin() { return GUICallRunner.DefaultSkin(); }
        public static IDList NewList() { return GUICallRunner.NewList(); }
        public static Event Make(EventType type, Vector2 mouse) { return GUICallRunner.Make(type, mouse); }
        public static Event Run(IDList ids, Event evt, Action onGUI, int useLayout, int instanceID) { return GUICallRunner.Run(ids, evt, onGUI, useLayout, instanceID); }
        public static Event Run(IDList ids, EventType type, Vector2 mouse, Action onGUI) { return GUICallRunner.Run(ids, type, mouse, onGUI); }

        // The layout event, then one other event, as the engine sends them to a layout behaviour.
        public static Event RunWithLayout(IDList ids, EventType type, Vector2 mouse, Action onGUI, int instanceID)
        {
            Run(ids, Make(EventType.Layout, mouse), onGUI, 1, instanceID);
            return Run(ids, Make(type, mouse), onGUI, 1, instanceID);
        }

        public static void Reset()
        {
            Calls.Clear();
            GUIUtility.hotControl = 0;
            GUIUtility.Internal_SetKeyboardControl(0);
            GUI.changed = false;
            touches = false;
            Event.current = null;
            GUI.openScrollViews.Clear();
        }
    }
}
