namespace VornaEngine
{
    /// <summary>The keys an on-screen keyboard shows, under the platform's older name.</summary>
    public enum iPhoneKeyboardType
    {
        /// <summary>The default keyboard.</summary>
        Default = 0,
        /// <summary>Letters of ASCII only.</summary>
        ASCIICapable = 1,
        /// <summary>Numbers and punctuation.</summary>
        NumbersAndPunctuation = 2,
        /// <summary>Keys for a URL.</summary>
        URL = 3,
        /// <summary>A number pad.</summary>
        NumberPad = 4,
        /// <summary>A phone pad.</summary>
        PhonePad = 5,
        /// <summary>A phone pad that also takes a name.</summary>
        NamePhonePad = 6,
        /// <summary>Keys for an e-mail address.</summary>
        EmailAddress = 7,
    }
}
