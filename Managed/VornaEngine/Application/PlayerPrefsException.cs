using System;

namespace VornaEngine
{
    /// <summary>Thrown when the preferences store refuses a value.</summary>
    public sealed class PlayerPrefsException : Exception
    {
        /// <summary>The exception with its message.</summary>
        /// <param name="error">the message</param>
        public PlayerPrefsException(string error) : base(error)
        {
        }
    }
}
