using System;
using System.Globalization;
using System.Text;

// Signed integer of fixed capacity: 1,024 words of 32 bits in two's complement, least significant word first.
public partial class BigInt
{
    public const int Capacity = 1024;

    const uint SignBit = 0x80000000;

    const string PositiveOverflowMessage = "BigInt text overflows into the sign bit";
    const string NegativeUnderflowMessage = "BigInt negative text does not give a negative value";
    const string InvalidTextMessage = "BigInt text holds a digit outside the radix";
    const string ByteOverflowMessage = "BigInt byte or word string longer than 1024 words";
    const string IncrementOverflowMessage = "BigInt increment overflow";
    const string DecrementUnderflowMessage = "BigInt decrement underflow";
    const string MultiplicationOverflowMessage = "BigInt multiplication overflow";
    const string NegationOverflowMessage = "BigInt negation overflow";
    const string RadixMessage = "Radix must be between 2 and 36";

    uint[] words;
    int usedWords;

    public BigInt()
    {
        words = new uint[Capacity];
        usedWords = 1;
    }

    public BigInt(long value)
    {
        words = new uint[Capacity];
        words[0] = (uint)value;
        words[1] = (uint)((ulong)value >> 32);
        if (value < 0)
        {
            for (int i = 2; i < Capacity; i++)
                words[i] = 0xFFFFFFFF;
            usedWords = Capacity;
        }
        else
        {
            usedWords = 2;
            Normalise();
        }
    }

    public BigInt(ulong value)
    {
        words = new uint[Capacity];
        words[0] = (uint)value;
        words[1] = (uint)(value >> 32);
        usedWords = 2;
        Normalise();
    }

    public BigInt(BigInt other)
    {
        words = new uint[Capacity];
        Array.Copy(other.words, words, other.usedWords);
        usedWords = other.usedWords;
    }

    public BigInt(string text, int radix)
    {
        BigInt multiplier = new BigInt(1L);
        BigInt result = new BigInt();
        text = text.ToUpperInvariant().Trim();
        int first = 0;
        bool negative = text[0] == '-';
        if (negative)
            first = 1;

        for (int i = text.Length - 1; i >= first; i--)
        {
            int digit = DigitValue(text[i]);
            if (digit >= radix)
                throw new ArithmeticException(InvalidTextMessage);
            if (negative)
                digit = -digit;
            result = result + multiplier * digit;
            if (i - 1 >= first)
                multiplier = multiplier * radix;
        }

        if (negative)
        {
            if (!result.IsNegative)
                throw new ArithmeticException(NegativeUnderflowMessage);
        }
        else if (result.IsNegative)
        {
            throw new ArithmeticException(PositiveOverflowMessage);
        }

        words = result.words;
        usedWords = result.usedWords;
    }

    public BigInt(byte[] bytes) : this(bytes, bytes.Length)
    {
    }

    public BigInt(byte[] bytes, int length)
    {
        if (length < 0)
            throw new ArgumentOutOfRangeException("length");
        if (length > bytes.Length || (length + 3) / 4 > Capacity)
            throw new ArithmeticException(ByteOverflowMessage);

        words = new uint[Capacity];
        usedWords = (length + 3) / 4;
        int w = 0;
        int i = length - 1;
        for (; i >= 3; i -= 4, w++)
            words[w] = (uint)(bytes[i - 3] << 24 | bytes[i - 2] << 16 | bytes[i - 1] << 8 | bytes[i]);
        if (i >= 0)
        {
            uint top = 0;
            for (int j = 0; j <= i; j++)
                top = top << 8 | bytes[j];
            words[w] = top;
        }
        if (usedWords == 0)
            usedWords = 1;
        Normalise();
    }

    // The first element is the most significant word.
    public BigInt(uint[] wordArray)
    {
        if (wordArray.Length > Capacity)
            throw new ArithmeticException(ByteOverflowMessage);
        words = new uint[Capacity];
        int n = wordArray.Length;
        for (int i = 0; i < n; i++)
            words[i] = wordArray[n - 1 - i];
        usedWords = n == 0 ? 1 : n;
        Normalise();
    }

    public static implicit operator BigInt(long value)
    {
        return new BigInt(value);
    }

    public static implicit operator BigInt(ulong value)
    {
        return new BigInt(value);
    }

    public static implicit operator BigInt(int value)
    {
        return new BigInt((long)value);
    }

