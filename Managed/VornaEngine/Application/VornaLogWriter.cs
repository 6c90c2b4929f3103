using System;
using System.IO;
using System.Runtime.CompilerServices;
using System.Text;

namespace VornaEngine
{
    // The class library's console output, sent into the engine's console log.
    internal sealed partial class VornaLogWriter : TextWriter
    {
        public static void Init()
        {
            Console.SetOut(new VornaLogWriter());
        }

        public override Encoding Encoding
        {
            get { return Encoding.UTF8; }
        }

        public override void Write(char value)
        {
            WriteStringToVornaLog(value.ToString());
        }

        public override void Write(string s)
        {
            WriteStringToVornaLog(s);
        }

        // The base class sends arrays one character at a time, which would split surrogate pairs.
        public override void Write(char[] buffer, int index, int count)
        {
            WriteStringToVornaLog(new string(buffer, index, count));
        }
    }
}
