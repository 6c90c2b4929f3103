using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class AnimationClip : Object
    {

        public void EnsureQuaternionContinuity()
        {
            INTERNAL_CALL_EnsureQuaternionContinuity(this);
        }

        public void ClearCurves()
        {
            INTERNAL_CALL_ClearCurves(this);
        }

        public Bounds localBounds
        {
            get { Bounds value; INTERNAL_get_localBounds(out value); return value; }
            set { INTERNAL_set_localBounds(ref value); }
        }
    }
}
