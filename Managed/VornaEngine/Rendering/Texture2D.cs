using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A 2D texture whose pixels the engine keeps.</summary>
    public sealed partial class Texture2D : Texture
    {
        /// <summary>A texture of the given size and format.</summary>
        /// <param name="width">in pixels</param>
        /// <param name="height">in pixels</param>
        /// <param name="format">the texture format code</param>
        /// <param name="mipmap">whether it has mipmaps</param>
        /// <param name="linear">whether it holds linear rather than sRGB colours</param>
        public Texture2D(int width, int height, int format, bool mipmap, bool linear)
        {
            Internal_Create(this, width, height, format, mipmap, linear);
        }

        // Format 5 is ARGB32.
        /// <summary>A texture of the given size, ARGB32 (format 5), with mipmaps.</summary>
        /// <param name="width">in pixels</param>
        /// <param name="height">in pixels</param>
        public Texture2D(int width, int height)
        {
            Internal_Create(this, width, height, 5, true, false);
        }

        /// <summary>A texture of the given size and format.</summary>
        /// <param name="width">in pixels</param>
        /// <param name="height">in pixels</param>
        /// <param name="format">the texture format code</param>
        /// <param name="mipmap">whether it has mipmaps</param>
        public Texture2D(int width, int height, int format, bool mipmap)
        {
            Internal_Create(this, width, height, format, mipmap, false);
        }

        /// <summary>Sets a pixel; Apply uploads it.</summary>
        /// <param name="x">the column</param>
        /// <param name="y">the row</param>
        /// <param name="color">the colour</param>
        public void SetPixel(int x, int y, Color color)
        {
            INTERNAL_CALL_SetPixel(this, x, y, ref color);
        }

        /// <summary>A pixel.</summary>
        /// <param name="x">the column</param>
        /// <param name="y">the row</param>
        public Color GetPixel(int x, int y)
        {
            Color result;
            GetPixel(x, y, out result);
            return result;
        }

        /// <summary>The colour at normalized coordinates, filtered between pixels.</summary>
        /// <param name="u">from 0 to 1 across</param>
        /// <param name="v">from 0 to 1 up</param>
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

        /// <summary>Sets every pixel of the first mipmap level; Apply uploads them.</summary>
        /// <param name="colors">the pixels, row by row</param>
        public void SetPixels(Color[] colors)
        {
            SetPixels(colors, 0);
        }

        /// <summary>Sets every pixel of a mipmap level.</summary>
        /// <param name="colors">the pixels, row by row</param>
        /// <param name="miplevel">the level</param>
        public void SetPixels(Color[] colors, int miplevel)
        {
            SetPixels(0, 0, LevelWidth(miplevel), LevelHeight(miplevel), colors, miplevel);
        }

        /// <summary>Sets a block of pixels.</summary>
        /// <param name="x">the first column</param>
        /// <param name="y">the first row</param>
        /// <param name="blockWidth">the block's width</param>
        /// <param name="blockHeight">the block's height</param>
        /// <param name="colors">the pixels, row by row</param>
        public void SetPixels(int x, int y, int blockWidth, int blockHeight, Color[] colors)
        {
            SetPixels(x, y, blockWidth, blockHeight, colors, 0);
        }

        /// <summary>Sets every pixel from 32-bit colours.</summary>
        /// <param name="colors">the pixels, row by row</param>
        public void SetPixels32(Color32[] colors)
        {
            SetPixels32(colors, 0);
        }

        /// <summary>Every pixel of the first mipmap level.</summary>
        public Color[] GetPixels()
        {
            return GetPixels(0);
        }

        /// <summary>Every pixel of a mipmap level.</summary>
        /// <param name="miplevel">the level</param>
        public Color[] GetPixels(int miplevel)
        {
            return GetPixels(0, 0, LevelWidth(miplevel), LevelHeight(miplevel), miplevel);
        }

        /// <summary>A block of pixels.</summary>
        /// <param name="x">the first column</param>
        /// <param name="y">the first row</param>
        /// <param name="blockWidth">the block's width</param>
        /// <param name="blockHeight">the block's height</param>
        public Color[] GetPixels(int x, int y, int blockWidth, int blockHeight)
        {
            return GetPixels(x, y, blockWidth, blockHeight, 0);
        }

        /// <summary>Every pixel as 32-bit colours.</summary>
        public Color32[] GetPixels32()
        {
            return GetPixels32(0);
        }

        /// <summary>Uploads the changed pixels and updates the mipmaps.</summary>
        public void Apply()
        {
            Apply(true, false);
        }

        /// <summary>Uploads the changed pixels.</summary>
        /// <param name="updateMipmaps">whether the mipmaps are updated</param>
        public void Apply(bool updateMipmaps)
        {
            Apply(updateMipmaps, false);
        }

        /// <summary>Resizes the texture, its pixels undefined.</summary>
        /// <param name="width">in pixels</param>
        /// <param name="height">in pixels</param>
        /// <param name="format">the texture format code</param>
        /// <param name="hasMipMap">whether it has mipmaps</param>
        /// <returns>whether it could be resized</returns>
        public bool Resize(int width, int height, int format, bool hasMipMap)
        {
            return INTERNAL_CALL_Resize(this, width, height, format, hasMipMap);
        }

        /// <summary>Resizes the texture keeping its format, its pixels undefined.</summary>
        /// <param name="width">in pixels</param>
        /// <param name="height">in pixels</param>
        /// <returns>whether it could be resized</returns>
        public bool Resize(int width, int height)
        {
            return Internal_ResizeWH(this, width, height);
        }

        /// <summary>Compresses the texture.</summary>
        /// <param name="highQuality">whether it compresses slowly for quality</param>
        public void Compress(bool highQuality)
        {
            INTERNAL_CALL_Compress(this, highQuality);
        }

        /// <summary>Packs textures into this one as an atlas no larger than 2048.</summary>
        /// <param name="textures">the textures</param>
        /// <param name="padding">the pixels between them</param>
        /// <returns>where each went, from 0 to 1</returns>
        public Rect[] PackTextures(Texture2D[] textures, int padding)
        {
            return PackTextures(textures, padding, 2048, false);
        }

        /// <summary>Packs textures into this one as an atlas.</summary>
        /// <param name="textures">the textures</param>
        /// <param name="padding">the pixels between them</param>
        /// <param name="maximumAtlasSize">the atlas's largest side</param>
        /// <returns>where each went, from 0 to 1</returns>
        public Rect[] PackTextures(Texture2D[] textures, int padding, int maximumAtlasSize)
        {
            return PackTextures(textures, padding, maximumAtlasSize, false);
        }

        /// <summary>Reads pixels of the render target into the texture.</summary>
        /// <param name="source">the pixels read</param>
        /// <param name="destX">the first column written</param>
        /// <param name="destY">the first row written</param>
        public void ReadPixels(Rect source, int destX, int destY)
        {
            ReadPixels(source, destX, destY, true);
        }

        /// <summary>Reads pixels of the render target into the texture.</summary>
        /// <param name="source">the pixels read</param>
        /// <param name="destX">the first column written</param>
        /// <param name="destY">the first row written</param>
        /// <param name="recalculateMipMaps">whether the mipmaps are updated</param>
        public void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps)
        {
            INTERNAL_CALL_ReadPixels(this, ref source, destX, destY, recalculateMipMaps);
        }
    }
}
