using System;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>A colour or depth buffer of a render texture, or of the screen when the texture is null.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct RenderBufferRef
    {
        internal RenderTexture m_RenderTexture;
        internal IntPtr m_BufferPtr;
    }
}
