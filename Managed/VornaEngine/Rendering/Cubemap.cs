using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Six square faces; face is the engine's cube-face code 0 to 5.
    /// <summary>A texture of six square faces; a face is the engine's cube-face code, 0 to 5.</summary>
    public sealed partial class Cubemap : Texture
    {
        /// <summary>A cubemap of the given size and format.</summary>
        /// <param name="size">the side of a face, in pixels</param>
        /// <param name="format">the texture format code</param>
        /// <param name="mipmap">whether it has mipmaps</param>
        public Cubemap(int size, int format, bool mipmap)
        {
            Internal_Create(this, size, format, mipmap);
        }

        /// <summary>Sets a pixel of a face; Apply uploads it.</summary>
        /// <param name="face">from 0 to 5</param>
        /// <param name="x">the column</param>
        /// <param name="y">the row</param>
        /// <param name="color">the colour</param>
        public void SetPixel(int face, int x, int y, Color color)
        {
            INTERNAL_CALL_SetPixel(this, face, x, y, ref color);
        }

        /// <summary>A pixel of a face.</summary>
        /// <param name="face">from 0 to 5</param>
        /// <param name="x">the column</param>
        /// <param name="y">the row</param>
        public Color GetPixel(int face, int x, int y)
        {
            Color result;
            GetPixel(face, x, y, out result);
            return result;
        }

        /// <summary>The pixels of a face.</summary>
        /// <param name="face">from 0 to 5</param>
        public Color[] GetPixels(int face)
        {
            return GetPixels(face, 0);
        }

        /// <summary>Sets the pixels of a face; Apply uploads them.</summary>
        /// <param name="colors">the pixels, row by row</param>
        /// <param name="face">from 0 to 5</param>
        public void SetPixels(Color[] colors, int face)
        {
            SetPixels(colors, face, 0);
        }

        /// <summary>Uploads the changed pixels and updates the mipmaps.</summary>
        public void Apply()
        {
            Apply(true);
        }
    }
}
