using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A capsule-shaped collider: a cylinder with half spheres at its ends.</summary>
    public partial class CapsuleCollider : Collider
    {
    }
}
