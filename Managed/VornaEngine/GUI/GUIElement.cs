using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The base of screen elements drawn by the camera's GUI layer: texts and textures.</summary>
    public partial class GUIElement : Behaviour
    {
        /// <summary>Whether a screen point lies on the element, for the first camera.</summary>
        /// <param name="screenPosition">the point, in pixels</param>
        public bool HitTest(Vector3 screenPosition)
        {
            return INTERNAL_CALL_HitTest(this, ref screenPosition, null);
        }

        /// <summary>Whether a screen point lies on the element.</summary>
        /// <param name="screenPosition">the point, in pixels</param>
        /// <param name="camera">the camera it is drawn by</param>
        public bool HitTest(Vector3 screenPosition, Camera camera)
        {
            return INTERNAL_CALL_HitTest(this, ref screenPosition, camera);
        }

        /// <summary>The element's rectangle on the screen, for the first camera.</summary>
        public Rect GetScreenRect()
        {
            return GetScreenRect(null);
        }

        /// <summary>The element's rectangle on the screen.</summary>
        /// <param name="camera">the camera it is drawn by</param>
        public Rect GetScreenRect(Camera camera)
        {
            Rect result;
            GetScreenRect(camera, out result);
            return result;
        }
    }
}
