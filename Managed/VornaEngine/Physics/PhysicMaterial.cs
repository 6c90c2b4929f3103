using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The friction and bounciness of a collider's surface.</summary>
    public partial class PhysicMaterial : Object
    {
        /// <summary>A material of default values.</summary>
        public PhysicMaterial()
        {
            Internal_CreateDynamicsMaterial(this, null);
        }

        /// <summary>A material of default values and the given name.</summary>
        /// <param name="name">the name</param>
        public PhysicMaterial(string name)
        {
            Internal_CreateDynamicsMaterial(this, name);
        }
        /// <summary>The same as bounciness.</summary>
        public float bouncyness { get { return bounciness; } set { bounciness = value; } }

        /// <summary>The same as frictionDirection2.</summary>
        public Vector3 frictionDirection { get { return frictionDirection2; } set { frictionDirection2 = value; } }
    }
}
