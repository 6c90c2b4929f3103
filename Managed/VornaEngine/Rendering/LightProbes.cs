using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The scene's baked light probes.</summary>
    public sealed partial class LightProbes : Object
    {
        /// <summary>The probes' light at a position, as spherical harmonics coefficients.</summary>
        /// <param name="position">where</param>
        /// <param name="renderer">the renderer it is for, or null</param>
        /// <param name="coefficients">filled with the coefficients</param>
        public void GetInterpolatedLightProbe(Vector3 position, Renderer renderer, float[] coefficients)
        {
            INTERNAL_CALL_GetInterpolatedLightProbe(this, ref position, renderer, coefficients);
        }
    }
}
