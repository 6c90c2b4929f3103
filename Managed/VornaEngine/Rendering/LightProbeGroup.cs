using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The probe positions of the group; this platform keeps none.
    public sealed partial class LightProbeGroup : Component
    {
    }
}
