using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class Joint : Component
    {
        public Joint()
        {
        }

        public Vector3 axis
        {
            get { Vector3 value; INTERNAL_get_axis(out value); return value; }
            set { INTERNAL_set_axis(ref value); }
        }

        public Vector3 anchor
        {
            get { Vector3 value; INTERNAL_get_anchor(out value); return value; }
            set { INTERNAL_set_anchor(ref value); }
        }
    }
}
