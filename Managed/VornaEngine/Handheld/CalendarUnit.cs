namespace VornaEngine
{
    /// <summary>The units a notification can repeat by.</summary>
    public enum CalendarUnit
    {
        /// <summary>Every era.</summary>
        Era = 2,
        /// <summary>Every year.</summary>
        Year = 4,
        /// <summary>Every month.</summary>
        Month = 8,
        /// <summary>Every day.</summary>
        Day = 16,
        /// <summary>Every hour.</summary>
        Hour = 32,
        /// <summary>Every minute.</summary>
        Minute = 64,
        /// <summary>Every second.</summary>
        Second = 128,
        /// <summary>Every week.</summary>
        Week = 256,
        /// <summary>Every weekday.</summary>
        Weekday = 512,
        /// <summary>Every weekday ordinal.</summary>
        WeekdayOrdinal = 1024,
        /// <summary>Every quarter.</summary>
        Quarter = 2048,
    }
}
