using System;
using System.Numerics;
using VornaTest;

namespace GamePluginsTests
{
    [TestFixture]
    public class BigIntTests
    {
        static readonly BigInt MostNegative = new BigInt(1L) << 32767;
        static readonly BigInt MostPositive = ~MostNegative;

        static BigInt B(long value)
        {
            return new BigInt(value);
        }

        // Gives an operator under test somewhere to put its result.
        static void Keep(BigInt value)
        {
        }

        [Test]
        public void MinusOneFillsEveryWord()
        {
            BigInt minusOne = B(-1);
            Assert.AreEqual(new string('F', 8 * BigInt.Capacity), minusOne.ToHexText());
            Assert.AreEqual("-1", minusOne.ToString());
            Assert.AreEqual(32768, minusOne.BitLength());
            byte[] bytes = minusOne.ToBytes();
            Assert.AreEqual(4096, bytes.Length);
            Assert.IsTrue(Array.TrueForAll(bytes, b => b == 0xFF));
            Assert.AreEqual(-1, minusOne.LowInt32());
            Assert.AreEqual(-1L, minusOne.LowInt64());
        }

        [Test]
        public void ConstructsFromMachineIntegers()
        {
            Assert.AreEqual("-9223372036854775808", new BigInt(long.MinValue).ToString());
            Assert.AreEqual("18446744073709551615", new BigInt(ulong.MaxValue).ToString());
            Assert.AreEqual("0", new BigInt().ToString());
            BigInt fromInt = -5;
            BigInt fromUint = 0xFFFFFFFFu;
            Assert.AreEqual(B(-5), fromInt);
            Assert.AreEqual("4294967295", fromUint.ToString());
            BigInt big = (1L << 40) + 5;
            Assert.AreEqual(5, big.LowInt32());
            Assert.AreEqual((1L << 40) + 5, big.LowInt64());
        }

        [Test]
        public void ParsesTextInARadix()
        {
            Assert.AreEqual(B(255), new BigInt("ff", 16));
            Assert.AreEqual(B(255), new BigInt("FF", 16));
            Assert.AreEqual(B(42), new BigInt("  42\t", 10));
            Assert.AreEqual(B(-42), new BigInt("-42", 10));
            Assert.AreEqual(B(35), new BigInt("z", 36));
            Assert.AreEqual(B(0), new BigInt("000", 10));
        }

        [Test]
        public void RefusesBadText()
        {
            string[] invalid = { "12a", "+5", "1 2", "2", "1.5" };
            int[] radixes = { 10, 10, 10, 2, 10 };
            for (int i = 0; i < invalid.Length; i++)
            {
                int radix = radixes[i];
                string text = invalid[i];
                var e = Assert.Throws<ArithmeticException>(() => new BigInt(text, radix), text);
                Assert.IsTrue(e.Message.Contains("digit outside the radix"), e.Message);
            }
            foreach (string text in new[] { "-0", "-", " - " })
            {
                var e = Assert.Throws<ArithmeticException>(() => new BigInt(text, 10), text);
                Assert.IsTrue(e.Message.Contains("negative text"), e.Message);
            }
            Assert.Throws<IndexOutOfRangeException>(() => new BigInt("", 10));
            Assert.Throws<IndexOutOfRangeException>(() => new BigInt("   ", 10));
        }

        [Test]
        public void TextBeyondTheCapacityFails()
        {
            string tooBig = "8" + new string('0', 8191);
            Assert.Catch<ArithmeticException>(() => new BigInt(tooBig, 16));
            Assert.AreEqual(MostPositive, new BigInt(new string('7', 1) + new string('F', 8191), 16));
            Assert.AreEqual(MostNegative, new BigInt((-BigInteger.Pow(2, 32767)).ToString(), 10));
        }

        [Test]
        public void AdditiveOverflowRaisesAPlainArithmeticError()
        {
            Assert.Throws<ArithmeticException>(() => Keep(MostPositive + 1));
            Assert.Throws<ArithmeticException>(() => Keep(MostNegative - 1));
            Assert.Throws<ArithmeticException>(() => Keep(MostPositive - (-1)));
            Assert.AreEqual(B(-1), MostPositive + MostNegative);
        }

