using System.Runtime.InteropServices;

namespace VornaEngine
{
    // Graphics.DrawTexture's arguments, passed to the engine by reference.
    [StructLayout(LayoutKind.Sequential)]
    internal struct InternalDrawTextureArguments
    {
        public Rect screenRect;
        public Texture texture;
        public Rect sourceRect;
        public int leftBorder;
        public int rightBorder;
        public int topBorder;
        public int bottomBorder;
        public Color32 color;
        public Material mat;
    }
}
