using VornaEngine;

namespace BenchScripts
{
    // The cheapest script behaviour: each Update adds one to a shared counter.
    public class Counted : MonoBehaviour
    {
        public static int count;

        void Update()
        {
            count++;
        }
    }
}
