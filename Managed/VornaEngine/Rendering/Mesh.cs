using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class Mesh : Object
    {
        public Mesh()
        {
            Internal_Create(this);
        }

        public Bounds bounds
        {
            get { Bounds value; INTERNAL_get_bounds(out value); return value; }
            set { INTERNAL_set_bounds(ref value); }
        }

        public void RecalculateBounds()
        {
            INTERNAL_CALL_RecalculateBounds(this);
        }

        public void RecalculateNormals()
        {
            INTERNAL_CALL_RecalculateNormals(this);
        }

        public void Clear()
        {
            Clear(true);
        }

        public Vector2[] uvSecondary
        {
            get { return uv2; }
            set { uv2 = value; }
        }

        public void CombineMeshes(CombineInstance[] combine)
        {
            CombineMeshes(combine, true, true);
        }

        public void CombineMeshes(CombineInstance[] combine, bool mergeSubMeshes)
        {
            CombineMeshes(combine, mergeSubMeshes, true);
        }
    }
}
