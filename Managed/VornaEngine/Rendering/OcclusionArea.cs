using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>An area of the scene for occlusion culling.</summary>
    public sealed partial class OcclusionArea : Component
    {
        /// <summary>The area's centre.</summary>
        public Vector3 center
        {
            get { Vector3 value; INTERNAL_get_center(out value); return value; }
            set { INTERNAL_set_center(ref value); }
        }

        /// <summary>The area's size.</summary>
        public Vector3 size
        {
            get { Vector3 value; INTERNAL_get_size(out value); return value; }
            set { INTERNAL_set_size(ref value); }
        }
    }
}
