using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Keyframed curves of object properties over time, played by an Animation.</summary>
    public partial class AnimationClip : Object
    {
        /// <summary>Flips quaternion keys so that rotations take the shortest way between keys.</summary>
        public void EnsureQuaternionContinuity()
        {
            INTERNAL_CALL_EnsureQuaternionContinuity(this);
        }

        /// <summary>Removes every curve of the clip.</summary>
        public void ClearCurves()
        {
            INTERNAL_CALL_ClearCurves(this);
        }
    }
}
