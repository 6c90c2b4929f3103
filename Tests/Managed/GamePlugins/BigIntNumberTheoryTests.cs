using System;
using System.Collections.Generic;
using System.Numerics;
using System.Text;
using VornaTest;

namespace GamePluginsTests
{
    [TestFixture]
    public class BigIntNumberTheoryTests
    {
        static BigInt B(long value)
        {
            return new BigInt(value);
        }

        static BigInteger Normalised(BigInt residue, BigInteger n)
        {
            BigInteger r = Reference.ToBig(residue) % n;
            return r.Sign < 0 ? r + n : r;
        }

        static int ReferenceJacobi(BigInteger a, BigInteger n)
        {
            a = ((a % n) + n) % n;
            int result = 1;
            while (!a.IsZero)
            {
                while (a.IsEven)
                {
                    a >>= 1;
                    int r = (int)(n % 8);
                    if (r == 3 || r == 5)
                        result = -result;
                }
                BigInteger t = a;
                a = n;
                n = t;
                if (a % 4 == 3 && n % 4 == 3)
                    result = -result;
                a %= n;
            }
            return n.IsOne ? result : 0;
        }

        [Test]
        public void PowModCases()
        {
            Assert.AreEqual(B(445), B(4).PowMod(13, 497));
            Assert.AreEqual(B(-3), B(-2).PowMod(3, 5));
            Assert.AreEqual(B(4), B(-2).PowMod(2, 5));
            Assert.AreEqual(B(1), B(12345).PowMod(0, 1));
            Assert.AreEqual(B(1), B(0).PowMod(0, 7));
            Assert.AreEqual(B(0), B(7).PowMod(5, 7));
            Assert.AreEqual(B(3), B(3).PowMod(4, -13));
            var e = Assert.Throws<ArithmeticException>(() => B(3).PowMod(-1, 7));
            Assert.IsTrue(e.Message.Contains("exponent"), e.Message);
            Assert.Throws<DivideByZeroException>(() => B(3).PowMod(2, 0));
        }

        [Test]
        public void PowModAgreesWithTheReference()
        {
            Random random = new Random(21);
            for (int i = 0; i < 150; i++)
            {
                BigInteger value = Reference.RandomOperand(random, 1500);
                BigInteger exponent = Reference.RandomBits(random, random.Next(0, 600));
                BigInteger modulus = Reference.RandomBits(random, random.Next(2, 1100));
                if (i % 3 == 0)
                    modulus |= 1;
                BigInt result = Reference.FromBig(value).PowMod(Reference.FromBig(exponent), Reference.FromBig(modulus));
                BigInteger expected = exponent.IsZero ? BigInteger.One : BigInteger.ModPow(value, exponent, modulus);
                Assert.AreEqual(expected, Reference.ToBig(result), value + " ^ " + exponent + " mod " + modulus);
            }
        }

        [Test]
        public void BarrettReduceAgreesWithRemainder()
        {
            Random random = new Random(22);
            for (int i = 0; i < 300; i++)
            {
                BigInteger n = Reference.RandomBits(random, random.Next(2, 2000));
                BigInt modulus = Reference.FromBig(n);
                int words = (Reference.BitLength(n) + 31) / 32;
                BigInteger x = Reference.RandomBits(random, random.Next(0, 64 * words + 1));
                BigInt reduced = BigInt.BarrettReduce(Reference.FromBig(x), modulus, BigInt.BarrettConstant(modulus));
                Assert.AreEqual(x % n, Reference.ToBig(reduced), x + " mod " + n);
            }
        }

        [Test]
        public void GcdAgreesWithTheReference()
        {
            Random random = new Random(23);
            Assert.AreEqual(B(0), B(0).Gcd(0));
            Assert.AreEqual(B(12), B(-12).Gcd(0));
            for (int i = 0; i < 300; i++)
            {
                BigInteger common = Reference.RandomBits(random, random.Next(0, 200));
                BigInteger a = Reference.RandomOperand(random, 1200) * common;
                BigInteger b = Reference.RandomOperand(random, 1200) * common;
                Assert.AreEqual(BigInteger.GreatestCommonDivisor(a, b), Reference.ToBig(Reference.FromBig(a).Gcd(Reference.FromBig(b))));
            }
        }

