using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;

// Number theory on BigInt. The random sources here are System.Random: never use them to make keys.
public partial class BigInt
{
    const string NegativeExponentMessage = "PowMod needs a non-negative exponent";
    const string NoInverseMessage = "No inverse exists for this modulus";
    const string TooManyBitsMessage = "More random bits requested than a BigInt holds";
    const string JacobiMessage = "Jacobi symbol needs an odd b";
    const string OddKMessage = "Lucas sequence needs an odd k";
    const string BarrettInputMessage = "BarrettReduce needs 0 <= x < b^(2k) and the Barrett constant of n";

    // The primes below 2,000, for trial division.
    public static readonly ReadOnlyCollection<int> SmallPrimes = new ReadOnlyCollection<int>(PrimesBelow(2000));

    static int[] PrimesBelow(int limit)
    {
        bool[] composite = new bool[limit];
        List<int> primes = new List<int>();
        for (int i = 2; i < limit; i++)
        {
            if (composite[i])
                continue;
            primes.Add(i);
            for (int j = i * i; j < limit; j += i)
                composite[j] = true;
        }
        return primes.ToArray();
    }

    // The Barrett constant of n: floor(b^(2k) / n) with b = 2^32 and k the used words of n.
    public static BigInt BarrettConstant(BigInt n)
    {
        BigInt constant = new BigInt();
        int top = n.usedWords << 1;
        constant.words[top] = 1;
        constant.usedWords = top + 1;
        return constant / n;
    }

    public BigInt PowMod(BigInt exponent, BigInt modulus)
    {
        if (exponent.IsNegative)
            throw new ArithmeticException(NegativeExponentMessage);

        BigInt result = new BigInt(1L);
        bool negative = IsNegative;
        BigInt b = negative ? (-this) % modulus : this % modulus;
        BigInt n = modulus.IsNegative ? -modulus : modulus;
        BigInt constant = BarrettConstant(n);

        int bits = exponent.BitLength();
        int count = 0;
        bool stop = false;
        for (int pos = 0; pos < exponent.usedWords && !stop; pos++)
        {
            uint mask = 1;
            for (int index = 0; index < 32; index++)
            {
                if ((exponent.words[pos] & mask) != 0)
                    result = BarrettReduce(result * b, n, constant);
                mask <<= 1;
                b = BarrettReduce(b * b, n, constant);
                if (b.IsOne)
                {
                    stop = true;
                    break;
                }
                count++;
                if (count == bits)
                    break;
            }
        }

        if (negative && (exponent.words[0] & 1) != 0)
            return -result;
        return result;
    }

    // x mod n for 0 <= x < b^(2k), with the Barrett constant of n. Works on arrays of 2k + 2 words
    // at most, so a reduction allocates one full value: its result.
    public static BigInt BarrettReduce(BigInt x, BigInt n, BigInt constant)
    {
        int k = n.usedWords;
        int kPlusOne = k + 1;
        if (n.IsZero)
            throw new DivideByZeroException();
        if (x.IsNegative || x.usedWords > 2 * k)
            throw new ArgumentException(BarrettInputMessage, "x");

        // q1 = floor(x / b^(k-1)), q2 = q1 * mu, q3 = floor(q2 / b^(k+1)).
        int q1Length = Math.Max(x.usedWords - (k - 1), 1);
        uint[] q1 = new uint[q1Length];
        if (x.usedWords > k - 1)
            Array.Copy(x.words, k - 1, q1, 0, x.usedWords - (k - 1));
        uint[] q2 = MultiplyWords(q1, q1Length, constant.words, constant.usedWords);
        int q3Length = Math.Max(q2.Length - kPlusOne, 1);
        uint[] q3 = new uint[q3Length];
        if (q2.Length > kPlusOne)
            Array.Copy(q2, kPlusOne, q3, 0, q2.Length - kPlusOne);

        // r1 = x mod b^(k+1), r2 = (q3 * n) mod b^(k+1), both over k + 2 words.
        uint[] r = new uint[kPlusOne + 1];
        Array.Copy(x.words, r, Math.Min(x.usedWords, kPlusOne));
        uint[] r2 = new uint[kPlusOne + 1];
        for (int i = 0; i < q3Length; i++)
        {
            if (q3[i] == 0)
                continue;
            ulong carry = 0;
            int t = i;
            for (int j = 0; j < k && t < kPlusOne; j++, t++)
            {
                ulong v = (ulong)q3[i] * n.words[j] + r2[t] + carry;
                r2[t] = (uint)v;
                carry = v >> 32;
            }
            if (t < kPlusOne)
                r2[t] = (uint)carry;
        }

        // r = r1 - r2, plus b^(k+1) when negative: the subtraction modulo b^(k+1) does both.
        long borrow = 0;
        for (int i = 0; i < kPlusOne; i++)
        {
            long diff = (long)r[i] - r2[i] - borrow;
            r[i] = (uint)diff;
            borrow = diff < 0 ? 1 : 0;
        }

        // With the true constant of n the estimate is at most two multiples of n short.
        for (int i = 0; CompareWords(r, n.words, k) >= 0; i++)
        {
            if (i == 2)
                throw new ArgumentException(BarrettInputMessage, "constant");
            SubtractWords(r, n.words, k);
        }

        BigInt result = new BigInt();
        Array.Copy(r, result.words, kPlusOne);
        result.usedWords = kPlusOne;
        result.Normalise();
        return result;
    }

