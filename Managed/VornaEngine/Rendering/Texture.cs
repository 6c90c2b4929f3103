using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The base of every texture.
    public partial class Texture : Object
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern int GetNativeTextureID();

        public Vector2 texelSize
        {
            get { Vector2 value; Internal_GetTexelSize(this, out value); return value; }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_GetTexelSize(Texture self, out Vector2 value);

        public extern float mipMapBias
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern int wrapMode
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern int anisoLevel
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern int filterMode
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public virtual int width
        {
            get { return Internal_GetWidth(this); }
            set { throw new Exception(EngineTexts.TextureSizeReadOnly); }
        }

        public virtual int height
        {
            get { return Internal_GetHeight(this); }
            set { throw new Exception(EngineTexts.TextureSizeReadOnly); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern int Internal_GetWidth(Texture self);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern int Internal_GetHeight(Texture self);

        public static extern int anisotropicFiltering
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public static extern int masterTextureLimit
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
    }
}
