using System;

namespace VornaEngine
{
    public class SystemClock
    {
        public SystemClock()
        {
        }

        public static DateTime now
        {
            get { return DateTime.Now; }
        }
    }
}