    static uint[] MultiplyWords(uint[] a, int aLength, uint[] b, int bLength)
    {
        uint[] product = new uint[aLength + bLength];
        for (int i = 0; i < aLength; i++)
        {
            if (a[i] == 0)
                continue;
            ulong carry = 0;
            for (int j = 0; j < bLength; j++)
            {
                ulong t = (ulong)a[i] * b[j] + product[i + j] + carry;
                product[i + j] = (uint)t;
                carry = t >> 32;
            }
            product[i + bLength] = (uint)carry;
        }
        return product;
    }

    // Compares the unsigned number in r (any length) with the first length words of n.
    static int CompareWords(uint[] r, uint[] n, int length)
    {
        for (int i = r.Length - 1; i >= length; i--)
        {
            if (r[i] != 0)
                return 1;
        }
        for (int i = length - 1; i >= 0; i--)
        {
            if (r[i] != n[i])
                return r[i] > n[i] ? 1 : -1;
        }
        return 0;
    }

    static void SubtractWords(uint[] r, uint[] n, int length)
    {
        long borrow = 0;
        for (int i = 0; i < r.Length; i++)
        {
            long diff = (long)r[i] - (i < length ? n[i] : 0u) - borrow;
            r[i] = (uint)diff;
            borrow = diff < 0 ? 1 : 0;
        }
    }

    public BigInt Gcd(BigInt other)
    {
        BigInt x = IsNegative ? -this : this;
        BigInt y = other.IsNegative ? -other : other;
        BigInt g = y;
        while (!x.IsZero)
        {
            g = x;
            x = y % x;
            y = g;
        }
        return new BigInt(g);
    }

    public BigInt InverseMod(BigInt modulus)
    {
        // The p-sequence below reads negative operands as huge magnitudes and would answer wrongly.
        if (IsNegative || modulus.IsNegative)
            throw new ArgumentException("InverseMod needs a non-negative value and modulus");

        BigInt p0 = new BigInt(), p1 = new BigInt(1L);
        BigInt q0 = null, q1 = null;
        BigInt r0 = new BigInt(), r1 = new BigInt();
        BigInt a = modulus, b = this;
        int step = 0;
        while (!b.IsZero)
        {
            if (step > 1)
            {
                BigInt t = (p0 - p1 * q0) % modulus;
                p0 = p1;
                p1 = t;
            }
            BigInt quotient = new BigInt(), remainder = new BigInt();
            DivideMagnitudes(a, b, quotient, remainder);
            q0 = q1;
            r0 = r1;
            q1 = quotient;
            r1 = remainder;
            a = b;
            b = remainder;
            step++;
        }

        // A value that divides the modulus ends after one step: the gcd is then the value itself.
        if (step == 1)
        {
            if (!IsOne)
                throw new ArithmeticException(NoInverseMessage);
            return new BigInt(1L) % modulus;
        }
        if (!r0.IsOne)
            throw new ArithmeticException(NoInverseMessage);

        BigInt result = (p0 - p1 * q0) % modulus;
        if (result.IsNegative)
            result = result + modulus;
        return result;
    }

