using System;

namespace VornaEngine
{
    // The first field points at the engine's curve.
    public sealed class AnimationCurve
    {
        private IntPtr m_Ptr;
    }

    public sealed class AnimationEvent
    {
    }
}
