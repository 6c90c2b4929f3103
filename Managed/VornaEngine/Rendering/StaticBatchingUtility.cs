using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Combines static objects so that they draw in fewer batches.</summary>
    public sealed partial class StaticBatchingUtility
    {
        /// <summary>Combines the static children of a root.</summary>
        /// <param name="staticBatchRoot">the root</param>
        public static void Combine(GameObject staticBatchRoot)
        {
            StaticBatchCombiner.CombineRoot(staticBatchRoot, true);
        }

        /// <summary>Combines the given objects under a root.</summary>
        /// <param name="gos">the objects</param>
        /// <param name="staticBatchRoot">the root, or null</param>
        public static void Combine(GameObject[] gos, GameObject staticBatchRoot)
        {
            StaticBatchCombiner.CombineGameObjects(gos, staticBatchRoot, true);
        }
    }
}