    public static int JacobiSymbol(BigInt a, BigInt b)
    {
        if ((b.words[0] & 1) == 0)
            throw new ArgumentException(JacobiMessage);

        if (a >= b)
            a = a % b;
        if (a.IsZero)
            return 0;
        if (a.IsOne)
            return 1;

        if (a.IsNegative)
        {
            if (((b - 1).words[0] & 2) == 0)
                return JacobiSymbol(-a, b);
            return -JacobiSymbol(-a, b);
        }

        int e = TrailingZeroBits(a);
        BigInt a1 = a >> e;

        int s = 1;
        uint bMod8 = b.words[0] & 7;
        if ((e & 1) != 0 && (bMod8 == 3 || bMod8 == 5))
            s = -1;
        if ((b.words[0] & 3) == 3 && (a1.words[0] & 3) == 3)
            s = -s;

        if (a1.IsOne)
            return s;
        return s * JacobiSymbol(b % a1, a1);
    }

    // Number of trailing zero bits of a non-zero value.
    static int TrailingZeroBits(BigInt value)
    {
        int count = 0;
        for (int i = 0; i < value.usedWords; i++)
        {
            uint w = value.words[i];
            if (w == 0)
            {
                count += 32;
                continue;
            }
            while ((w & 1) == 0)
            {
                count++;
                w >>= 1;
            }
            break;
        }
        return count;
    }

    public BigInt IntegerSquareRoot()
    {
        int bits = BitLength();
        int rootBits = (bits + 1) >> 1;
        int wordCount = rootBits >> 5;
        int bitPos = rootBits & 31;
        uint mask;
        if (bitPos == 0)
        {
            mask = SignBit;
        }
        else
        {
            mask = 1u << bitPos;
            wordCount++;
        }

        BigInt result = new BigInt();
        result.usedWords = Math.Max(wordCount, 1);
        for (int i = wordCount - 1; i >= 0; i--)
        {
            while (mask != 0)
            {
                result.words[i] ^= mask;
                if (result * result > this)
                    result.words[i] ^= mask;
                mask >>= 1;
            }
            mask = SignBit;
        }
        result.Normalise();
        return result;
    }

    public void FillRandomBits(int bits, Random random)
    {
        int wordCount = bits >> 5;
        int rest = bits & 31;
        if (rest != 0)
            wordCount++;
        if (wordCount > Capacity)
            throw new ArithmeticException(TooManyBitsMessage);
        if (wordCount <= 0)
            throw new IndexOutOfRangeException("FillRandomBits needs a positive bit count");

        for (int i = 0; i < wordCount; i++)
            words[i] = (uint)(random.NextDouble() * 4294967296.0);
        for (int i = wordCount; i < Capacity; i++)
            words[i] = 0;

        if (rest != 0)
        {
            words[wordCount - 1] |= 1u << (rest - 1);
            words[wordCount - 1] &= 0xFFFFFFFF >> (32 - rest);
        }
        else
        {
            words[wordCount - 1] |= SignBit;
        }
        usedWords = wordCount;
    }

    public static BigInt RandomProbablePrime(int bits, int rounds, Random random)
    {
        // One bit only ever gives 1, which is never prime: the search would not end.
        if (bits < 2)
            throw new ArgumentOutOfRangeException("bits", "A prime needs at least 2 bits");
        BigInt result = new BigInt();
        do
        {
            result.FillRandomBits(bits, random);
            result.words[0] |= 1;
        } while (!result.IsPrimeByRounds(rounds));
        return result;
    }

    public BigInt RandomCoprime(int bits, Random random)
    {
        if (IsZero && bits > 1)
            throw new ArgumentException("Only 1 is coprime to 0");
        while (true)
        {
            BigInt candidate = new BigInt();
            candidate.FillRandomBits(bits, random);
            if (candidate.Gcd(this).IsOne)
                return candidate;
        }
    }

