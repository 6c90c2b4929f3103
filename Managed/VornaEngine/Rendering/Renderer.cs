using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The base of the renderers: draws its object's geometry with materials.</summary>
    public partial class Renderer : Component
    {
        /// <summary>The renderer's bounds in world space.</summary>
        public Bounds bounds
        {
            get { Bounds result; get_bounds(out result); return result; }
        }
    }
}
