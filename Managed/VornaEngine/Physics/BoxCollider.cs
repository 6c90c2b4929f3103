using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A box-shaped collider.</summary>
    public partial class BoxCollider : Collider
    {
        /// <summary>Half the box's size.</summary>
        public Vector3 extents
        {
            get { return size * 0.5f; }
            set { size = value * 2.0f; }
        }
    }
}
