using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The base of the joints: a constraint between this object's rigidbody and another.</summary>
    public partial class Joint : Component
    {
        /// <summary>A joint; add one with AddComponent.</summary>
        public Joint()
        {
        }
    }
}
