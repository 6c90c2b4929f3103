using System;
using System.Diagnostics;
using System.Reflection;
using System.Runtime.Serialization;
using System.Text;

namespace VornaEngine
{
    /// <summary>Thrown when a script uses an object that was destroyed.</summary>
    [Serializable]
    public class MissingReferenceException : Exception
    {
        const int Result = unchecked((int)0x80004003);

        /// <summary>The exception without a message.</summary>
        public MissingReferenceException()
            : base("A Vorna Runtime error occurred!")
        {
            HResult = Result;
        }

        /// <summary>The exception with its message.</summary>
        /// <param name="message">the message</param>
        public MissingReferenceException(string message)
            : base(message)
        {
            HResult = Result;
        }

        /// <summary>The exception with its message and cause.</summary>
        /// <param name="message">the message</param>
        /// <param name="innerException">the cause</param>
        public MissingReferenceException(string message, Exception innerException)
            : base(message, innerException)
        {
            HResult = Result;
        }

        /// <summary>The exception read back from serialized data.</summary>
        /// <param name="info">the data</param>
        /// <param name="context">the stream's context</param>
        protected MissingReferenceException(SerializationInfo info, StreamingContext context)
            : base(info, context)
        {
        }
    }
}
