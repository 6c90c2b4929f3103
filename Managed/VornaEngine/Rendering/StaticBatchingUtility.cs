using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class StaticBatchingUtility
    {
        public static void Combine(GameObject staticBatchRoot)
        {
            StaticBatchCombiner.CombineRoot(staticBatchRoot, true);
        }

        public static void Combine(GameObject[] gos, GameObject staticBatchRoot)
        {
            StaticBatchCombiner.CombineGameObjects(gos, staticBatchRoot, true);
        }
    }
}
