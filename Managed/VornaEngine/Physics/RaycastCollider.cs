using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A collider that is one ray cast down from its centre.</summary>
    public partial class RaycastCollider : Collider
    {
        /// <summary>A collider; add one with AddComponent.</summary>
        public RaycastCollider()
        {
        }
    }
}
