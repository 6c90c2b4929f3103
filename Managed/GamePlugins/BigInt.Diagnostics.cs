using System;

// Self-checks of BigInt that report on the console.
public partial class BigInt
{
    // Test data only: a key printed in this source protects nothing and must never be used as one.
    const string TestKeyPublicExponentHex =
        "422401D523ECF1818E2AA0DAEB3BFDE6A830597C5C57620DB17243E25933B08C5385C8C2E9D402C6C711B004B09941D81627CC76750BCB74D9FE90A9CA41F57";
    const string TestKeyPrivateExponentHex =
        "50C633EEBAD25C0B8D3AA148916E3C7A802112AD1300FB3B66FF484F690014F61C7C5DD8295519EE531A84103E20A97B7D100EE362180AE497D480E98F0C711592309174A0D643958D221C40F8E5AC74ECA8B159530336AC93458C188CCFA6BD88AD262917D1D5D96916B8E34FAD26A8016D5FEB099C25E8303C1BB9752C09F";
    const string TestKeyModulusHex =
        "7BFC6FFD359223A1C7E5FA8E2BB7FC4C0C6DFAD3E9CC8F59164FF06C1BCA7DD029182D9AB8E8D8CC1482D2647297AD8AEE9FE162C6E01B1967262D9320FC72F095CD8BA5CF2B7FD24D5B0358E5ECCF9BF6BE0888AF95B46E57F2C1AC23539ACF75116D86C17277E373D70EDDF513D8412F756681CD568863AB7789160C5965D";

    // Two 512-bit test primes for the generated-key check; test data as well.
    const string TestPrimePHex =
        "83942FFFA1A04134CA1542F422C9C18776E70FAFD76B4390C3EF8FE6EBE539B2B8724022C5C5707EE5F0733FB5E8020EF2A2EFDC6783E238E842F778D3095D4B";
    const string TestPrimeQHex =
        "8C42BB65BB5323FD05360B3FB7D431F3F5BA151D5BC91DAD6ABB642A9E7A74FE52D1D7FB1DBBAA1E5976018901CF6493BF3F861B8C392AA0FFDBA1881AA4B263";

    static int RandomLength(Random random, int limit)
    {
        int length = 0;
        while (length == 0)
            length = (int)(random.NextDouble() * limit);
        return length;
    }

    // Fills the first length bytes of a 64-byte buffer with random bytes, not all zero and the first non-zero.
    static void FillRandomBytes(byte[] buffer, int length, Random random)
    {
        bool nonZero = false;
        while (!nonZero)
        {
            for (int i = 0; i < buffer.Length; i++)
            {
                buffer[i] = i < length ? (byte)(random.NextDouble() * 256) : (byte)0;
                if (buffer[i] != 0)
                    nonZero = true;
            }
        }
        while (buffer[0] == 0)
            buffer[0] = (byte)(random.NextDouble() * 256);
    }

    public static void CheckDivision(int rounds)
    {
        Random random = new Random(Environment.TickCount);
        byte[] first = new byte[64];
        byte[] second = new byte[64];
        for (int round = 0; round < rounds; round++)
        {
            int firstLength = RandomLength(random, 65);
            int secondLength = RandomLength(random, 65);
            FillRandomBytes(first, firstLength, random);
            FillRandomBytes(second, secondLength, random);

            BigInt a = new BigInt(first, firstLength);
            BigInt b = new BigInt(second, secondLength);
            BigInt quotient = a / b;
            BigInt remainder = a % b;
            BigInt recomposed = quotient * b + remainder;
            if (recomposed != a)
            {
                Console.WriteLine("CheckDivision: error at round " + round);
                Console.WriteLine("a = " + a);
                Console.WriteLine("b = " + b);
                Console.WriteLine("a / b = " + quotient);
                Console.WriteLine("a % b = " + remainder);
                Console.WriteLine("(a / b) * b + a % b = " + recomposed);
                return;
            }
            Console.WriteLine("CheckDivision: round " + round + " passed");
        }
    }

    static bool CheckRoundTrip(string check, int round, BigInt e, BigInt d, BigInt n, Random random)
    {
        byte[] message = new byte[64];
        int length = RandomLength(random, 65);
        FillRandomBytes(message, length, random);
        BigInt m = new BigInt(message, length);
        BigInt back = m.PowMod(e, n).PowMod(d, n);
        if (back != m)
        {
            Console.WriteLine(check + ": error at round " + round);
            Console.WriteLine("m = " + m);
            return false;
        }
        Console.WriteLine(check + ": round " + round + " passed");
        return true;
    }

    public static void CheckRsaFixedKey(int rounds)
    {
        Random random = new Random(1);
        BigInt e = new BigInt(TestKeyPublicExponentHex, 16);
        BigInt d = new BigInt(TestKeyPrivateExponentHex, 16);
        BigInt n = new BigInt(TestKeyModulusHex, 16);
        Console.WriteLine("e = " + e);
        Console.WriteLine("d = " + d);
        Console.WriteLine("n = " + n);
        for (int round = 0; round < rounds; round++)
        {
            if (!CheckRoundTrip("CheckRsaFixedKey", round, e, d, n, random))
                return;
        }
    }

    public static void CheckRsaGeneratedKey(int rounds)
    {
        Random random = new Random(Environment.TickCount);
        BigInt p = new BigInt(TestPrimePHex, 16);
        BigInt q = new BigInt(TestPrimeQHex, 16);
        BigInt phi = (p - 1) * (q - 1);
        BigInt n = p * q;
        for (int round = 0; round < rounds; round++)
        {
            BigInt e = phi.RandomCoprime(512, random);
            BigInt d = e.InverseMod(phi);
            Console.WriteLine("e = " + e);
            Console.WriteLine("d = " + d);
            Console.WriteLine("n = " + n);
            if (!CheckRoundTrip("CheckRsaGeneratedKey", round, e, d, n, random))
                return;
        }
    }

    public static void CheckSquareRoot(int rounds)
    {
        Random random = new Random(Environment.TickCount);
        for (int round = 0; round < rounds; round++)
        {
            int bits = RandomLength(random, 1024);
            BigInt a = new BigInt();
            a.FillRandomBits(bits, random);
            BigInt root = a.IntegerSquareRoot();
            BigInt next = root + 1;
            if (next * next <= a)
            {
                Console.WriteLine("CheckSquareRoot: error at round " + round);
                Console.WriteLine("a = " + a);
                Console.WriteLine("root = " + root);
                return;
            }
            Console.WriteLine("CheckSquareRoot: round " + round + " passed");
        }
    }
}
