using System;
using System.Diagnostics;
using System.Reflection;
using System.Runtime.Serialization;
using System.Text;

namespace VornaEngine
{
    // The exception the engine raises for misuse of its API.
    [Serializable]
    public class VornaException : Exception
    {
        const int Result = unchecked((int)0x80004003);

        public VornaException()
            : base("A Vorna Runtime error occurred!")
        {
            HResult = Result;
        }

        public VornaException(string message)
            : base(message)
        {
            HResult = Result;
        }

        public VornaException(string message, Exception innerException)
            : base(message, innerException)
        {
            HResult = Result;
        }

        protected VornaException(SerializationInfo info, StreamingContext context)
            : base(info, context)
        {
        }
    }
}
