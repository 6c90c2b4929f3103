using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Draws a camera's GUI elements.</summary>
    public sealed partial class GUILayer : Behaviour
    {
        /// <summary>The topmost element at a screen point, or null.</summary>
        /// <param name="screenPosition">the point, in pixels</param>
        public GUIElement HitTest(Vector3 screenPosition)
        {
            return INTERNAL_CALL_HitTest(this, ref screenPosition);
        }
    }
}
