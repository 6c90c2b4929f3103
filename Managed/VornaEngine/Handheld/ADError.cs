namespace VornaEngine
{
    // The engine makes these without the constructor and sets the fields by name.
    public sealed class ADError
    {
        private int m_Code;
        private string m_Description;
        private string m_Reason;

        public int code { get { return m_Code; } }
        public string description { get { return m_Description; } }
        public string reason { get { return m_Reason; } }
    }
}
