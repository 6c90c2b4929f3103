// A private copy of the engine's script generator (xorshift128 and its seeding rule), so that a
// display can roll seeded values without reseeding the shared one.
public class ResultRollRandom
{
    uint x, y, z, w;

    public ResultRollRandom(int seed)
    {
        x = (uint)seed;
        y = x * 1812433253U + 1;
        z = y * 1812433253U + 1;
        w = z * 1812433253U + 1;
    }

    public uint Next()
    {
        uint t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }

    // As the engine's integer range: [a, b) for a < b, (b, a] for a > b, a without a draw when equal.
    public int Range(int a, int b)
    {
        if (a < b)
            return (int)((uint)a + Next() % ((uint)b - (uint)a));
        if (a > b)
            return (int)((uint)a - Next() % ((uint)a - (uint)b));
        return a;
    }
}
