using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // A 2D texture whose pixels the engine keeps.
    public sealed partial class Texture2D : Texture
    {
        public Texture2D(int width, int height, int format, bool mipmap, bool linear)
        {
            Internal_Create(this, width, height, format, mipmap, linear);
        }

        // Format 5 is ARGB32.
        public Texture2D(int width, int height)
        {
            Internal_Create(this, width, height, 5, true, false);
        }

        public Texture2D(int width, int height, int format, bool mipmap)
        {
            Internal_Create(this, width, height, format, mipmap, false);
        }

        public void SetPixel(int x, int y, Color color)
        {
            INTERNAL_CALL_SetPixel(this, x, y, ref color);
        }

        public Color GetPixel(int x, int y)
        {
            Color result;
            GetPixel(x, y, out result);
            return result;
        }

        public Color GetPixelBilinear(float u, float v)
        {
            Color result;
            GetPixelBilinear(u, v, out result);
            return result;
        }

        int LevelWidth(int miplevel)
        {
            return System.Math.Max(1, width >> miplevel);
        }

        int LevelHeight(int miplevel)
        {
            return System.Math.Max(1, height >> miplevel);
        }

        public void SetPixels(Color[] colors)
        {
            SetPixels(colors, 0);
        }

        public void SetPixels(Color[] colors, int miplevel)
        {
            SetPixels(0, 0, LevelWidth(miplevel), LevelHeight(miplevel), colors, miplevel);
        }

        public void SetPixels(int x, int y, int blockWidth, int blockHeight, Color[] colors)
        {
            SetPixels(x, y, blockWidth, blockHeight, colors, 0);
        }

        public void SetPixels32(Color32[] colors)
        {
            SetPixels32(colors, 0);
        }

        public Color[] GetPixels()
        {
            return GetPixels(0);
        }

        public Color[] GetPixels(int miplevel)
        {
            return GetPixels(0, 0, LevelWidth(miplevel), LevelHeight(miplevel), miplevel);
        }

        public Color[] GetPixels(int x, int y, int blockWidth, int blockHeight)
        {
            return GetPixels(x, y, blockWidth, blockHeight, 0);
        }

        public Color32[] GetPixels32()
        {
            return GetPixels32(0);
        }

        public void Apply()
        {
            Apply(true, false);
        }

        public void Apply(bool updateMipmaps)
        {
            Apply(updateMipmaps, false);
        }

        public bool Resize(int width, int height, int format, bool hasMipMap)
        {
            return INTERNAL_CALL_Resize(this, width, height, format, hasMipMap);
        }

        public bool Resize(int width, int height)
        {
            return Internal_ResizeWH(this, width, height);
        }

        public void Compress(bool highQuality)
        {
            INTERNAL_CALL_Compress(this, highQuality);
        }

        public Rect[] PackTextures(Texture2D[] textures, int padding)
        {
            return PackTextures(textures, padding, 2048, false);
        }

        public Rect[] PackTextures(Texture2D[] textures, int padding, int maximumAtlasSize)
        {
            return PackTextures(textures, padding, maximumAtlasSize, false);
        }

        public void ReadPixels(Rect source, int destX, int destY)
        {
            ReadPixels(source, destX, destY, true);
        }

        public void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps)
        {
            INTERNAL_CALL_ReadPixels(this, ref source, destX, destY, recalculateMipMaps);
        }
    }
}
