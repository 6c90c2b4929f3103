using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class LightProbes : Object
    {
        public void GetInterpolatedLightProbe(Vector3 position, Renderer renderer, float[] coefficients)
        {
            INTERNAL_CALL_GetInterpolatedLightProbe(this, ref position, renderer, coefficients);
        }
    }
}
