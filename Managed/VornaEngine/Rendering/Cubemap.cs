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

        public void SetPixel(int face, int x, int y, Color color)
        {
            INTERNAL_CALL_SetPixel(this, face, x, y, ref color);
        }

        public Color GetPixel(int face, int x, int y)
        {
            Color result;
            GetPixel(face, x, y, out result);
            return result;
        }

        public Color[] GetPixels(int face)
        {
            return GetPixels(face, 0);
        }

        public void SetPixels(Color[] colors, int face)
        {
            SetPixels(colors, face, 0);
        }

        public void Apply()
        {
            Apply(true);
        }
    }
}
