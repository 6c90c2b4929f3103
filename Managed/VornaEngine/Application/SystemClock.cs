using System;

namespace VornaEngine
{
    /// <summary>The wall clock.</summary>
    public class SystemClock
    {
        /// <summary>Not used: the clock is static.</summary>
        public SystemClock()
        {
        }

        /// <summary>The local date and time now.</summary>
        public static DateTime now
        {
            get { return DateTime.Now; }
        }
    }
}
