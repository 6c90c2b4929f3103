using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A mesh of vertices and triangles, with its normals, colours, texture coordinates and bone weights.</summary>
    public sealed partial class Mesh : Object
    {
        /// <summary>An empty mesh.</summary>
        public Mesh()
        {
            Internal_Create(this);
        }

        /// <summary>Computes the bounds from the vertices.</summary>
        public void RecalculateBounds()
        {
            INTERNAL_CALL_RecalculateBounds(this);
        }

        /// <summary>Computes the normals from the triangles.</summary>
        public void RecalculateNormals()
        {
            INTERNAL_CALL_RecalculateNormals(this);
        }

        /// <summary>Removes every vertex and triangle.</summary>
        public void Clear()
        {
            Clear(true);
        }

        /// <summary>The same as uv2.</summary>
        public Vector2[] uvSecondary
        {
            get { return uv2; }
            set { uv2 = value; }
        }

        /// <summary>Makes the mesh the meshes combined, merged into one sub-mesh.</summary>
        /// <param name="combine">the meshes and their placements</param>
        public void CombineMeshes(CombineInstance[] combine)
        {
            CombineMeshes(combine, true, true);
        }

        /// <summary>Makes the mesh the meshes combined.</summary>
        /// <param name="combine">the meshes and their placements</param>
        /// <param name="mergeSubMeshes">whether they merge into one sub-mesh</param>
        public void CombineMeshes(CombineInstance[] combine, bool mergeSubMeshes)
        {
            CombineMeshes(combine, mergeSubMeshes, true);
        }
    }
}
