using VornaEngine;

namespace P31RestKit
{
    // The kit's request component: no behaviour in the stand-in.
    public class RestRequestComponent : MonoBehaviour
    {
        public RestRequestComponent()
        {
        }
    }
}