    // The common start of the round-based and Lucas tests: 1 for prime, 0 for composite, -1 to go on.
    static int SmallCaseVerdict(BigInt n)
    {
        if (n.usedWords == 1)
        {
            if (n.words[0] == 0 || n.words[0] == 1)
                return 0;
            if (n.words[0] == 2 || n.words[0] == 3)
                return 1;
        }
        if ((n.words[0] & 1) == 0)
            return 0;
        return -1;
    }

    // The common start, then rounds with random bases 2 <= a < n coprime to n; roundFor(n) gives the
    // check of one round.
    bool PassesRandomRounds(int rounds, Func<BigInt, Func<BigInt, bool>> roundFor)
    {
        BigInt n = Absolute();
        int verdict = SmallCaseVerdict(n);
        if (verdict >= 0)
            return verdict == 1;

        Func<BigInt, bool> roundPasses = roundFor(n);
        int bits = n.BitLength();
        Random random = new Random(Environment.TickCount);
        for (int round = 0; round < rounds; round++)
        {
            int t = 0;
            while (t < 2)
                t = (int)(random.NextDouble() * bits);
            BigInt a = new BigInt();
            a.FillRandomBits(t, random);
            if (!a.Gcd(n).IsOne || !roundPasses(a))
                return false;
        }
        return true;
    }

    public bool IsFermatProbablePrime(int rounds)
    {
        return PassesRandomRounds(rounds, n =>
        {
            BigInt nMinusOne = n - 1;
            return a => a.PowMod(nMinusOne, n).IsOne;
        });
    }

    // Miller-Rabin.
    public bool IsStrongProbablePrime(int rounds)
    {
        return PassesRandomRounds(rounds, n =>
        {
            BigInt nMinusOne = n - 1;
            int s = TrailingZeroBits(nMinusOne);
            BigInt t = nMinusOne >> s;
            return a => StrongRoundPasses(a, n, nMinusOne, t, s);
        });
    }

    static bool StrongRoundPasses(BigInt a, BigInt n, BigInt nMinusOne, BigInt t, int s)
    {
        BigInt b = a.PowMod(t, n);
        if (b.IsOne)
            return true;
        for (int j = 0; j < s; j++)
        {
            if (b == nMinusOne)
                return true;
            b = (b * b) % n;
        }
        return false;
    }

    // Solovay-Strassen.
    public bool IsEulerProbablePrime(int rounds)
    {
        return PassesRandomRounds(rounds, n =>
        {
            BigInt nMinusOne = n - 1;
            BigInt half = nMinusOne >> 1;
            return a =>
            {
                BigInt x = a.PowMod(half, n);
                if (x == nMinusOne)
                    x = new BigInt(-1L);
                return x == new BigInt((long)JacobiSymbol(a, n));
            };
        });
    }

    public bool IsLucasProbablePrime()
    {
        BigInt n = Absolute();
        int verdict = SmallCaseVerdict(n);
        if (verdict >= 0)
            return verdict == 1;
        return LucasSelfridgeCheck(n);
    }

    // Strong Lucas probable-prime test with Selfridge's choice of D, P = 1 and Q = (1 - D) / 4.
    static bool LucasSelfridgeCheck(BigInt n)
    {
        long d = 5, sign = -1;
        int count = 0;
        while (true)
        {
            int j = JacobiSymbol(d, n);
            if (j == -1)
                break;
            if (j == 0 && new BigInt(Math.Abs(d)) < n)
                return false;
            if (count == 20)
            {
                // Perfect squares never give -1; stop the search on them.
                BigInt root = n.IntegerSquareRoot();
                if (root * root == n)
                    return false;
            }
            d = (Math.Abs(d) + 2) * sign;
            sign = -sign;
            count++;
        }
        long q = (1 - d) >> 2;

        BigInt nPlusOne = n + 1;
        int s = TrailingZeroBits(nPlusOne);
        BigInt t = nPlusOne >> s;

        BigInt constant = BarrettConstant(n);
        BigInt[] lucas = LucasSequenceCore(1, q, t, n, constant, 0);
        bool probable = lucas[0].IsZero || lucas[1].IsZero;

        for (int i = 1; i < s; i++)
        {
            if (!probable)
            {
                lucas[1] = BarrettReduce(lucas[1] * lucas[1], n, constant);
                lucas[1] = (lucas[1] - lucas[2] * 2) % n;
                probable = lucas[1].IsZero;
            }
            lucas[2] = BarrettReduce(lucas[2] * lucas[2], n, constant);
        }

        if (probable && n.Gcd(q).IsOne)
        {
            if (lucas[2].IsNegative)
                lucas[2] = lucas[2] + n;
            BigInt c = (new BigInt(q) * JacobiSymbol(q, n)) % n;
            if (c.IsNegative)
                c = c + n;
            if (lucas[2] != c)
                probable = false;
        }
        return probable;
    }