        [Test]
        public void InverseModCases()
        {
            Assert.AreEqual(B(5), B(3).InverseMod(7));
            foreach (long m in new long[] { 2, 7, 1000, 1L << 40 })
                Assert.AreEqual(B(1), B(1).InverseMod(m), "1 mod " + m);
            Assert.AreEqual(B(1), B(8).InverseMod(7));
            var e = Assert.Throws<ArithmeticException>(() => B(2).InverseMod(4));
            Assert.IsTrue(e.Message.Contains("No inverse"), e.Message);
            Assert.Throws<ArithmeticException>(() => B(0).InverseMod(7));
            Assert.Throws<ArithmeticException>(() => B(6).InverseMod(9));
            Assert.Throws<ArgumentException>(() => B(-3).InverseMod(7));
        }

        [Test]
        public void InverseModAgreesWithTheReference()
        {
            Random random = new Random(24);
            int inverted = 0;
            for (int i = 0; i < 150; i++)
            {
                BigInteger m = Reference.RandomBits(random, random.Next(2, 1200));
                BigInteger a = Reference.RandomBits(random, random.Next(1, 1300));
                BigInt x = Reference.FromBig(a);
                if (BigInteger.GreatestCommonDivisor(a, m).IsOne)
                {
                    BigInteger inverse = Reference.ToBig(x.InverseMod(Reference.FromBig(m)));
                    Assert.IsTrue(inverse.Sign >= 0 && inverse < m, "range of the inverse of " + a + " mod " + m);
                    Assert.AreEqual(BigInteger.One % m, a * inverse % m, "inverse of " + a + " mod " + m);
                    inverted++;
                }
                else
                {
                    Assert.Throws<ArithmeticException>(() => x.InverseMod(Reference.FromBig(m)));
                }
            }
            Assert.IsTrue(inverted > 50);
        }

        [Test]
        public void JacobiSymbol()
        {
            Assert.AreEqual(1, BigInt.JacobiSymbol(2, 7));
            Assert.AreEqual(-1, BigInt.JacobiSymbol(3, 7));
            Assert.AreEqual(0, BigInt.JacobiSymbol(0, 9));
            Assert.AreEqual(1, BigInt.JacobiSymbol(5, 9));
            var e = Assert.Throws<ArgumentException>(() => BigInt.JacobiSymbol(3, 8));
            Assert.IsTrue(e.Message.Contains("odd"), e.Message);

            Random random = new Random(25);
            for (int i = 0; i < 250; i++)
            {
                BigInteger b = Reference.RandomBits(random, random.Next(2, 600)) | 1;
                BigInteger a = Reference.RandomOperand(random, 700);
                Assert.AreEqual(ReferenceJacobi(a, b), BigInt.JacobiSymbol(Reference.FromBig(a), Reference.FromBig(b)), "(" + a + " / " + b + ")");
            }
        }

        [Test]
        public void IntegerSquareRoot()
        {
            Assert.AreEqual(B(4), B(16).IntegerSquareRoot());
            Assert.AreEqual(B(3), B(15).IntegerSquareRoot());
            Assert.AreEqual(B(0), B(0).IntegerSquareRoot());
            Assert.AreEqual(B(1), B(1).IntegerSquareRoot());
            Assert.AreEqual(new BigInt(4294967295UL), new BigInt(ulong.MaxValue).IntegerSquareRoot());
            Assert.AreEqual(B(0), B(-16).IntegerSquareRoot());

            Random random = new Random(26);
            for (int i = 0; i < 120; i++)
            {
                BigInteger v = Reference.RandomBits(random, random.Next(1, 1500));
                BigInteger r = Reference.ToBig(Reference.FromBig(v).IntegerSquareRoot());
                Assert.IsTrue(r * r <= v && (r + 1) * (r + 1) > v, "root of " + v);
            }
        }

        [Test]
        public void FillRandomBits()
        {
            Random random = new Random(27);
            BigInt value = new BigInt();
            value.FillRandomBits(1, random);
            Assert.AreEqual(B(1), value);
            value.FillRandomBits(32, random);
            Assert.AreEqual(8, value.ToHexText().Length);
            Assert.IsTrue(value >= B(0x80000000L));
            value.FillRandomBits(33, random);
            Assert.AreEqual(B(1), value >> 32);
            for (int bits = 1; bits < 3000; bits += 37)
            {
                value.FillRandomBits(bits, random);
                Assert.AreEqual(bits, value.BitLength(), bits + " bits");
            }
            value.FillRandomBits(32768, random);
            Assert.IsTrue(value < 0);
            Assert.Throws<ArithmeticException>(() => value.FillRandomBits(32769, random));
            BigInt kept = new BigInt(77L);
            Assert.Throws<IndexOutOfRangeException>(() => kept.FillRandomBits(0, random));
            Assert.AreEqual(B(77), kept);
        }

