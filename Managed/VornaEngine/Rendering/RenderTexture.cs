using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // A texture the engine renders into; formats are the render-texture format codes.
    public sealed partial class RenderTexture : Texture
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

        public bool Create()
        {
            return INTERNAL_CALL_Create(this);
        }

        public void Release()
        {
            INTERNAL_CALL_Release(this);
        }

        public bool IsCreated()
        {
            return INTERNAL_CALL_IsCreated(this);
        }

        public void DiscardContents()
        {
            INTERNAL_CALL_DiscardContents(this);
        }

        public RenderBufferRef colorBuffer
        {
            get { RenderBufferRef buffer; GetColorBuffer(out buffer); return buffer; }
        }

        public RenderBufferRef depthBuffer
        {
            get { RenderBufferRef buffer; GetDepthBuffer(out buffer); return buffer; }
        }

        public Vector2 GetTexelOffset()
        {
            Vector2 offset;
            Internal_GetTexelOffset(this, out offset);
            return offset;
        }

        // Render textures have no border colour on this platform.
        public void SetClampColor(Color color)
        {
        }
    }
}
