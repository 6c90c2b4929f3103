using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Six square faces; face is the engine's cube-face code 0 to 5.
    public sealed partial class Cubemap : Texture
    {
        public Cubemap(int size, int format, bool mipmap)
        {
            Internal_Create(this, size, format, mipmap);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_Create(Cubemap self, int size, int format, bool mipmap);

        public extern int format
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public void SetPixel(int face, int x, int y, Color color)
        {
            INTERNAL_CALL_SetPixel(this, face, x, y, ref color);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_SetPixel(Cubemap self, int face, int x, int y, ref Color color);

        public Color GetPixel(int face, int x, int y)
        {
            Color result;
            GetPixel(face, x, y, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void GetPixel(int face, int x, int y, out Color result);

        public Color[] GetPixels(int face)
        {
            return GetPixels(face, 0);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Color[] GetPixels(int face, int miplevel);

        public void SetPixels(Color[] colors, int face)
        {
            SetPixels(colors, face, 0);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetPixels(Color[] colors, int face, int miplevel);

        public void Apply()
        {
            Apply(true);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Apply(bool updateMipmaps);
    }
}
