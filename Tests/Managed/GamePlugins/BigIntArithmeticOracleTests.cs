using System;
using System.Numerics;
using VornaTest;

namespace GamePluginsTests
{
    // BigInt against System.Numerics.BigInteger on random operands of up to 4,000 bits.
    [TestFixture]
    public class BigIntArithmeticOracleTests
    {
        const int MaxBits = 4000;

        static void Same(BigInteger expected, BigInt actual, string what)
        {
            BigInteger got = Reference.ToBig(actual);
            if (got != expected)
                Assert.Fail(what + ": expected " + expected + ", got " + got);
        }

        [Test]
        public void ConversionsRoundTrip()
        {
            Random random = new Random(11);
            for (int i = 0; i < 300; i++)
            {
                BigInteger a = Reference.RandomOperand(random, MaxBits);
                BigInt x = Reference.FromBig(a);
                Same(a, x, "bytes");
                Assert.AreEqual(a.ToString(), x.ToString());
                if (i % 5 == 0)
                    Same(a, new BigInt(a.ToString(), 10), "decimal text " + a);
                if (a.Sign >= 0)
                {
                    Assert.AreEqual(Reference.Magnitude(a), x.ToBytes());
                    Assert.AreEqual(Reference.ToRadix(a, 16), x.ToHexText());
                    Assert.AreEqual(Reference.BitLength(a), x.BitLength(), a.ToString());
                }
                Assert.AreEqual((int)(uint)(a & uint.MaxValue), x.LowInt32());
                Assert.AreEqual((long)(ulong)(a & ulong.MaxValue), x.LowInt64());
            }
        }

        [Test]
        public void ArithmeticAgreesWithTheReference()
        {
            Random random = new Random(12);
            for (int i = 0; i < 2000; i++)
            {
                BigInteger a = Reference.RandomOperand(random, MaxBits);
                BigInteger b = Reference.RandomOperand(random, MaxBits);
                BigInt x = Reference.FromBig(a), y = Reference.FromBig(b);
                string pair = " of " + a + " and " + b;
                Same(a + b, x + y, "sum" + pair);
                Same(a - b, x - y, "difference" + pair);
                Same(a * b, x * y, "product" + pair);
                if (!b.IsZero)
                {
                    Same(BigInteger.Divide(a, b), x / y, "quotient" + pair);
                    Same(BigInteger.Remainder(a, b), x % y, "remainder" + pair);
                }
                Same(-a, -x, "negation of " + a);
                Same(a & b, x & y, "and" + pair);
                Same(a | b, x | y, "or" + pair);
                Same(a ^ b, x ^ y, "xor" + pair);
                Same(-a - 1, ~x, "complement of " + a);
                BigInt next = x, previous = x;
                next++;
                previous--;
                Same(a + 1, next, "increment of " + a);
                Same(a - 1, previous, "decrement of " + a);
                Assert.AreEqual(a < b, x < y, "<" + pair);
                Assert.AreEqual(a > b, x > y, ">" + pair);
                Assert.AreEqual(a <= b, x <= y, "<=" + pair);
                Assert.AreEqual(a >= b, x >= y, ">=" + pair);
                Assert.AreEqual(a == b, x == y, "==" + pair);
            }
        }

        // Divisors whose words sit at the edges of the quotient estimate (top words 0x80000000 or
        // all ones, quotient digits near 2^32), where the estimate needs correcting.
        [Test]
        public void DivisionAtEstimateEdges()
        {
            Random random = new Random(13);
            uint[] edgeWords = { 0, 1, 0x7FFFFFFF, 0x80000000, 0x80000001, 0xFFFFFFFE, 0xFFFFFFFF };
            for (int i = 0; i < 1500; i++)
            {
                int divisorWords = random.Next(2, 40);
                BigInteger divisor = BigInteger.Zero;
                for (int w = 0; w < divisorWords; w++)
                {
                    uint word = random.Next(3) == 0 ? (uint)random.Next() : edgeWords[random.Next(edgeWords.Length)];
                    if (w == divisorWords - 1 && word == 0)
                        word = 0x80000000;
                    divisor = (divisor << 32) | word;
                }
                int quotientWords = random.Next(1, 40);
                BigInteger quotient = BigInteger.Zero;
                for (int w = 0; w < quotientWords; w++)
                    quotient = (quotient << 32) | edgeWords[random.Next(edgeWords.Length)];
                BigInteger rest = random.Next(2) == 0 ? divisor - 1 : Reference.RandomBits(random, random.Next(0, 32 * divisorWords)) % divisor;
                BigInteger dividend = divisor * quotient + rest;
                BigInt x = Reference.FromBig(dividend), y = Reference.FromBig(divisor);
                Same(quotient, x / y, "quotient of " + dividend + " by " + divisor);
                Same(rest, x % y, "remainder of " + dividend + " by " + divisor);
            }
        }

        [Test]
        public void DivisionNearTheCapacity()
        {
            Random random = new Random(14);
            for (int i = 0; i < 6; i++)
            {
                BigInteger a = Reference.RandomBits(random, 32767 - random.Next(0, 40));
                BigInteger b = Reference.RandomBits(random, 32767 - random.Next(40, 32000));
                BigInt x = Reference.FromBig(a), y = Reference.FromBig(b);
                Same(a / b, x / y, "quotient");
                Same(a % b, x % y, "remainder");
                Same(BigInteger.One, x / x, "self quotient");
            }
        }

        [Test]
        public void ShiftsAgreeWithTheReference()
        {
            Random random = new Random(15);
            for (int i = 0; i < 1500; i++)
            {
                BigInteger a = Reference.RandomOperand(random, MaxBits);
                int left = random.Next(0, 4000);
                int right = random.Next(0, 4500);
                BigInt x = Reference.FromBig(a);
                Same(a << left, x << left, a + " << " + left);
                Same(a >> right, x >> right, a + " >> " + right);
            }
        }

        [Test]
        public void RadixTextAgreesWithTheReference()
        {
            Random random = new Random(16);
            for (int i = 0; i < 105; i++)
            {
                int radix = 2 + i % 35;
                BigInteger a = Reference.RandomOperand(random, MaxBits);
                BigInt x = Reference.FromBig(a);
                string expected = Reference.ToRadix(a, radix);
                string text = x.ToRadixString(radix);
                Assert.AreEqual(expected, text, "radix " + radix);
                Same(a, new BigInt(text.ToLowerInvariant(), radix), "parse in radix " + radix);
            }
        }
    }
}
