using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A handle of one state of an Animation; the engine makes these.</summary>
    public sealed partial class AnimationState : NativeReference
    {

        /// <summary>Makes the given transform and its children animated by this state.</summary>
        /// <param name="mix">the transform to add</param>
        public void AddMixingTransform(Transform mix)
        {
            AddMixingTransform(mix, true);
        }
    }
}
