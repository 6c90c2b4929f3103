namespace VornaEngine
{
    /// <summary>The engine makes these without the constructor and sets the fields by name.</summary>
    public sealed class ADError
    {
        private int m_Code;
        private string m_Description;
        private string m_Reason;

        /// <summary>The error's code.</summary>
        public int code { get { return m_Code; } }
        /// <summary>What went wrong.</summary>
        public string description { get { return m_Description; } }
        /// <summary>Why it went wrong.</summary>
        public string reason { get { return m_Reason; } }
    }
}
