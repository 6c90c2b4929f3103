using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A sphere-shaped collider.</summary>
    public partial class SphereCollider : Collider
    {
    }
}
