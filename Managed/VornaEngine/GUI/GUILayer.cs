using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class GUILayer : Behaviour
    {
        public GUIElement HitTest(Vector3 screenPosition)
        {
            return INTERNAL_CALL_HitTest(this, ref screenPosition);
        }
    }
}
