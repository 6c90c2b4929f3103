using System;
using System.Numerics;

namespace GamePluginsTests
{
    // System.Numerics.BigInteger as the reference for BigInt, and random operands.
    public static class Reference
    {
        public static BigInteger ToBig(BigInt value)
        {
            byte[] bytes = value.ToBytes();
            bool negative = bytes.Length == BigInt.Capacity * 4 && (bytes[0] & 0x80) != 0;
            byte[] little = new byte[bytes.Length + 1];
            for (int i = 0; i < bytes.Length; i++)
                little[i] = bytes[bytes.Length - 1 - i];
            little[bytes.Length] = negative ? (byte)0xFF : (byte)0;
            return new BigInteger(little);
        }

        public static byte[] Magnitude(BigInteger value)
        {
            byte[] little = BigInteger.Abs(value).ToByteArray();
            int length = little.Length;
            while (length > 0 && little[length - 1] == 0)
                length--;
            byte[] big = new byte[length];
            for (int i = 0; i < length; i++)
                big[i] = little[length - 1 - i];
            return big;
        }

        public static int BitLength(BigInteger value)
        {
            byte[] magnitude = Magnitude(value);
            if (magnitude.Length == 0)
                return 0;
            int bits = 8 * (magnitude.Length - 1);
            for (int top = magnitude[0]; top != 0; top >>= 1)
                bits++;
            return bits;
        }

        public static BigInt FromBig(BigInteger value)
        {
            BigInt magnitude = new BigInt(Magnitude(value));
            return value.Sign < 0 ? -magnitude : magnitude;
        }

        // A non-negative number of exactly the given bit length (0 gives zero).
        public static BigInteger RandomBits(Random random, int bits)
        {
            if (bits <= 0)
                return BigInteger.Zero;
            byte[] little = new byte[(bits + 7) / 8 + 1];
            random.NextBytes(little);
            little[little.Length - 1] = 0;
            BigInteger value = new BigInteger(little) & ((BigInteger.One << bits) - 1);
            return value | (BigInteger.One << (bits - 1));
        }

        // Mostly random lengths up to maxBits, with a share of small, zero and negative values.
        public static BigInteger RandomOperand(Random random, int maxBits)
        {
            int pick = random.Next(10);
            int bits = pick == 0 ? random.Next(0, 65) : random.Next(0, maxBits + 1);
            BigInteger value = RandomBits(random, bits);
            return random.Next(2) == 0 ? -value : value;
        }

        public static string ToRadix(BigInteger value, int radix)
        {
            const string digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
            if (value.IsZero)
                return "0";
            bool negative = value.Sign < 0;
            BigInteger rest = BigInteger.Abs(value);
            System.Text.StringBuilder text = new System.Text.StringBuilder();
            while (!rest.IsZero)
            {
                BigInteger digit;
                rest = BigInteger.DivRem(rest, radix, out digit);
                text.Insert(0, digits[(int)digit]);
            }
            if (negative)
                text.Insert(0, '-');
            return text.ToString();
        }

        public static BigInteger Parse(string decimalText)
        {
            return BigInteger.Parse(decimalText, System.Globalization.CultureInfo.InvariantCulture);
        }
    }
}