    public static implicit operator BigInt(uint value)
    {
        return new BigInt((ulong)value);
    }

    bool IsNegative
    {
        get { return (words[Capacity - 1] & SignBit) != 0; }
    }

    bool IsZero
    {
        get { return usedWords == 1 && words[0] == 0; }
    }

    bool IsOne
    {
        get { return usedWords == 1 && words[0] == 1; }
    }

    void Normalise()
    {
        while (usedWords > 1 && words[usedWords - 1] == 0)
            usedWords--;
    }

    static int DigitValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'Z')
            return c - 'A' + 10;
        return 9999999;
    }

    public static BigInt operator +(BigInt a, BigInt b)
    {
        BigInt result = new BigInt();
        int last = Math.Max(a.usedWords, b.usedWords);
        result.usedWords = last;
        ulong carry = 0;
        for (int i = 0; i < last; i++)
        {
            ulong sum = (ulong)a.words[i] + b.words[i] + carry;
            result.words[i] = (uint)sum;
            carry = sum >> 32;
        }
        if (carry != 0 && result.usedWords < Capacity)
        {
            result.words[result.usedWords] = (uint)carry;
            result.usedWords++;
        }
        result.Normalise();

        if (a.IsNegative == b.IsNegative && result.IsNegative != a.IsNegative)
            throw new ArithmeticException();
        return result;
    }

    public static BigInt operator -(BigInt a, BigInt b)
    {
        BigInt result = new BigInt();
        int last = Math.Max(a.usedWords, b.usedWords);
        result.usedWords = last;
        long borrow = 0;
        for (int i = 0; i < last; i++)
        {
            long diff = (long)a.words[i] - b.words[i] - borrow;
            result.words[i] = (uint)diff;
            borrow = diff < 0 ? 1 : 0;
        }
        if (borrow != 0)
        {
            for (int i = last; i < Capacity; i++)
                result.words[i] = 0xFFFFFFFF;
            result.usedWords = Capacity;
        }
        result.Normalise();

        if (a.IsNegative != b.IsNegative && result.IsNegative != a.IsNegative)
            throw new ArithmeticException();
        return result;
    }

    public static BigInt operator ++(BigInt a)
    {
        BigInt result = new BigInt(a);
        ulong carry = 1;
        int index = 0;
        while (carry != 0 && index < Capacity)
        {
            ulong v = (ulong)result.words[index] + 1;
            result.words[index] = (uint)v;
            carry = v >> 32;
            index++;
        }
        if (index > result.usedWords)
            result.usedWords = index;
        else
            result.Normalise();

        if (!a.IsNegative && result.IsNegative)
            throw new ArithmeticException(IncrementOverflowMessage);
        return result;
    }

    public static BigInt operator --(BigInt a)
    {
        BigInt result = new BigInt(a);
        bool borrow = true;
        int index = 0;
        while (borrow && index < Capacity)
        {
            if (result.words[index] == 0)
            {
                result.words[index] = 0xFFFFFFFF;
            }
            else
            {
                result.words[index]--;
                borrow = false;
            }
            index++;
        }
        if (index > result.usedWords)
            result.usedWords = index;
        result.Normalise();

        if (a.IsNegative && !result.IsNegative)
            throw new ArithmeticException(DecrementUnderflowMessage);
        return result;
    }

    public static BigInt operator -(BigInt a)
    {
        BigInt result = new BigInt(a);
        result.NegateInPlace();
        return result;
    }

    // Negation of a value nobody else holds yet: results of this class's own operators.
    void NegateInPlace()
    {
        if (IsZero)
            return;
        bool wasNegative = IsNegative;
        for (int i = 0; i < Capacity; i++)
            words[i] = ~words[i];
        ulong carry = 1;
        for (int i = 0; carry != 0 && i < Capacity; i++)
        {
            ulong v = (ulong)words[i] + carry;
            words[i] = (uint)v;
            carry = v >> 32;
        }
        if (IsNegative == wasNegative)
            throw new ArithmeticException(NegationOverflowMessage);
        usedWords = Capacity;
        Normalise();
    }

    public static BigInt operator ~(BigInt a)
    {
        BigInt result = new BigInt();
        for (int i = 0; i < Capacity; i++)
            result.words[i] = ~a.words[i];
        result.usedWords = Capacity;
        result.Normalise();
        return result;
    }

    // Per-thread scratch values for the magnitudes of negative operands, so that reading |x| costs
    // no new 4 KiB value; only the operators below use them, and never across a call out.
    [ThreadStatic]
    static BigInt firstScratch;
    [ThreadStatic]
    static BigInt secondScratch;

    // |value| in the scratch (or value itself when it is not negative); raises the negation error for -2^32767.
    static BigInt Magnitude(BigInt value, BigInt scratch)
    {
        if (!value.IsNegative)
            return value;
        Array.Copy(value.words, scratch.words, Capacity);
        scratch.usedWords = value.usedWords;
        scratch.NegateInPlace();
        return scratch;
    }

    static BigInt FirstScratch
    {
        get { return firstScratch ?? (firstScratch = new BigInt()); }
    }

    static BigInt SecondScratch
    {
        get { return secondScratch ?? (secondScratch = new BigInt()); }
    }

    public static BigInt operator *(BigInt a, BigInt b)
    {
        bool aNegative = a.IsNegative;
        bool bNegative = b.IsNegative;
        // -2^32767 cannot be negated, but its words read as unsigned are already its magnitude.
        try
        {
            a = Magnitude(a, FirstScratch);
        }
        catch (ArithmeticException)
        {
        }
        try
        {
            b = Magnitude(b, SecondScratch);
        }
        catch (ArithmeticException)
        {
        }

        BigInt result = new BigInt();
        for (int i = 0; i < a.usedWords; i++)
        {
            if (a.words[i] == 0)
                continue;
            ulong carry = 0;
            int k = i;
            for (int j = 0; j < b.usedWords; j++, k++)
            {
                if (k >= Capacity)
                    throw new ArithmeticException(MultiplicationOverflowMessage);
                ulong t = (ulong)a.words[i] * b.words[j] + result.words[k] + carry;
                result.words[k] = (uint)t;
                carry = t >> 32;
            }
            if (carry != 0)
            {
                if (i + b.usedWords >= Capacity)
                    throw new ArithmeticException(MultiplicationOverflowMessage);
                result.words[i + b.usedWords] = (uint)carry;
            }
        }
        result.usedWords = Math.Min(a.usedWords + b.usedWords, Capacity);
        result.Normalise();

        if (result.IsNegative)
        {
            if (aNegative != bNegative && result.IsMostNegative())
                return result;
            throw new ArithmeticException(MultiplicationOverflowMessage);
        }
        if (aNegative != bNegative)
            result.NegateInPlace();
        return result;
    }

    bool IsMostNegative()
    {
        if (words[Capacity - 1] != SignBit)
            return false;
        for (int i = 0; i < Capacity - 1; i++)
        {
            if (words[i] != 0)
                return false;
        }
        return true;
    }

    // The used length of a word array, normalised over the whole array.
    static int UsedLength(uint[] buffer)
    {
        int length = buffer.Length;
        while (length > 1 && buffer[length - 1] == 0)
            length--;
        return length;
    }

    // Shifts a whole word array left by count bits; returns its new used length.
    internal static int ShiftWordsLeft(uint[] buffer, int count)
    {
        if (count >= buffer.Length * 32)
        {
            // Every bit falls off the end; skipping the word-by-word passes keeps huge counts quick.
            Array.Clear(buffer, 0, buffer.Length);
            return 1;
        }
        int length = UsedLength(buffer);
        int step = 32;
        while (count > 0)
        {
            if (count < step)
                step = count;
            ulong carry = 0;
            for (int i = 0; i < length; i++)
            {
                ulong v = ((ulong)buffer[i] << step) | carry;
                buffer[i] = (uint)v;
                carry = v >> 32;
            }
            if (carry != 0 && length < buffer.Length)
            {
                buffer[length] = (uint)carry;
                length++;
            }
            count -= step;
        }
        return length;
    }

    // Shifts a whole word array right by count bits (zero-filling); returns its normalised length.
    internal static int ShiftWordsRight(uint[] buffer, int count)
    {
        if (count >= buffer.Length * 32)
        {
            Array.Clear(buffer, 0, buffer.Length);
            return 1;
        }
        int length = UsedLength(buffer);
        int step = 32;
        while (count > 0)
        {
            if (count < step)
                step = count;
            ulong carry = 0;
            for (int i = length - 1; i >= 0; i--)
            {
                ulong v = ((ulong)buffer[i] >> step) | carry;
                carry = (uint)((ulong)buffer[i] << (32 - step));
                buffer[i] = (uint)v;
            }
            count -= step;
        }
        return UsedLength(buffer);
    }

    public static BigInt operator <<(BigInt a, int count)
    {
        BigInt result = new BigInt(a);
        result.usedWords = ShiftWordsLeft(result.words, count);
        result.Normalise();
        return result;
    }

    public static BigInt operator >>(BigInt a, int count)
    {
        BigInt result = new BigInt(a);
        result.usedWords = ShiftWordsRight(result.words, count);
        if (a.IsNegative)
        {
            for (int i = Capacity - 1; i >= result.usedWords; i--)
                result.words[i] = 0xFFFFFFFF;
            uint mask = SignBit;
            int top = result.usedWords - 1;
            for (int i = 0; i < 32 && (result.words[top] & mask) == 0; i++)
            {
                result.words[top] |= mask;
                mask >>= 1;
            }
            result.usedWords = Capacity;
        }
        return result;
    }

    // Divides non-negative values; the divisor must use one word.
    internal static void DivideSingleWord(BigInt dividend, BigInt divisor, BigInt quotient, BigInt remainder)
    {
        uint[] emitted = new uint[dividend.usedWords];
        int emittedCount = 0;

        Array.Clear(remainder.words, 0, Capacity);
        Array.Copy(dividend.words, remainder.words, dividend.usedWords);
        remainder.usedWords = dividend.usedWords;
        remainder.Normalise();

        ulong d = divisor.words[0];
        int pos = remainder.usedWords - 1;
        ulong top = remainder.words[pos];
        if (top >= d)
        {
            emitted[emittedCount++] = (uint)(top / d);
            remainder.words[pos] = (uint)(top % d);
        }
        pos--;
        while (pos >= 0)
        {
            ulong part = ((ulong)remainder.words[pos + 1] << 32) + remainder.words[pos];
            emitted[emittedCount++] = (uint)(part / d);
            remainder.words[pos + 1] = 0;
            remainder.words[pos] = (uint)(part % d);
            pos--;
        }

        StoreEmittedQuotient(emitted, emittedCount, quotient);
        remainder.Normalise();
    }

    // A null quotient is not wanted by the caller.
    static void StoreEmittedQuotient(uint[] emitted, int count, BigInt quotient)
    {
        if ((object)quotient == null)
            return;
        Array.Clear(quotient.words, 0, Capacity);
        for (int i = 0; i < count; i++)
            quotient.words[i] = emitted[count - 1 - i];
        quotient.usedWords = count == 0 ? 1 : count;
        quotient.Normalise();
    }

    // Knuth's algorithm D with a two-word quotient estimate, on non-negative values.
    internal static void DivideMultiWord(BigInt dividend, BigInt divisor, BigInt quotient, BigInt remainder)
    {
        uint[] emitted = new uint[dividend.usedWords + 1];
        int emittedCount = 0;

        int shift = 0;
        for (uint mask = SignBit; mask != 0 && (divisor.words[divisor.usedWords - 1] & mask) == 0; mask >>= 1)
            shift++;

        int bufferLength = dividend.usedWords + 1;
        uint[] buffer = new uint[bufferLength];
        Array.Copy(dividend.words, buffer, dividend.usedWords);
        ShiftWordsLeft(buffer, shift);

        int n = divisor.usedWords;
        uint[] b = new uint[n];
        Array.Copy(divisor.words, b, n);
        ShiftWordsLeft(b, shift);

        int j = bufferLength - n;
        int pos = bufferLength - 1;
        ulong d1 = b[n - 1];
        ulong d2 = b[n - 2];
        uint[] product = new uint[n + 1];

        while (j > 0)
        {
            ulong part = ((ulong)buffer[pos] << 32) + buffer[pos - 1];
            ulong qHat = part / d1;
            ulong rHat = part % d1;
            bool retest = true;
            while (retest)
            {
                retest = false;
                if (qHat == 0x100000000UL || qHat * d2 > (rHat << 32) + buffer[pos - 2])
                {
                    qHat--;
                    rHat += d1;
                    retest = rHat < 0x100000000UL;
                }
            }

            // product = b * qHat over n + 1 words; the window is buffer[pos - n .. pos].
            ulong carry = 0;
            for (int i = 0; i < n; i++)
            {
                ulong t = (ulong)b[i] * qHat + carry;
                product[i] = (uint)t;
                carry = t >> 32;
            }
            product[n] = (uint)carry;
            int window = pos - n;
            while (CompareWindow(product, buffer, window) > 0)
            {
                qHat--;
                long borrow = 0;
                for (int i = 0; i <= n; i++)
                {
                    long diff = (long)product[i] - (i < n ? b[i] : 0u) - borrow;
                    product[i] = (uint)diff;
                    borrow = diff < 0 ? 1 : 0;
                }
            }
            long bw = 0;
            for (int i = 0; i <= n; i++)
            {
                long diff = (long)buffer[window + i] - product[i] - bw;
                buffer[window + i] = (uint)diff;
                bw = diff < 0 ? 1 : 0;
            }

            emitted[emittedCount++] = (uint)qHat;
            pos--;
            j--;
        }

        StoreEmittedQuotient(emitted, emittedCount, quotient);

        ShiftWordsRight(buffer, shift);
        Array.Clear(remainder.words, 0, Capacity);
        Array.Copy(buffer, remainder.words, Math.Min(bufferLength, Capacity));
        remainder.usedWords = Math.Min(bufferLength, Capacity);
        remainder.Normalise();
    }

    // Compares product[0..n] with buffer[window..window + n] as unsigned numbers.
    static int CompareWindow(uint[] product, uint[] buffer, int window)
    {
        for (int i = product.Length - 1; i >= 0; i--)
        {
            uint p = product[i];
            uint w = buffer[window + i];
            if (p != w)
                return p > w ? 1 : -1;
        }
        return 0;
    }

    static void DivideMagnitudes(BigInt a, BigInt b, BigInt quotient, BigInt remainder)
    {
        if (b.usedWords == 1)
            DivideSingleWord(a, b, quotient, remainder);
        else
            DivideMultiWord(a, b, quotient, remainder);
    }

    public static BigInt operator /(BigInt a, BigInt b)
    {
        bool aNegative = a.IsNegative;
        bool bNegative = b.IsNegative;
        BigInt dividend = Magnitude(a, FirstScratch);
        BigInt divisor = Magnitude(b, SecondScratch);
        BigInt quotient = new BigInt();
        if (dividend < divisor)
            return quotient;
        DivideMagnitudes(dividend, divisor, quotient, new BigInt());
        if (aNegative != bNegative)
            quotient.NegateInPlace();
        return quotient;
    }

    public static BigInt operator %(BigInt a, BigInt b)
    {
        bool aNegative = a.IsNegative;
        BigInt dividend = Magnitude(a, FirstScratch);
        BigInt divisor = Magnitude(b, SecondScratch);
        if (dividend < divisor)
            return new BigInt(a);
        BigInt remainder = new BigInt();
        DivideMagnitudes(dividend, divisor, null, remainder);
        if (aNegative)
            remainder.NegateInPlace();
        return remainder;
    }

    public static BigInt operator &(BigInt a, BigInt b)
    {
        BigInt result = new BigInt();
        int last = Math.Max(a.usedWords, b.usedWords);
        for (int i = 0; i < last; i++)
            result.words[i] = a.words[i] & b.words[i];
        result.usedWords = Capacity;
        result.Normalise();
        return result;
    }

    public static BigInt operator |(BigInt a, BigInt b)
    {
        BigInt result = new BigInt();
        int last = Math.Max(a.usedWords, b.usedWords);
        for (int i = 0; i < last; i++)
            result.words[i] = a.words[i] | b.words[i];
        result.usedWords = Capacity;
        result.Normalise();
        return result;
    }

    public static BigInt operator ^(BigInt a, BigInt b)
    {
        BigInt result = new BigInt();
        int last = Math.Max(a.usedWords, b.usedWords);
        for (int i = 0; i < last; i++)
            result.words[i] = a.words[i] ^ b.words[i];
        result.usedWords = Capacity;
        result.Normalise();
        return result;
    }

    public static bool operator ==(BigInt a, BigInt b)
    {
        if (ReferenceEquals(a, b))
            return true;
        if ((object)a == null || (object)b == null)
            return false;
        if (a.usedWords != b.usedWords)
            return false;
        for (int i = 0; i < a.usedWords; i++)
        {
            if (a.words[i] != b.words[i])
                return false;
        }
        return true;
    }

    public static bool operator !=(BigInt a, BigInt b)
    {
        return !(a == b);
    }

    public override bool Equals(object other)
    {
        BigInt b = other as BigInt;
        return (object)b != null && this == b;
    }

    public override int GetHashCode()
    {
        return ToString().GetHashCode();
    }

    // Signed order: the sign decides first, then the words from the top as unsigned numbers.
    static int CompareTo(BigInt a, BigInt b)
    {
        bool aNegative = a.IsNegative;
        if (aNegative != b.IsNegative)
            return aNegative ? -1 : 1;
        int last = Math.Max(a.usedWords, b.usedWords);
        for (int i = last - 1; i >= 0; i--)
        {
            if (a.words[i] != b.words[i])
                return a.words[i] > b.words[i] ? 1 : -1;
        }
        return 0;
    }

    public static bool operator >(BigInt a, BigInt b)
    {
        return CompareTo(a, b) > 0;
    }

    public static bool operator <(BigInt a, BigInt b)
    {
        return CompareTo(a, b) < 0;
    }

    public static bool operator >=(BigInt a, BigInt b)
    {
        return a == b || a > b;
    }

    public static bool operator <=(BigInt a, BigInt b)
    {
        return a == b || a < b;
    }

    public BigInt Larger(BigInt other)
    {
        return new BigInt(this > other ? this : other);
    }

    public BigInt Smaller(BigInt other)
    {
        return new BigInt(this < other ? this : other);
    }

    public BigInt Absolute()
    {
        return IsNegative ? -this : new BigInt(this);
    }

    public override string ToString()
    {
        return ToRadixString(10);
    }

    public string ToRadixString(int radix)
    {
        if (radix < 2 || radix > 36)
            throw new ArgumentException(RadixMessage, "radix");

        BigInt value = this;
        bool negative = IsNegative;
        if (negative)
        {
            try
            {
                value = -value;
            }
            catch (ArithmeticException)
            {
                // -2^32767: its words read as unsigned are the magnitude.
            }
        }
        if (value.IsZero)
            return "0";

        const string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        StringBuilder reversed = new StringBuilder();
        BigInt divisor = new BigInt((long)radix);
        BigInt quotient = new BigInt();
        BigInt remainder = new BigInt();
        while (!value.IsZero)
        {
            DivideSingleWord(value, divisor, quotient, remainder);
            uint r = remainder.words[0];
            reversed.Append(r < 10 ? (char)('0' + r) : letters[(int)r - 10]);
            BigInt spent = ReferenceEquals(value, this) ? new BigInt() : value;
            value = quotient;
            quotient = spent;
        }
        if (negative)
            reversed.Append('-');

        char[] chars = reversed.ToString().ToCharArray();
        Array.Reverse(chars);
        return new string(chars);
    }

    public string ToHexText()
    {
        StringBuilder text = new StringBuilder();
        text.Append(words[usedWords - 1].ToString("X", CultureInfo.InvariantCulture));
        for (int i = usedWords - 2; i >= 0; i--)
            text.Append(words[i].ToString("X8", CultureInfo.InvariantCulture));
        return text.ToString();
    }

    public byte[] ToBytes()
    {
        int bits = BitLength();
        byte[] result = new byte[(bits + 7) / 8];
        int pos = 0;
        uint top = words[usedWords - 1];
        bool started = false;
        for (int shift = 24; shift >= 0; shift -= 8)
        {
            byte b = (byte)(top >> shift);
            if (started || b != 0)
            {
                result[pos++] = b;
                started = true;
            }
        }
        for (int i = usedWords - 2; i >= 0; i--)
        {
            uint w = words[i];
            result[pos++] = (byte)(w >> 24);
            result[pos++] = (byte)(w >> 16);
            result[pos++] = (byte)(w >> 8);
            result[pos++] = (byte)w;
        }
        return result;
    }

    public int LowInt32()
    {
        return (int)words[0];
    }

    public long LowInt64()
    {
        return (long)((ulong)words[1] << 32 | words[0]);
    }

    public int BitLength()
    {
        Normalise();
        uint top = words[usedWords - 1];
        int bits = 0;
        while (top != 0)
        {
            bits++;
            top >>= 1;
        }
        return bits == 0 && usedWords == 1 ? 0 : 32 * (usedWords - 1) + bits;
    }

    public void SetBitAt(uint bit)
    {
        uint index = bit >> 5;
        words[index] |= 1u << (int)(bit & 31);
        if (usedWords < index + 1)
            usedWords = (int)index + 1;
    }

    public void ClearBitAt(uint bit)
    {
        uint index = bit >> 5;
        if (index < usedWords)
        {
            words[index] &= ~(1u << (int)(bit & 31));
            Normalise();
        }
    }
}