        [Test]
        public void IncrementAndDecrementAtTheEdges()
        {
            BigInt max = MostPositive;
            var up = Assert.Throws<ArithmeticException>(() => { max++; });
            Assert.IsTrue(up.Message.Contains("increment"), up.Message);
            BigInt min = MostNegative;
            var down = Assert.Throws<ArithmeticException>(() => { min--; });
            Assert.IsTrue(down.Message.Contains("decrement"), down.Message);

            BigInt value = B(0xFFFFFFFFL);
            BigInt before = value;
            value++;
            Assert.AreEqual(B(0x100000000L), value);
            Assert.AreEqual(B(0xFFFFFFFFL), before);
            value = B(0);
            value--;
            Assert.AreEqual(B(-1), value);
            value = B(-1);
            value++;
            Assert.AreEqual(B(0), value);
            value = B(0x100000000L);
            value--;
            Assert.AreEqual(B(0xFFFFFFFFL), value);
        }

        [Test]
        public void NegationAndComplement()
        {
            var e = Assert.Throws<ArithmeticException>(() => Keep(-MostNegative));
            Assert.IsTrue(e.Message.Contains("negation"), e.Message);
            Assert.AreEqual(B(0), -B(0));
            Assert.AreEqual(B(5), -B(-5));
            Assert.AreEqual(B(-6), ~B(5));
            Assert.AreEqual(B(0), ~B(-1));
        }

        [Test]
        public void MultiplicationOverflowAndTheMostNegativeProduct()
        {
            BigInt low = new BigInt(1L) << 16383;
            BigInt high = new BigInt(1L) << 16384;
            Assert.AreEqual(MostNegative, -low * high);
            Assert.AreEqual(MostNegative, MostNegative * 1);
            var e = Assert.Throws<ArithmeticException>(() => Keep(low * high));
            Assert.IsTrue(e.Message.Contains("multiplication"), e.Message);
            Assert.Throws<ArithmeticException>(() => Keep(MostNegative * -1));
            Assert.Throws<ArithmeticException>(() => Keep(high * high));
            Assert.Throws<ArithmeticException>(() => Keep(MostPositive * 2));
        }

        [Test]
        public void DivisionTruncatesTowardZero()
        {
            long[,] cases =
            {
                // a, b, a / b, a % b
                { -7, 2, -3, -1 },
                { 7, -2, -3, 1 },
                { -7, -2, 3, -1 },
                { 5, 7, 0, 5 },
                { -5, 7, 0, -5 },
                { 0, 3, 0, 0 },
                { 1L << 40, 3, (1L << 40) / 3, (1L << 40) % 3 },
            };
            for (int i = 0; i < cases.GetLength(0); i++)
            {
                BigInt a = B(cases[i, 0]), b = B(cases[i, 1]);
                Assert.AreEqual(B(cases[i, 2]), a / b, a + " / " + b);
                Assert.AreEqual(B(cases[i, 3]), a % b, a + " % " + b);
            }
            foreach (long dividend in new long[] { 0, 5, -5, 1L << 50 })
            {
                BigInt a = B(dividend);
                Assert.Throws<DivideByZeroException>(() => Keep(a / 0));
                Assert.Throws<DivideByZeroException>(() => Keep(a % 0));
            }
        }

        [Test]
        public void ShiftsWrapAndRoundTowardMinusInfinity()
        {
            Assert.AreEqual(B(-4), B(-16) >> 2);
            Assert.AreEqual(B(-5), B(-17) >> 2);
            Assert.AreEqual(B(-1), B(-1) >> 100);
            Assert.AreEqual(B(-1), B(-5) >> 40000);
            Assert.AreEqual(B(0), B(5) >> 40000);
            Assert.AreEqual("8" + new string('0', 8 * 1023 + 7), (new BigInt(1L) << 32767).ToHexText());
            Assert.IsTrue((new BigInt(1L) << 32767) < 0);
            Assert.AreEqual(B(0), new BigInt(1L) << 32768);
            Assert.AreEqual(B(0), MostNegative << 1);
            Assert.AreEqual(B(-2), B(-1) << 1);
            Assert.AreEqual(B(12345), B(12345) << -3);
            Assert.AreEqual(B(-12345), B(-12345) >> -3);
            Assert.AreEqual(B(0), B(12345) << int.MaxValue);
            Assert.AreEqual(B(-1), B(-12345) >> int.MaxValue);
        }

