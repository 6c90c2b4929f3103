using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUIInteractionTests
{
    // Stands in for the style's text measuring: every character is 10 wide, every line 20 high,
    // lines break only at line feeds. Also records the text draws, the log and the composition.
    public static class FakeTextLayout
    {
        public const float CharWidth = 10f;
        public const float LineHeight = 20f;

        public struct SelectionDraw
        {
            public string text;
            public int first;
            public int last;
            public bool composition;
        }

        public static string composition = "";
        static object s_KeptComposition;
        public static Vector2 compositionCursorPos;
        public static readonly List<SelectionDraw> SelectionDraws = new List<SelectionDraw>();
        public static readonly List<int> CursorDraws = new List<int>();
        public static readonly List<string> Log = new List<string>();

        public static void Reset()
        {
            composition = "";
            compositionCursorPos = Vector2.zero;
            SelectionDraws.Clear();
            CursorDraws.Clear();
            Log.Clear();
        }

        public static Vector2 PixelOf(string text, int index)
        {
            text = text ?? "";
            index = Math.Max(0, Math.Min(index, text.Length));
            int lineStart = index == 0 ? 0 : text.LastIndexOf('\n', index - 1) + 1;
            int line = 0;
            for (int i = 0; i < index; i++)
                if (text[i] == '\n')
                    line++;
            return new Vector2((index - lineStart) * CharWidth, line * LineHeight);
        }

        public static int IndexAt(string text, Vector2 point)
        {
            text = text ?? "";
            string[] lines = text.Split('\n');
            int line = Math.Max(0, Math.Min((int)Math.Floor(point.y / LineHeight), lines.Length - 1));
            int start = 0;
            for (int i = 0; i < line; i++)
                start += lines[i].Length + 1;
            int column = Math.Max(0, Math.Min((int)Math.Round(point.x / CharWidth), lines[line].Length));
            return start + column;
        }

        public static Vector2 SizeOf(string text)
        {
            string[] lines = (text ?? "").Split('\n');
            int widest = 0;
            foreach (string line in lines)
                widest = Math.Max(widest, line.Length);
            return new Vector2(widest * CharWidth, lines.Length * LineHeight);
        }

        delegate int StringIndex(IntPtr style, ref Rect position, IntPtr text, IntPtr image, ref Vector2 point);
        delegate void PixelPosition(IntPtr style, ref Rect position, IntPtr text, IntPtr image, int index, out Vector2 result);
        delegate float StyleFloat(IntPtr style);
        delegate void Size(IntPtr style, IntPtr text, IntPtr image, out Vector2 result);
        delegate void DrawSelection(IntPtr arguments, IntPtr text, [MarshalAs(UnmanagedType.U1)] bool hover,
                                    [MarshalAs(UnmanagedType.U1)] bool active, [MarshalAs(UnmanagedType.U1)] bool on,
                                    [MarshalAs(UnmanagedType.U1)] bool focus, [MarshalAs(UnmanagedType.U1)] bool composition);
        delegate void DrawCursorAt(IntPtr style, ref Rect position, IntPtr text, IntPtr image, int pos, ref Color color);
        delegate IntPtr Text();
        delegate void SetPoint(ref Vector2 point);
        delegate void GetPoint(out Vector2 point);
        delegate void LogLine(int level, IntPtr message, IntPtr context);

        [RecordedCall("VornaEngine.GUIStyle::INTERNAL_CALL_Internal_GetCursorStringIndex")]
        static readonly StringIndex s_StringIndex = (IntPtr style, ref Rect position, IntPtr text, IntPtr image, ref Vector2 point) =>
            IndexAt(RecordedCalls.StringAt(text), point);

        [RecordedCall("VornaEngine.GUIStyle::INTERNAL_CALL_Internal_GetCursorPixelPosition")]
        static readonly PixelPosition s_PixelPosition = (IntPtr style, ref Rect position, IntPtr text, IntPtr image, int index, out Vector2 result) =>
            result = PixelOf(RecordedCalls.StringAt(text), index);

        [RecordedCall("VornaEngine.GUIStyle::Internal_GetLineHeight")]
        static readonly StyleFloat s_LineHeight = style => LineHeight;

        [RecordedCall("VornaEngine.GUIStyle::Internal_CalcSize")]
        static readonly Size s_CalcSize = (IntPtr style, IntPtr text, IntPtr image, out Vector2 result) =>
            result = SizeOf(RecordedCalls.StringAt(text));

        // The record's firstPos and lastPos follow the style, the image and the rectangle.
        [RecordedCall("VornaEngine.GUIStyle::Internal_DrawWithTextSelection")]
        static readonly DrawSelection s_DrawSelection = (arguments, text, hover, active, on, focus, composition) =>
            SelectionDraws.Add(new SelectionDraw
            {
                text = RecordedCalls.StringAt(text),
                first = Marshal.ReadInt32(arguments, 2 * IntPtr.Size + 16),
                last = Marshal.ReadInt32(arguments, 2 * IntPtr.Size + 20),
                composition = composition,
            });

        [RecordedCall("VornaEngine.GUIStyle::INTERNAL_CALL_Internal_DrawCursor")]
        static readonly DrawCursorAt s_DrawCursor = (IntPtr style, ref Rect position, IntPtr text, IntPtr image, int pos, ref Color color) =>
            CursorDraws.Add(pos);

        [RecordedCall("VornaEngine.Input::get_compositionString")]
        static readonly Text s_Composition = () =>
        {
            s_KeptComposition = composition;
            return RecordedCalls.AddressOf(s_KeptComposition);
        };

        [RecordedCall("VornaEngine.Input::INTERNAL_set_compositionCursorPos")]
        static readonly SetPoint s_SetCompositionCursorPos = (ref Vector2 point) => compositionCursorPos = point;

        [RecordedCall("VornaEngine.Input::INTERNAL_get_compositionCursorPos")]
        static readonly GetPoint s_GetCompositionCursorPos = (out Vector2 point) => point = compositionCursorPos;

        [RecordedCall("VornaEngine.Debug::Internal_Log")]
        static readonly LogLine s_Log = (level, message, context) => Log.Add(level + ": " + RecordedCalls.StringAt(message));
    }
}
