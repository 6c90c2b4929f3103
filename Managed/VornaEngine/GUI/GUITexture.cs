using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A texture drawn on the screen.</summary>
    public partial class GUITexture : GUIElement
    {
        /// <summary>The texture's tint.</summary>
        public Color color
        {
            get { Color value; INTERNAL_get_color(out value); return value; }
            set { INTERNAL_set_color(ref value); }
        }

        /// <summary>The offset and size added to the texture's rectangle, in pixels.</summary>
        public Rect pixelInset
        {
            get { Rect value; INTERNAL_get_pixelInset(out value); return value; }
            set { INTERNAL_set_pixelInset(ref value); }
        }
    }
}
