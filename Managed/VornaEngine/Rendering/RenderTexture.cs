using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // A texture the engine renders into; formats are the render-texture format codes.
    public sealed class RenderTexture : Texture
    {
        // Format 7 is the device's default render-texture format.
        const int DefaultFormat = 7;
        const int ReadWriteDefault = 0;
        const int ReadWriteLinear = 1;
        const int ReadWriteSRGB = 2;
        const int GammaColorSpace = 0;
        const int LinearColorSpace = 1;

        public RenderTexture(int width, int height, int depth, int format, int readWrite)
        {
            Init(width, height, depth, format, readWrite == ReadWriteSRGB ||
                 (readWrite == ReadWriteDefault && QualitySettings.activeColorSpace == LinearColorSpace));
        }

        public RenderTexture(int width, int height, int depth, int format)
        {
            Init(width, height, depth, format, QualitySettings.activeColorSpace == LinearColorSpace);
        }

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

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_CreateRenderTexture(RenderTexture self);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_SetSRGBReadWrite(RenderTexture self, bool sRGB);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern RenderTexture GetTemporary(int width, int height, int depthBuffer, int format, int readWrite);

        public static RenderTexture GetTemporary(int width, int height, int depthBuffer, int format)
        {
            return GetTemporary(width, height, depthBuffer, format, ReadWriteDefault);
        }

        public static RenderTexture GetTemporary(int width, int height, int depthBuffer)
        {
            return GetTemporary(width, height, depthBuffer, DefaultFormat, ReadWriteDefault);
        }

        public static RenderTexture GetTemporary(int width, int height)
        {
            return GetTemporary(width, height, 0, DefaultFormat, ReadWriteDefault);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void ReleaseTemporary(RenderTexture temp);

        public override int width
        {
            get { return Internal_GetWidth(this); }
            set { Internal_SetWidth(this, value); }
        }

        public override int height
        {
            get { return Internal_GetHeight(this); }
            set { Internal_SetHeight(this, value); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern int Internal_GetWidth(RenderTexture self);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern int Internal_GetHeight(RenderTexture self);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_SetWidth(RenderTexture self, int width);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_SetHeight(RenderTexture self, int height);

        public extern int depth
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern bool isPowerOfTwo
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern bool sRGB
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public extern int format
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern bool useMipMap
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern bool isCubemap
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public bool Create()
        {
            return INTERNAL_CALL_Create(this);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern bool INTERNAL_CALL_Create(RenderTexture self);

        public void Release()
        {
            INTERNAL_CALL_Release(this);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Release(RenderTexture self);

        public bool IsCreated()
        {
            return INTERNAL_CALL_IsCreated(this);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern bool INTERNAL_CALL_IsCreated(RenderTexture self);

        public void DiscardContents()
        {
            INTERNAL_CALL_DiscardContents(this);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_DiscardContents(RenderTexture self);

        public RenderBufferRef colorBuffer
        {
            get { RenderBufferRef buffer; GetColorBuffer(out buffer); return buffer; }
        }

        public RenderBufferRef depthBuffer
        {
            get { RenderBufferRef buffer; GetDepthBuffer(out buffer); return buffer; }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void GetColorBuffer(out RenderBufferRef buffer);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void GetDepthBuffer(out RenderBufferRef buffer);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetGlobalShaderProperty(string propertyName);

        public static extern RenderTexture active
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public static extern bool enabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public Vector2 GetTexelOffset()
        {
            Vector2 offset;
            Internal_GetTexelOffset(this, out offset);
            return offset;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_GetTexelOffset(RenderTexture self, out Vector2 offset);

        // Render textures have no border colour on this platform.
        public void SetClampColor(Color color)
        {
        }
    }
}
