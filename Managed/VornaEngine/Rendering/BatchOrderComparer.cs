using System.Collections.Generic;
using System.Collections;

namespace VornaEngine
{
    internal sealed class BatchOrderComparer : IComparer
    {
        public int Compare(object a, object b)
        {
            if (ReferenceEquals(a, b))
                return 0;
            Renderer ra = GetRenderer(a as GameObject);
            Renderer rb = GetRenderer(b as GameObject);
            int c = GetMaterialId(ra).CompareTo(GetMaterialId(rb));
            if (c == 0)
                c = GetLightmapIndex(ra).CompareTo(GetLightmapIndex(rb));
            return c;
        }

        static Renderer GetRenderer(GameObject go)
        {
            if (go == null)
                return null;
            MeshFilter filter = go.GetComponent(typeof(MeshFilter)) as MeshFilter;
            if (filter == null)
                return null;
            return filter.renderer;
        }

        static int GetMaterialId(Renderer r)
        {
            if (r == null)
                return 0;
            Material material = r.sharedMaterial;
            // A renderer without a material sorts with the objects that have no renderer.
            if (material == null)
                return 0;
            return material.GetInstanceID();
        }

        static int GetLightmapIndex(Renderer r)
        {
            if (r == null)
                return -1;
            return r.lightmapIndex;
        }
    }
}
