using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The base of the renderers: draws its object's geometry with materials.</summary>
    public partial class Renderer : Component
    {

        /// <summary>The tiling and offset of the lightmap: x and y scale, z and w offset.</summary>
        public Vector4 lightmapTilingOffset
        {
            get { Vector4 value; INTERNAL_get_lightmapTilingOffset(out value); return value; }
            set { INTERNAL_set_lightmapTilingOffset(ref value); }
        }

        /// <summary>The renderer's bounds in world space.</summary>
        public Bounds bounds
        {
            get { Bounds result; get_bounds(out result); return result; }
        }

        /// <summary>The matrix from the renderer's local space to world space.</summary>
        public Matrix4x4 localToWorldMatrix
        {
            get { Matrix4x4 value; INTERNAL_get_localToWorldMatrix(out value); return value; }
        }

        /// <summary>The matrix from world space to the renderer's local space.</summary>
        public Matrix4x4 worldToLocalMatrix
        {
            get { Matrix4x4 value; INTERNAL_get_worldToLocalMatrix(out value); return value; }
        }
    }
}
