using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A texture the engine renders into; formats are the render-texture format codes.</summary>
    public sealed partial class RenderTexture : Texture
    {
        // Format 7 is the device's default render-texture format.
        const int DefaultFormat = 7;
        const int ReadWriteDefault = 0;
        const int ReadWriteLinear = 1;
        const int ReadWriteSRGB = 2;
        const int GammaColorSpace = 0;
        const int LinearColorSpace = 1;

        /// <summary>A render texture; it is made on the device when first used.</summary>
        /// <param name="width">in pixels</param>
        /// <param name="height">in pixels</param>
        /// <param name="depth">the depth buffer's bits: 0, 16 or 24</param>
        /// <param name="format">the render-texture format code</param>
        /// <param name="readWrite">0 for the project's colour space, 1 for linear, 2 for sRGB</param>
        public RenderTexture(int width, int height, int depth, int format, int readWrite)
        {
            Init(width, height, depth, format, readWrite == ReadWriteSRGB ||
                 (readWrite == ReadWriteDefault && QualitySettings.activeColorSpace == LinearColorSpace));
        }

        /// <summary>A render texture in the project's colour space.</summary>
        /// <param name="width">in pixels</param>
        /// <param name="height">in pixels</param>
        /// <param name="depth">the depth buffer's bits: 0, 16 or 24</param>
        /// <param name="format">the render-texture format code</param>
        public RenderTexture(int width, int height, int depth, int format)
        {
            Init(width, height, depth, format, QualitySettings.activeColorSpace == LinearColorSpace);
        }

        /// <summary>A render texture of the default format.</summary>
        /// <param name="width">in pixels</param>
        /// <param name="height">in pixels</param>
        /// <param name="depth">the depth buffer's bits: 0, 16 or 24</param>
        public RenderTexture(int width, int height, int depth)
        {
            Init(width, height, depth, DefaultFormat, QualitySettings.activeColorSpace == LinearColorSpace);
        }

        void Init(int width, int height, int depth, int format, bool sRGB)
        {
            Internal_CreateRenderTexture(this);
            this.width = width;
            this.height = height;
            this.depth = depth;
            this.format = format;
            Internal_SetSRGBReadWrite(this, sRGB);
            isPowerOfTwo = Mathf.IsPowerOfTwo(width) && Mathf.IsPowerOfTwo(height);
        }

        /// <summary>A render texture from the pool; hand it back with ReleaseTemporary.</summary>
        /// <param name="width">in pixels</param>
        /// <param name="height">in pixels</param>
        /// <param name="depthBuffer">the depth buffer's bits</param>
        /// <param name="format">the render-texture format code</param>
        public static RenderTexture GetTemporary(int width, int height, int depthBuffer, int format)
        {
            return GetTemporary(width, height, depthBuffer, format, ReadWriteDefault);
        }

        /// <summary>A render texture of the default format from the pool.</summary>
        /// <param name="width">in pixels</param>
        /// <param name="height">in pixels</param>
        /// <param name="depthBuffer">the depth buffer's bits</param>
        public static RenderTexture GetTemporary(int width, int height, int depthBuffer)
        {
            return GetTemporary(width, height, depthBuffer, DefaultFormat, ReadWriteDefault);
        }

        /// <summary>A render texture of the default format without depth from the pool.</summary>
        /// <param name="width">in pixels</param>
        /// <param name="height">in pixels</param>
        public static RenderTexture GetTemporary(int width, int height)
        {
            return GetTemporary(width, height, 0, DefaultFormat, ReadWriteDefault);
        }

        /// <summary>The width in pixels.</summary>
        public override int width
        {
            get { return Internal_GetWidth(this); }
            set { Internal_SetWidth(this, value); }
        }

        /// <summary>The height in pixels.</summary>
        public override int height
        {
            get { return Internal_GetHeight(this); }
            set { Internal_SetHeight(this, value); }
        }

        /// <summary>Makes the texture on the device; false when it cannot.</summary>
        public bool Create()
        {
            return INTERNAL_CALL_Create(this);
        }

        /// <summary>Frees the texture on the device.</summary>
        public void Release()
        {
            INTERNAL_CALL_Release(this);
        }

        /// <summary>Whether the texture is made on the device.</summary>
        public bool IsCreated()
        {
            return INTERNAL_CALL_IsCreated(this);
        }

        /// <summary>Tells the device the contents need not be kept.</summary>
        public void DiscardContents()
        {
            INTERNAL_CALL_DiscardContents(this);
        }

        /// <summary>The colour buffer.</summary>
        public RenderBufferRef colorBuffer
        {
            get { RenderBufferRef buffer; GetColorBuffer(out buffer); return buffer; }
        }

        /// <summary>The depth buffer.</summary>
        public RenderBufferRef depthBuffer
        {
            get { RenderBufferRef buffer; GetDepthBuffer(out buffer); return buffer; }
        }

        /// <summary>The texel offset of the device's pixel centres, in texels.</summary>
        public Vector2 GetTexelOffset()
        {
            Vector2 offset;
            Internal_GetTexelOffset(this, out offset);
            return offset;
        }

        /// <summary>Render textures have no border colour on this platform.</summary>
        public void SetClampColor(Color color)
        {
        }
    }
}