    // Trial division of a non-negative value by the primes below its own value.
    static bool DividedBySmallPrime(BigInt n)
    {
        foreach (int p in SmallPrimes)
        {
            if (n.usedWords == 1 && (uint)p >= n.words[0])
                break;
            ulong r = 0;
            for (int i = n.usedWords - 1; i >= 0; i--)
                r = ((r << 32) | n.words[i]) % (uint)p;
            if (r == 0)
                return true;
        }
        return false;
    }

    public bool IsPrimeByRounds(int rounds)
    {
        BigInt n = Absolute();
        if (DividedBySmallPrime(n))
            return false;
        return n.IsStrongProbablePrime(rounds);
    }

    public bool IsPrimeBpsw()
    {
        BigInt n = Absolute();
        int verdict = SmallCaseVerdict(n);
        if (verdict >= 0)
            return verdict == 1;
        if (DividedBySmallPrime(n))
            return false;

        BigInt nMinusOne = n - 1;
        int s = TrailingZeroBits(nMinusOne);
        BigInt t = nMinusOne >> s;
        if (!StrongRoundPasses(new BigInt(2L), n, nMinusOne, t, s))
            return false;
        return LucasSelfridgeCheck(n);
    }

    // {U_k, V_k, Q^k} modulo n.
    public static BigInt[] LucasSequenceMod(BigInt p, BigInt q, BigInt k, BigInt n)
    {
        if (k.IsZero)
            return new BigInt[] { new BigInt(), new BigInt(2L) % n, new BigInt(1L) % n };

        BigInt constant = BarrettConstant(n);
        int s = TrailingZeroBits(k);
        BigInt t = k >> s;
        return LucasSequenceCore(p, q, t, n, constant, s);
    }

    // {U, V, Q^index} modulo n for index = k * 2^s, k odd, with the Barrett constant of n.
    public static BigInt[] LucasSequenceCore(BigInt p, BigInt q, BigInt k, BigInt n, BigInt constant, int s)
    {
        if ((k.words[0] & 1) == 0)
            throw new ArgumentException(OddKMessage);

        BigInt v = new BigInt(2L) % n;
        BigInt qk = new BigInt(1L) % n;
        BigInt w = p % n;
        BigInt u = qk;
        bool first = true;

        int bits = k.BitLength();
        for (int bit = bits - 1; bit >= 1; bit--)
        {
            bool set = (k.words[bit >> 5] & (1u << (bit & 31))) != 0;
            if (set)
            {
                u = (u * w) % n;
                v = (v * w - p * qk) % n;
                w = BarrettReduce(w * w, n, constant);
                w = (w - qk * q * 2) % n;
                if (first)
                    first = false;
                else
                    qk = BarrettReduce(qk * qk, n, constant);
                qk = (qk * q) % n;
            }
            else
            {
                u = (u * v - qk) % n;
                w = (v * w - p * qk) % n;
                v = BarrettReduce(v * v, n, constant);
                v = (v - qk * 2) % n;
                if (first)
                {
                    qk = q % n;
                    first = false;
                }
                else
                {
                    qk = BarrettReduce(qk * qk, n, constant);
                }
            }
        }

        u = (u * v - qk) % n;
        v = (v * w - p * qk) % n;
        if (first)
            first = false;
        else
            qk = BarrettReduce(qk * qk, n, constant);
        qk = (qk * q) % n;

        for (int i = 0; i < s; i++)
        {
            u = (u * v) % n;
            v = (v * v - qk * 2) % n;
            if (first)
            {
                qk = q % n;
                first = false;
            }
            else
            {
                qk = BarrettReduce(qk * qk, n, constant);
            }
        }

        return new BigInt[] { u, v, qk };
    }
}
