using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    // A function call at a time of a clip. Made by a script it owns its engine record; the events
    // the engine passes to a handler borrow the clip's record for the handler's run only.
    [StructLayout(LayoutKind.Sequential)]
    public sealed partial class AnimationEvent
    {
        internal IntPtr m_Ptr;
        int m_Source;

        ~AnimationEvent()
        {
            if (m_Source != 0)
                Destroy();
        }
    }
}
