using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    class TreeRenderer
    {
        IntPtr m_Ptr;

        public TreeRenderer(TerrainData terrainData, Vector3 position, int lightmapIndex)
        {
            INTERNAL_CALL_TreeRenderer(this, terrainData, ref position, lightmapIndex);
        }
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_TreeRenderer(TreeRenderer self, TerrainData terrainData, ref Vector3 position, int lightmapIndex);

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
        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Render(ref TreeRenderParameters parameters);

        public void RemoveTrees(Vector3 position, float radius, int prototypeIndex)
        {
            INTERNAL_CALL_RemoveTrees(this, ref position, radius, prototypeIndex);
        }
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_RemoveTrees(TreeRenderer self, ref Vector3 position, float radius, int prototypeIndex);
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void ReloadTrees();
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void RenderShadowCasters(Light light, Camera camera, float treeDistance, int maxFullDetailTrees, int layer);
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Cleanup();
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void InjectTree(ref TreeInstance tree);
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void InvalidateImposters();
        public extern int lightmapIndex { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
    }
}
