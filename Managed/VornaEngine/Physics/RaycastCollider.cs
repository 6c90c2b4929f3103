using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class RaycastCollider : Collider
    {
        public RaycastCollider()
        {
        }

        public Vector3 center
        {
            get { Vector3 value; INTERNAL_get_center(out value); return value; }
            set { INTERNAL_set_center(ref value); }
        }
    }
}
