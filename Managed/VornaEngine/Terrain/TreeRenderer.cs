using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    partial class TreeRenderer
    {
        IntPtr m_Ptr;

        public TreeRenderer(TerrainData terrainData, Vector3 position, int lightmapIndex)
        {
            INTERNAL_CALL_TreeRenderer(this, terrainData, ref position, lightmapIndex);
        }

        public void Render(Camera camera, Light[] lights, float billboardStart, float viewDistance, float fadeLength, int maxFullDetailTrees, int layer)
        {
            TreeRenderParameters parameters;
            parameters.camera = camera;
            parameters.lights = lights;
            parameters.billboardStart = billboardStart;
            parameters.viewDistance = viewDistance;
            parameters.fadeLength = fadeLength;
            parameters.maxFullDetailTrees = maxFullDetailTrees;
            parameters.layer = layer;
            Render(ref parameters);
        }

        public void RemoveTrees(Vector3 position, float radius, int prototypeIndex)
        {
            INTERNAL_CALL_RemoveTrees(this, ref position, radius, prototypeIndex);
        }
    }
}
