using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The base of every texture.
    public partial class Texture : Object
    {

        public Vector2 texelSize
        {
            get { Vector2 value; Internal_GetTexelSize(this, out value); return value; }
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
    }
}
