using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class PhysicMaterial : Object
    {
        public PhysicMaterial()
        {
            Internal_CreateDynamicsMaterial(this, null);
        }

        public PhysicMaterial(string name)
        {
            Internal_CreateDynamicsMaterial(this, name);
        }
        public float bouncyness { get { return bounciness; } set { bounciness = value; } }

        public Vector3 frictionDirection2
        {
            get { Vector3 value; INTERNAL_get_frictionDirection2(out value); return value; }
            set { INTERNAL_set_frictionDirection2(ref value); }
        }

        public Vector3 frictionDirection { get { return frictionDirection2; } set { frictionDirection2 = value; } }
    }
}
