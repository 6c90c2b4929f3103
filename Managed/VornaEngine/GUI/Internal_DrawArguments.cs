using System;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    // What a style draw passes to the engine besides its text and flags.
    [StructLayout(LayoutKind.Sequential)]
    internal struct Internal_DrawArguments
    {
        public Texture image;
        public IntPtr style;
        public Rect position;
    }
}