        [Test]
        public void PrimalityCases()
        {
            long[] primes = { 2, 3, 5, 7, 1999, 2003, 65537, 2147483647, (1L << 61) - 1 };
            long[] composites = { 0, 1, 4, 9, 15, 561, 1105, 2001, 2047, 1373653, 25326001, 3215031751, 4294967297 };
            foreach (bool prime in new[] { true, false })
            {
                foreach (long magnitude in prime ? primes : composites)
                {
                    foreach (long n in new[] { magnitude, -magnitude })
                    {
                        BigInt x = B(n);
                        string name = n.ToString();
                        Assert.AreEqual(prime, x.IsPrimeByRounds(10), "rounds " + name);
                        Assert.AreEqual(prime, x.IsPrimeBpsw(), "BPSW " + name);
                        Assert.AreEqual(prime, x.IsStrongProbablePrime(10), "strong " + name);
                        Assert.AreEqual(prime, x.IsEulerProbablePrime(10), "Euler " + name);
                        Assert.AreEqual(prime, x.IsLucasProbablePrime(), "Lucas " + name);
                        // Carmichael numbers fool the Fermat test for every base coprime to them.
                        if (prime)
                            Assert.IsTrue(x.IsFermatProbablePrime(10), "Fermat " + name);
                    }
                }
            }
            Assert.IsFalse(B(561).IsPrimeByRounds(0));
            Assert.IsTrue(B(2003).IsStrongProbablePrime(0));
        }

        // Every odd prime passes the strong Lucas test, a composite passes only if it is a known strong
        // Lucas pseudoprime, and perfect squares end the parameter search and fail.
        [Test]
        public void LucasTestAgainstKnownPseudoprimes()
        {
            HashSet<long> pseudoprimes = new HashSet<long> { 5459, 5777, 10877, 16109, 18971 };
            List<long> candidates = new List<long>();
            for (long n = 5; n < 2200; n += 2)
                candidates.Add(n);
            candidates.AddRange(new long[] { 5459, 5461, 5777, 5779, 10877, 16109, 18971, 5501, 5503, 5507 });
            foreach (long n in candidates)
            {
                bool prime = IsPrimeByTrial(n);
                bool lucas = B(n).IsLucasProbablePrime();
                if (prime)
                    Assert.IsTrue(lucas, n + " is prime");
                else if (lucas)
                    Assert.IsTrue(pseudoprimes.Contains(n), n + " passed the Lucas test");
            }
            foreach (long n in pseudoprimes)
                Assert.IsFalse(B(n).IsPrimeBpsw(), "BPSW " + n);
            foreach (long root in new long[] { 3, 7, 43, 101 })
                Assert.IsFalse(B(root * root).IsLucasProbablePrime(), "square of " + root);
        }

        static bool IsPrimeByTrial(long n)
        {
            if (n < 2)
                return false;
            for (long d = 2; d * d <= n; d++)
            {
                if (n % d == 0)
                    return false;
            }
            return true;
        }

        [Test]
        public void LucasSequences()
        {
            BigInt[] fibonacci = BigInt.LucasSequenceMod(1, -1, 10, 1000);
            Assert.AreEqual(B(55), fibonacci[0]);
            Assert.AreEqual(B(123), fibonacci[1]);
            Assert.AreEqual(B(1), fibonacci[2]);
            BigInt[] zero = BigInt.LucasSequenceMod(3, 5, 0, 7);
            Assert.AreEqual(B(0), zero[0]);
            Assert.AreEqual(B(2), zero[1]);
            Assert.AreEqual(B(1), zero[2]);
            var e = Assert.Throws<ArgumentException>(() => BigInt.LucasSequenceCore(1, -1, 4, 1000, BigInt.BarrettConstant(1000), 0));
            Assert.IsTrue(e.Message.Contains("odd"), e.Message);

            Random random = new Random(28);
            for (int i = 0; i < 150; i++)
            {
                BigInteger p = random.Next(-50, 50), q = random.Next(-50, 50);
                BigInteger n = Reference.RandomBits(random, random.Next(2, 200)) + 2;
                int k = random.Next(0, 300);
                BigInteger u0 = 0, u1 = 1, v0 = 2, v1 = p;
                for (int step = 0; step < k; step++)
                {
                    BigInteger u2 = (p * u1 - q * u0) % n, v2 = (p * v1 - q * v0) % n;
                    u0 = u1; u1 = u2; v0 = v1; v1 = v2;
                }
                BigInteger qk = BigInteger.ModPow(((q % n) + n) % n, k, n);
                BigInt[] triple = BigInt.LucasSequenceMod(Reference.FromBig(p), Reference.FromBig(q), k, Reference.FromBig(n));
                string what = "P=" + p + " Q=" + q + " k=" + k + " n=" + n;
                Assert.AreEqual(((u0 % n) + n) % n, Normalised(triple[0], n), "U " + what);
                Assert.AreEqual(((v0 % n) + n) % n, Normalised(triple[1], n), "V " + what);
                Assert.AreEqual(qk, Normalised(triple[2], n), "Q^k " + what);
            }
        }

