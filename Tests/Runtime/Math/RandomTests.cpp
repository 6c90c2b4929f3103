#include "Runtime/Math/Random.h"

#include <gtest/gtest.h>

namespace
{
TEST(Rand, SeedingAndRawDrawsMatchTheFixedSequences)
{
    struct Case
    {
        uint32_t seed;
        uint32_t state[4];
        uint32_t draws[3];
    };
    const Case cases[] = {
        { 0, { 0, 1, 1812433254U, 1900727103U }, { 1900725526U, 1900725046U, 559298752U } },
        { 1, { 1, 1812433254U, 1900727103U, 3690981084U }, { 3690984874U, 2346916618U, 2899782266U } },
        { 42, { 42, 3107752595U, 1225807616U, 4076950273U }, { 4076870683U, 2922739962U, 1700172395U } },
    };
    for (const Case& c : cases)
    {
        Rand r(c.seed);
        EXPECT_EQ(c.state[0], r.x) << c.seed;
        EXPECT_EQ(c.state[1], r.y) << c.seed;
        EXPECT_EQ(c.state[2], r.z) << c.seed;
        EXPECT_EQ(c.state[3], r.w) << c.seed;
        for (uint32_t expected : c.draws)
            EXPECT_EQ(expected, r.Get()) << c.seed;
    }
}

TEST(Rand, UnitFloatReachesBothEnds)
{
    EXPECT_EQ(0.0f, Rand::GetFloatFromInt(0));
    EXPECT_EQ(0.0f, Rand::GetFloatFromInt(0x800000U));
    EXPECT_EQ(1.0f, Rand::GetFloatFromInt(0x7FFFFFU));
    EXPECT_EQ(1.0f, Rand::GetFloatFromInt(0xFFFFFFFFU));
    Rand r(42);
    EXPECT_FLOAT_EQ(0.000857710955f, r.GetFloat());
    EXPECT_FLOAT_EQ(0.417754471f, r.GetFloat());
    EXPECT_FLOAT_EQ(0.676343381f, r.GetFloat());
}

TEST(Rand, RangedDrawsGoFromTheSecondBoundToTheFirst)
{
    Rand r(42);
    EXPECT_FLOAT_EQ(9.99142265f, RangedRandom(r, 0.0f, 10.0f));
    for (int i = 0; i < 100; i++)
        EXPECT_EQ(5.0f, RangedRandom(r, 5.0f, 5.0f));
    Rand a(7), b(7);
    Vector3f box = RandomInsideBox(a, Vector3f(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(RangedRandom(b, -1.0f, 1.0f), box.x);
    EXPECT_EQ(RangedRandom(b, -2.0f, 2.0f), box.y);
    EXPECT_EQ(RangedRandom(b, -3.0f, 3.0f), box.z);
}

TEST(Rand, ModuleGeneratorsRestartAtEveryReseed)
{
    Rand* modules[] = { &GetClothRandom(), &GetParticleAnimatorRandom(), &GetEllipsoidEmitterRandom(), &GetMeshEmitterRandom(), &GetParticleEmitterRandom() };
    ReseedRandomGenerators();
    uint32_t first[5];
    for (int i = 0; i < 5; i++)
    {
        EXPECT_EQ(uint32_t(i + 1), modules[i]->x);
        first[i] = modules[i]->Get();
        modules[i]->Get();
    }
    Rand& script = GetScriptingRand();
    Rand before = script;
    ReseedRandomGenerators();
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(first[i], modules[i]->Get()) << i;
    EXPECT_EQ(before.x, script.x);
    EXPECT_EQ(before.w, script.w);
}
} // namespace
