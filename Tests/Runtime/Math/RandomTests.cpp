/*
 * Tests the random generator and the helpers that draw from it. Fixed tables pin the seeding and
 * the raw draws; other values are compared with text lines that RunParticleModel returns for the
 * same seed. Since a draw moves the generator's state, the test and the model have to draw in the
 * same order, and one extra or missing draw shifts the values after it.
 */
#include "Runtime/Math/Random.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "Tests/Runtime/Graphics/ParticleSystem/ParticleModelRunner.h"

namespace
{
// Nine significant digits bring a float back exactly.
std::string ToModelArgument(float value)
{
    char text[32];
    snprintf(text, sizeof(text), "%.9g", value);
    return text;
}

TEST(Rand, SeedingAndRawDrawsMatchTheFixedSequences)
{
    struct Case
    {
        uint32_t seed;
        uint32_t state[4];
        uint32_t draws[3];
    };
    // The seed goes into x, and each later word follows from the one before it. The second word
    // for seed 0 is 1, so the state for seed 1 is that of seed 0 moved on by one word.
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
    // Only the low 23 bits count, and they are divided by 0x7FFFFF so that 1 can be reached.
    EXPECT_EQ(0.0f, Rand::GetFloatFromInt(0x800000U));
    EXPECT_EQ(1.0f, Rand::GetFloatFromInt(0x7FFFFFU));
    EXPECT_EQ(1.0f, Rand::GetFloatFromInt(0xFFFFFFFFU));
    Rand r(42);
    // The first raw draw for seed 42 is 4076870683. Its low 23 bits are 7195, and 7195 / 8388607
    // is about 0.000857711.
    EXPECT_FLOAT_EQ(0.000857710955f, r.GetFloat());
    EXPECT_FLOAT_EQ(0.417754471f, r.GetFloat());
    EXPECT_FLOAT_EQ(0.676343381f, r.GetFloat());
}

TEST(Rand, RangedDrawsGoFromTheSecondBoundToTheFirst)
{
    Rand r(42);
    // The unit draw is the weight of the first bound: 0.000857711 * 0 + 0.999142289 * 10 is about
    // 9.99142.
    EXPECT_FLOAT_EQ(9.99142265f, RangedRandom(r, 0.0f, 10.0f));
    // Equal bounds give the bound up to the single-precision rounding of the two products.
    for (int i = 0; i < 100; i++)
        EXPECT_FLOAT_EQ(5.0f, RangedRandom(r, 5.0f, 5.0f));
    // Two generators with equal seeds show that the box takes one draw per axis, in the order x,
    // y, z.
    Rand a(7), b(7);
    Vector3f box = RandomInsideBox(a, Vector3f(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(RangedRandom(b, -1.0f, 1.0f), box.x);
    EXPECT_EQ(RangedRandom(b, -2.0f, 2.0f), box.y);
    EXPECT_EQ(RangedRandom(b, -3.0f, 3.0f), box.z);
}

TEST(RandomHelpers, RangedDrawsMatchTheSinglePrecisionModelBitForBit)
{
    const float bounds[][2] = { { 0.0f, 10.0f }, { -1.0f, 1.0f }, { -3.7f, 3.7f }, { 5.0f, 5.0f }, { 0.1f, 2.0f }, { 1e-3f, 1e6f }, { 7.25f, -2.5f } };
    std::string arguments = "ranged 77 500";
    for (const auto& bound : bounds)
        arguments += " " + ToModelArgument(bound[0]) + " " + ToModelArgument(bound[1]);
    const std::vector<std::string> model = RunParticleModel(arguments);
    // Seven bounds in 500 rounds give one line each; the assertion also keeps model[line] in range
    // below.
    ASSERT_EQ(size_t(500 * 7), model.size());
    Rand r(77);
    size_t line = 0;
    for (int round = 0; round < 500; round++)
    {
        for (const auto& bound : bounds)
        {
            const float value = RangedRandom(r, bound[0], bound[1]);
            EXPECT_EQ(FloatBits(ModelFloat(model[line])), FloatBits(value)) << "round " << round << " bounds " << bound[0] << " " << bound[1];
            line++;
        }
    }
}

TEST(Rand, ModuleGeneratorsRestartAtEveryReseed)
{
    // The order counts: reseeding gives these generators the seeds 1 to 5, which can be read back
    // from x.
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
    // A copy of the state, because reseeding has to leave the scripting generator alone.
    Rand before = script;
    ReseedRandomGenerators();
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(first[i], modules[i]->Get()) << i;
    EXPECT_EQ(before.x, script.x);
    EXPECT_EQ(before.w, script.w);
}

TEST(RandomHelpers, SeedZeroDrawsAgreeWithTheFloatModel)
{
    const std::vector<std::string> model = RunParticleModel("rand 0 3");
    ASSERT_EQ(7u, model.size());
    Rand r(0);
    EXPECT_EQ("0 1 1812433254 1900727103", std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.z) + " " + std::to_string(r.w));
    const uint32_t draws[3] = { 1900725526u, 1900725046u, 559298752u };
    for (int i = 0; i < 3; i++)
    {
        const uint32_t value = r.Get();
        EXPECT_EQ(draws[i], value);
        EXPECT_EQ(model[1 + i], std::to_string(value));
    }
    // A new generator, so that the unit floats come from the same three raw draws.
    Rand u(0);
    const float unit[3] = { 0.58413965f, 0.58408242f, 0.67360693f };
    for (int i = 0; i < 3; i++)
    {
        const float value = Random01(u);
        EXPECT_EQ(unit[i], value);
        EXPECT_EQ(FloatBits(ModelFloat(model[4 + i])), FloatBits(value));
    }
}

// Exact where only arithmetic runs; through sinf, cosf and powf within 1e-6 of the model.
TEST(RandomHelpers, EveryHelperFollowsTheModelsDrawOrderAndRounding)
{
    const int rounds = 200;
    const std::vector<std::string> model = RunParticleModel("helpers 4920 " + std::to_string(rounds));
    // One round takes 14 lines: 2 + 2 for the circle points, 3 + 3 for the unit vector and the
    // sphere point, 3 for the barycentric weights and 1 for the integer pair.
    ASSERT_EQ(size_t(rounds * 14), model.size());
    Rand r(4920);
    size_t line = 0;
    // A call uses up one model line, so the calls have to follow the order of the model's output.
    // The tolerance grows with expected values above 1.
    auto expectNear = [&](float value) {
        const float expected = ModelFloat(model[line++]);
        EXPECT_NEAR(expected, value, 1e-6f * std::max(1.0f, std::fabs(expected))) << "line " << line;
    };
    for (int round = 0; round < rounds; round++)
    {
        const Vector2f on = RandomPointOnUnitCircle(r);
        expectNear(on.x);
        expectNear(on.y);
        const Vector2f in = RandomPointInsideUnitCircle(r);
        expectNear(in.x);
        expectNear(in.y);
        const Vector3f unit = RandomUnitVector(r);
        expectNear(unit.x);
        expectNear(unit.y);
        // z is plain arithmetic: exact.
        EXPECT_EQ(FloatBits(ModelFloat(model[line++])), FloatBits(unit.z));
        EXPECT_NEAR(1.0f, Magnitude(unit), 1e-5f);
        const Vector3f sphere = RandomPointInsideUnitSphere(r);
        expectNear(sphere.x);
        expectNear(sphere.y);
        expectNear(sphere.z);
        EXPECT_LE(Magnitude(sphere), 1.0f + 1e-5f);
        const Vector3f bary = RandomBarycentricCoord(r);
        EXPECT_EQ(FloatBits(ModelFloat(model[line++])), FloatBits(bary.x));
        EXPECT_EQ(FloatBits(ModelFloat(model[line++])), FloatBits(bary.y));
        EXPECT_EQ(FloatBits(ModelFloat(model[line++])), FloatBits(bary.z));
        // The first bound is included and the second is not, in either direction: 0 up to 6, and 9
        // down to 3.
        const int up = RangedRandom(r, 0, 7);
        const int down = RangedRandom(r, 9, 2);
        EXPECT_EQ(model[line++], std::to_string(up) + " " + std::to_string(down));
        EXPECT_TRUE(up >= 0 && up < 7);
        EXPECT_TRUE(down > 2 && down <= 9);
    }
}

TEST(RandomHelpers, IntegerRangesAndEdgePoints)
{
    Rand r(11);
    const Rand before = r;
    // Equal bounds return without a draw, while the range 0 to 1 has a single possible result and
    // still draws.
    EXPECT_EQ(5, RangedRandom(r, 5, 5));
    EXPECT_EQ(before.w, r.w);
    EXPECT_EQ(0, RangedRandom(r, 0, 1));
    EXPECT_NE(before.w, r.w);
    bool seen[4] = {};
    for (int i = 0; i < 200; i++)
    {
        const int v = RangedRandom(r, 3, 0);
        // The assertion also guards the index into seen.
        ASSERT_TRUE(v >= 1 && v <= 3) << v;
        seen[v] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
    // Ranges wider than int stay in range through the unsigned modulo.
    for (int i = 0; i < 50; i++)
    {
        // The span of 4000000000 is above the int maximum of 2147483647 but fits in 32 unsigned
        // bits.
        const int v = RangedRandom(r, -2000000000, 2000000000);
        EXPECT_TRUE(v >= -2000000000 && v < 2000000000);
    }
    for (int i = 0; i < 500; i++)
    {
        // On an edge one weight is exactly 0 and the other two add up to 1.
        const Vector3f w = RandomBarycentricCoordOnEdge(r);
        EXPECT_TRUE(w.x == 0.0f || w.y == 0.0f || w.z == 0.0f);
        EXPECT_NEAR(1.0f, w.x + w.y + w.z, 1e-6f);
    }
    // A draw whose low 23 bits are all set gives exactly 1.
    EXPECT_EQ(1.0f, Rand::GetFloatFromInt(0x7FFFFFu));
    EXPECT_EQ(1.0f, Rand::GetFloatFromInt(0xFFFFFFFFu));
}
} // namespace
