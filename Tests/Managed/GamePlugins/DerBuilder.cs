using System;
using System.Collections.Generic;

namespace GamePluginsTests
{
    // Builds DER elements by hand for the reader's edge cases.
    public static class DerBuilder
    {
        public static byte[] Element(byte tag, params byte[][] parts)
        {
            List<byte> content = new List<byte>();
            foreach (byte[] part in parts)
                content.AddRange(part);
            List<byte> result = new List<byte> { tag };
            result.AddRange(Length(content.Count));
            result.AddRange(content);
            return result.ToArray();
        }

        public static byte[] Length(int length)
        {
            if (length < 0x80)
                return new[] { (byte)length };
            List<byte> bytes = new List<byte>();
            for (int rest = length; rest != 0; rest >>= 8)
                bytes.Insert(0, (byte)rest);
            bytes.Insert(0, (byte)(0x80 | bytes.Count));
            return bytes.ToArray();
        }

        public static byte[] Sequence(params byte[][] parts)
        {
            return Element(0x30, parts);
        }

        public static byte[] Integer(params byte[] content)
        {
            return Element(0x02, content);
        }

        public static byte[] Null()
        {
            return new byte[] { 0x05, 0x00 };
        }

        public static byte[] BitString(byte unusedBits, params byte[][] parts)
        {
            List<byte[]> all = new List<byte[]> { new[] { unusedBits } };
            all.AddRange(parts);
            return Element(0x03, all.ToArray());
        }

        public static byte[] Concat(params byte[][] parts)
        {
            List<byte> result = new List<byte>();
            foreach (byte[] part in parts)
                result.AddRange(part);
            return result.ToArray();
        }

        public static readonly byte[] RsaOid = Element(0x06, new byte[] { 0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01, 0x01 });

        // A SubjectPublicKeyInfo over the given algorithm parameters and BIT STRING.
        public static byte[] PublicKeyInfo(byte[] parameters, byte[] bitString)
        {
            return Sequence(Sequence(RsaOid, parameters), bitString);
        }
    }
}
