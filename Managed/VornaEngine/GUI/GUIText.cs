using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A text drawn on the screen.</summary>
    public partial class GUIText : GUIElement
    {

        /// <summary>The text's offset, in pixels.</summary>
        public Vector2 pixelOffset
        {
            get { Vector2 value; Internal_GetPixelOffset(out value); return value; }
            set { Internal_SetPixelOffset(value); }
        }

        private void Internal_SetPixelOffset(Vector2 offset)
        {
            INTERNAL_CALL_Internal_SetPixelOffset(this, ref offset);
        }
    }
}
