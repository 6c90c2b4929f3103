using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>
    /// A function call at a time of a clip. Made by a script it owns its engine record; the events
    /// the engine passes to a handler borrow the clip's record for the handler's run only.
    /// </summary>
    [StructLayout(LayoutKind.Sequential)]
    public sealed partial class AnimationEvent
    {
        internal IntPtr m_Ptr;
        int m_Source;

        /// <summary>Frees the event's engine record when the script made it.</summary>
        ~AnimationEvent()
        {
            if (m_Source != 0)
                Destroy();
        }
    }
}