        [Test]
        public void RandomPrimesAndCoprimes()
        {
            Random random = new Random(29);
            foreach (int bits in new[] { 2, 3, 17, 64, 160 })
            {
                BigInt prime = BigInt.RandomProbablePrime(bits, 10, random);
                Assert.AreEqual(bits, prime.BitLength());
                Assert.IsTrue(prime.IsPrimeBpsw(), prime.ToString());
            }
            Assert.Throws<ArgumentOutOfRangeException>(() => BigInt.RandomProbablePrime(1, 10, random));

            BigInt phi = B(2 * 3 * 5 * 7 * 11 * 13);
            for (int i = 0; i < 20; i++)
            {
                BigInt coprime = phi.RandomCoprime(40, random);
                Assert.AreEqual(40, coprime.BitLength());
                Assert.AreEqual(B(1), coprime.Gcd(phi));
            }
            Assert.Throws<ArgumentException>(() => B(0).RandomCoprime(8, random));
            Assert.AreEqual(B(1), B(0).RandomCoprime(1, random));
        }

        [Test]
        public void SmallPrimeTable()
        {
            Assert.AreEqual(303, BigInt.SmallPrimes.Count);
            Assert.AreEqual(2, BigInt.SmallPrimes[0]);
            Assert.AreEqual(1999, BigInt.SmallPrimes[302]);
        }

        // The primality tests against openssl on a thousand odd numbers of 64 to 512 bits, one in
        // 25 moved up to the next likely prime so that both answers are well represented.
        [Test]
        public void PrimalityAgreesWithOpenSsl()
        {
            Random random = new Random(30);
            List<BigInteger> numbers = new List<BigInteger>();
            while (numbers.Count < 1000)
            {
                BigInteger n = Reference.RandomBits(random, random.Next(64, 513)) | 1;
                if (numbers.Count % 25 == 0)
                    n = NextLikelyPrime(n);
                numbers.Add(n);
            }
            numbers.Add(561);
            numbers.Add((BigInteger.One << 61) - 1);
            for (int i = 0; i < 4; i++)
                numbers.Add(Reference.ToBig(BigInt.RandomProbablePrime(64 + 100 * i, 8, random)));

            StringBuilder arguments = new StringBuilder("prime");
            foreach (BigInteger n in numbers)
                arguments.Append(' ').Append(n.ToString());
            string[] lines;
            using (ExternalTool tool = new ExternalTool())
                lines = tool.OpenSsl(arguments.ToString()).Split(new[] { '\n' }, StringSplitOptions.RemoveEmptyEntries);
            Assert.AreEqual(numbers.Count, lines.Length);

            int primes = 0;
            for (int i = 0; i < numbers.Count; i++)
            {
                bool expected = !lines[i].EndsWith("is not prime");
                Assert.IsTrue(lines[i].Contains("(" + numbers[i] + ")"), lines[i]);
                BigInt x = Reference.FromBig(numbers[i]);
                Assert.AreEqual(expected, x.IsPrimeBpsw(), "BPSW of " + numbers[i]);
                Assert.AreEqual(expected, x.IsPrimeByRounds(2), "rounds of " + numbers[i]);
                if (expected)
                    primes++;
            }
            Assert.IsTrue(primes >= 40, primes + " primes");
        }

        // The next odd number from n with no prime factor below 50 that passes a base-2 Fermat test;
        // openssl is the judge, this only makes primes common among the candidates.
        static BigInteger NextLikelyPrime(BigInteger n)
        {
            int[] primes = { 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47 };
            const ulong product = 307444891294245705UL;
            ulong residue = (ulong)(n % product);
            while (true)
            {
                bool sieved = true;
                foreach (int p in primes)
                {
                    if (residue % (ulong)p == 0)
                    {
                        sieved = false;
                        break;
                    }
                }
                if (sieved && BigInteger.ModPow(2, n - 1, n).IsOne)
                    return n;
                n += 2;
                residue = (residue + 2) % product;
            }
        }
    }
}
