using System;
using VornaEngine;
using VornaTest;

namespace VornaEngineTests
{
    [TestFixture]
    public class SystemClockTests
    {
        // The zones these tests run under, by the TZ their CTest tests set.
        static TimeSpan ExpectedOffset()
        {
            switch (Environment.GetEnvironmentVariable("TZ"))
            {
                case "UTC": return TimeSpan.Zero;
                case "Asia/Tokyo": return TimeSpan.FromHours(9);
                default: return TimeZoneInfo.Local.GetUtcOffset(DateTime.UtcNow);
            }
        }

        [Test]
        public void NowIsLocalTime()
        {
            DateTime before = DateTime.UtcNow;
            DateTime now = SystemClock.now;
            DateTime after = DateTime.UtcNow;
            Assert.AreEqual(DateTimeKind.Local, now.Kind);
            TimeSpan offset = ExpectedOffset();
            Assert.IsTrue(now - offset >= before.AddSeconds(-1) && now - offset <= after.AddSeconds(1),
                          now.ToString("o") + " against " + before.ToString("o") + " + " + offset);
        }
    }
}
