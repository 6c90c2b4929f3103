using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed class StaticBatchingUtility
    {
        public static void Combine(GameObject staticBatchRoot)
        {
            StaticBatchCombiner.CombineRoot(staticBatchRoot, true);
        }

        public static void Combine(GameObject[] gos, GameObject staticBatchRoot)
        {
            StaticBatchCombiner.CombineGameObjects(gos, staticBatchRoot, true);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern Mesh InternalCombineVertices(BatchMeshInstance[] meshes, string meshName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void InternalCombineIndices(BatchSubMeshInstance[] subMeshes, bool generateStrips, ref Mesh combinedMesh);
    }
}
