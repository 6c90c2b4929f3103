using System.IO;
using System.Text;

namespace VornaEngine
{
    // The byte coders behind WWWForm and the URL escaping of WWW: %-escapes with '+' for a space,
    // and the quoted-printable "Q" coding of header words.
    internal class WWWCodec
    {
        private static readonly byte[] upperHexDigits = Encoding.ASCII.GetBytes("0123456789ABCDEF");
        private static readonly byte[] lowerHexDigits = Encoding.ASCII.GetBytes("0123456789abcdef");

        private const byte urlEscapeChar = 0x25;
        private const byte urlSpace = 0x2B;
        // The printable symbols but ( ) * - . _ ~, so that no text decodes to something else.
        private static readonly byte[] urlForbidden = Encoding.ASCII.GetBytes("!\"#$%&'+,/:;<=>?@[\\]^`{|}");

        private const byte qpEscapeChar = 0x3D;
        private const byte qpSpace = 0x5F;
        // The coding's own characters, and what would end a quoted header parameter.
        private static readonly byte[] qpForbidden = Encoding.ASCII.GetBytes("=?_\"\\()<>");

        private static byte HexToByte(byte[] b, int offset)
        {
            byte result = 0;
            for (int i = offset; i < offset + 2; i++)
            {
                result *= 16;
                int digit = b[i];
                if (digit >= 0x30 && digit <= 0x39)
                    digit -= 0x30;
                else if (digit >= 0x41 && digit <= 0x4B)
                    digit -= 0x37;
                else if (digit >= 0x61 && digit <= 0x66)
                    digit -= 0x57;
                if (digit > 15)
                    return 0x3F;
                result += (byte)digit;
            }
            return result;
        }

        private static byte[] ByteToHex(byte b, byte[] digits)
        {
            return new byte[] { digits[b >> 4], digits[b & 15] };
        }

        public static string URLEncode(string toEncode)
        {
            return URLEncode(toEncode, Encoding.UTF8);
        }

        public static string URLEncode(string toEncode, Encoding e)
        {
            return Encoding.ASCII.GetString(URLEncode(e.GetBytes(toEncode)));
        }

        public static byte[] URLEncode(byte[] toEncode)
        {
            return Encode(toEncode, urlEscapeChar, urlSpace, urlForbidden, false);
        }

        public static string QPEncode(string toEncode)
        {
            return QPEncode(toEncode, Encoding.UTF8);
        }

        public static string QPEncode(string toEncode, Encoding e)
        {
            return Encoding.ASCII.GetString(QPEncode(e.GetBytes(toEncode)));
        }

        public static byte[] QPEncode(byte[] toEncode)
        {
            return Encode(toEncode, qpEscapeChar, qpSpace, qpForbidden, true);
        }

        public static byte[] Encode(byte[] input, byte escapeChar, byte space, byte[] forbidden, bool upperCase)
        {
            using (MemoryStream output = new MemoryStream(input.Length * 2))
            {
                byte[] digits = upperCase ? upperHexDigits : lowerHexDigits;
                foreach (byte b in input)
                {
                    if (b == 0x20)
                        output.WriteByte(space);
                    else if (b < 0x20 || b > 0x7E || ByteArrayContains(forbidden, b))
                    {
                        output.WriteByte(escapeChar);
                        output.Write(ByteToHex(b, digits), 0, 2);
                    }
                    else
                        output.WriteByte(b);
                }
                return output.ToArray();
            }
        }

        private static bool ByteArrayContains(byte[] array, byte b)
        {
            foreach (byte candidate in array)
            {
                if (candidate == b)
                    return true;
            }
            return false;
        }

        public static string URLDecode(string toDecode)
        {
            return URLDecode(toDecode, Encoding.UTF8);
        }

        public static string URLDecode(string toDecode, Encoding e)
        {
            return e.GetString(URLDecode(Encoding.ASCII.GetBytes(toDecode)));
        }

        public static byte[] URLDecode(byte[] toDecode)
        {
            return Decode(toDecode, urlEscapeChar, urlSpace);
        }

        public static string QPDecode(string toDecode)
        {
            return QPDecode(toDecode, Encoding.UTF8);
        }

        public static string QPDecode(string toDecode, Encoding e)
        {
            return e.GetString(QPDecode(Encoding.ASCII.GetBytes(toDecode)));
        }

        public static byte[] QPDecode(byte[] toDecode)
        {
            return Decode(toDecode, qpEscapeChar, qpSpace);
        }

        public static byte[] Decode(byte[] input, byte escapeChar, byte space)
        {
            using (MemoryStream output = new MemoryStream(input.Length))
            {
                for (int i = 0; i < input.Length; i++)
                {
                    byte b = input[i];
                    if (b == space)
                        output.WriteByte(0x20);
                    else if (b == escapeChar && i + 2 < input.Length)
                    {
                        output.WriteByte(HexToByte(input, i + 1));
                        i += 2;
                    }
                    else
                        output.WriteByte(b);
                }
                return output.ToArray();
            }
        }

        public static bool IsSevenBitClean(string s)
        {
            return IsSevenBitClean(s, Encoding.UTF8);
        }

        public static bool IsSevenBitClean(string s, Encoding e)
        {
            return IsSevenBitClean(e.GetBytes(s));
        }

        public static bool IsSevenBitClean(byte[] input)
        {
            foreach (byte b in input)
            {
                if (b < 0x20 || b > 0x7E)
                    return false;
            }
            return true;
        }
    }
}
