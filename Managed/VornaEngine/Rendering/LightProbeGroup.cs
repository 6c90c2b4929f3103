using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The probe positions of the group; this platform keeps none.</summary>
    public sealed partial class LightProbeGroup : Component
    {
    }
}
