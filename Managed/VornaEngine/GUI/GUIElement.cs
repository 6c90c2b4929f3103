using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class GUIElement : Behaviour
    {
        public bool HitTest(Vector3 screenPosition)
        {
            return INTERNAL_CALL_HitTest(this, ref screenPosition, null);
        }

        public bool HitTest(Vector3 screenPosition, Camera camera)
        {
            return INTERNAL_CALL_HitTest(this, ref screenPosition, camera);
        }

        public Rect GetScreenRect()
        {
            return GetScreenRect(null);
        }

        public Rect GetScreenRect(Camera camera)
        {
            Rect result;
            GetScreenRect(camera, out result);
            return result;
        }
    }
}