        [Test]
        public void ByteStrings()
        {
            Assert.AreEqual(B(256), new BigInt(new byte[] { 1, 0 }));
            Assert.AreEqual(new byte[] { 1, 0 }, B(256).ToBytes());
            BigInt twoWords = new BigInt(new uint[] { 0x100, 5 });
            Assert.AreEqual(new byte[] { 1, 0, 0, 0, 0, 5 }, twoWords.ToBytes());
            Assert.AreEqual(0, B(0).ToBytes().Length);
            Assert.AreEqual(B(0), new BigInt(new byte[0]));
            Assert.AreEqual(B(0), new BigInt(new uint[0]));
            Assert.AreEqual(B(0x010203), new BigInt(new byte[] { 1, 2, 3, 4, 5 }, 3));

            byte[] full = new byte[4096];
            full[0] = 0x80;
            Assert.AreEqual(MostNegative, new BigInt(full));
            var e = Assert.Throws<ArithmeticException>(() => new BigInt(new byte[4097]));
            Assert.IsTrue(e.Message.Contains("1024 words"), e.Message);
            Assert.Throws<ArithmeticException>(() => new BigInt(new byte[3], 4));
            Assert.Throws<ArithmeticException>(() => new BigInt(new uint[1025]));
            Assert.Throws<ArgumentOutOfRangeException>(() => new BigInt(new byte[3], -1));
        }

        [Test]
        public void HexTextAndBitLength()
        {
            Assert.AreEqual("100000000", (new BigInt(1L) << 32).ToHexText());
            Assert.AreEqual("0", B(0).ToHexText());
            Assert.AreEqual("1000000000000000F", ((new BigInt(1L) << 64) + 15).ToHexText());
            Assert.AreEqual(0, B(0).BitLength());
            Assert.AreEqual(1, B(1).BitLength());
            Assert.AreEqual(33, B(1L << 32).BitLength());
            Assert.AreEqual(32768, B(-5).BitLength());
        }

        [Test]
        public void SetAndClearBits()
        {
            BigInt value = new BigInt(1L) << 64;
            value.ClearBitAt(64);
            Assert.AreEqual(new BigInt(), value);
            Assert.AreEqual("0", value.ToHexText());
            value.SetBitAt(100);
            Assert.AreEqual(new BigInt(1L) << 100, value);
            value.ClearBitAt(5000);
            Assert.AreEqual(new BigInt(1L) << 100, value);
            value.SetBitAt(32767);
            Assert.IsTrue(value < 0);
            BigInt other = new BigInt();
            Assert.Throws<IndexOutOfRangeException>(() => other.SetBitAt(32768));
        }

        [Test]
        public void RadixLimits()
        {
            Assert.Throws<ArgumentException>(() => B(5).ToRadixString(1));
            Assert.Throws<ArgumentException>(() => B(5).ToRadixString(37));
            Assert.AreEqual("101", B(5).ToRadixString(2));
            Assert.AreEqual("-Z", B(-35).ToRadixString(36));
            Assert.AreEqual((-BigInteger.Pow(2, 32767)).ToString(), MostNegative.ToString());
        }

        [Test]
        public void EqualValuesHashEqually()
        {
            BigInt fromText = new BigInt("123456789012345678901234567890", 10);
            BigInt fromBytes = new BigInt(Reference.Magnitude(Reference.Parse("123456789012345678901234567890")));
            Assert.AreEqual(fromText, fromBytes);
            Assert.IsTrue(fromText.Equals(fromBytes));
            Assert.AreEqual(fromText.GetHashCode(), fromBytes.GetHashCode());
            Assert.IsFalse(fromText.Equals(null));
            Assert.IsFalse(fromText == null);
            Assert.IsTrue(fromText != null);
        }

        [Test]
        public void OrderAndCopies()
        {
            Assert.IsTrue(B(-1) < B(0));
            Assert.IsTrue(B(-2) < B(-1));
            Assert.IsTrue(MostNegative < MostPositive);
            Assert.IsTrue(B(3) >= B(3) && B(3) <= B(3));
            Assert.IsFalse(B(3) > B(3));
            Assert.AreEqual(B(7), B(7).Larger(B(-9)));
            Assert.AreEqual(B(-9), B(7).Smaller(B(-9)));
            Assert.AreEqual(B(9), B(-9).Absolute());
            Assert.AreEqual(B(9), B(9).Absolute());

            BigInt a = B(5);
            BigInt sum = a + 1;
            BigInt shifted = a << 3;
            Assert.AreEqual(B(5), a);
            Assert.AreEqual(B(6), sum);
            Assert.AreEqual(B(40), shifted);
        }
    }
}
