using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The base of every texture.</summary>
    public partial class Texture : Object
    {

        /// <summary>The size of one texel: 1 over the width and height.</summary>
        public Vector2 texelSize
        {
            get { Vector2 value; Internal_GetTexelSize(this, out value); return value; }
        }

        /// <summary>The width in pixels.</summary>
        public virtual int width
        {
            get { return Internal_GetWidth(this); }
            set { throw new Exception(EngineTexts.TextureSizeReadOnly); }
        }

        /// <summary>The height in pixels.</summary>
        public virtual int height
        {
            get { return Internal_GetHeight(this); }
            set { throw new Exception(EngineTexts.TextureSizeReadOnly); }
        }
    }
}
