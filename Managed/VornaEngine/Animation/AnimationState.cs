using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // A handle of one state of an Animation; the engine makes these.
    public sealed partial class AnimationState : NativeReference
    {

        public void AddMixingTransform(Transform mix)
        {
            AddMixingTransform(mix, true);
        }
    }
}
