namespace VornaEngine
{
    /// <summary>The calendars a notification's repeat can follow.</summary>
    public enum CalendarIdentifier
    {
        /// <summary>The Gregorian calendar.</summary>
        GregorianCalendar = 0,
        /// <summary>The Buddhist calendar.</summary>
        BuddhistCalendar = 1,
        /// <summary>The Chinese calendar.</summary>
        ChineseCalendar = 2,
        /// <summary>The Hebrew calendar.</summary>
        HebrewCalendar = 3,
        /// <summary>The Islamic calendar.</summary>
        IslamicCalendar = 4,
        /// <summary>The civil Islamic calendar.</summary>
        IslamicCivilCalendar = 5,
        /// <summary>The Japanese calendar.</summary>
        JapaneseCalendar = 6,
        /// <summary>The Republic of China calendar.</summary>
        RepublicOfChinaCalendar = 7,
        /// <summary>The Persian calendar.</summary>
        PersianCalendar = 8,
        /// <summary>The Indian calendar.</summary>
        IndianCalendar = 9,
        /// <summary>The ISO 8601 calendar.</summary>
        ISO8601Calendar = 10,
    }
}
