using System;
using System.Diagnostics;
using System.Reflection;
using System.Runtime.Serialization;
using System.Text;

namespace VornaEngine
{
    /// <summary>The exception the engine raises for misuse of its API.</summary>
    [Serializable]
    public class VornaException : Exception
    {
        const int Result = unchecked((int)0x80004003);

        /// <summary>The exception without a message.</summary>
        public VornaException()
            : base("A Vorna Runtime error occurred!")
        {
            HResult = Result;
        }

        /// <summary>The exception with its message.</summary>
        /// <param name="message">the message</param>
        public VornaException(string message)
            : base(message)
        {
            HResult = Result;
        }

        /// <summary>The exception with its message and cause.</summary>
        /// <param name="message">the message</param>
        /// <param name="innerException">the cause</param>
        public VornaException(string message, Exception innerException)
            : base(message, innerException)
        {
            HResult = Result;
        }

        /// <summary>The exception read back from serialized data.</summary>
        /// <param name="info">the data</param>
        /// <param name="context">the stream's context</param>
        protected VornaException(SerializationInfo info, StreamingContext context)
            : base(info, context)
        {
        }
    }
}
