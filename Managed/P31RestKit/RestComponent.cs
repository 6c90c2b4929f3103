using VornaEngine;

namespace P31RestKit
{
    // The kit's client component: no behaviour in the stand-in.
    public class RestComponent : MonoBehaviour
    {
        public RestComponent()
        {
        }
    }
}
