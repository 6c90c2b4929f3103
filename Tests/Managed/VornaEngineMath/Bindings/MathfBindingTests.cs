using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathBindingTests
{
    [TestFixture]
    public class MathfBindingTests
    {
        [Test]
        public void PowersOfTwo()
        {
            int[,] next = { { 0, 0 }, { 1, 1 }, { 5, 8 }, { 64, 64 }, { 65, 128 }, { 1 << 30, 1 << 30 }, { (1 << 30) + 1, int.MinValue },
                            { int.MinValue, int.MinValue }, { -5, 0 }, { -1, 0 } };
            for (int i = 0; i < next.GetLength(0); i++)
                Assert.AreEqual(next[i, 1], Mathf.NextPowerOfTwo(R(next[i, 0])), "NextPowerOfTwo " + next[i, 0]);

            // A tie goes to the larger power.
            int[,] closest = { { 3, 4 }, { 5, 4 }, { 6, 8 }, { 0, 0 }, { 1, 1 }, { 12, 16 }, { 11, 8 } };
            for (int i = 0; i < closest.GetLength(0); i++)
                Assert.AreEqual(closest[i, 1], Mathf.ClosestPowerOfTwo(R(closest[i, 0])), "ClosestPowerOfTwo " + closest[i, 0]);

            Assert.IsTrue(Mathf.IsPowerOfTwo(R(0)));
            Assert.IsTrue(Mathf.IsPowerOfTwo(R(64)));
            Assert.IsTrue(Mathf.IsPowerOfTwo(R(int.MinValue)));
            Assert.IsFalse(Mathf.IsPowerOfTwo(R(6)));
            Assert.IsFalse(Mathf.IsPowerOfTwo(R(-2)));
        }

        [Test]
        public void PerlinNoise()
        {
            Same(0.465273082f, Mathf.PerlinNoise(R(0f), R(0f)));
            Same(0.69f / 1.483f, Mathf.PerlinNoise(R(3f), R(7f)));
            Same(Mathf.PerlinNoise(R(1.25f), R(3.75f)), Mathf.PerlinNoise(R(-1.25f), R(3.75f)));
            Near((float)((-0.20895767211914062 + 0.69f) / 1.483f), Mathf.PerlinNoise(R(1.25f), R(3.75f)), 2e-6f);
        }

        [Test]
        public void GammaCurves()
        {
            Same(0.04045f / 12.92f, Mathf.GammaToLinearSpace(R(0.04045f)));
            Same(0f, Mathf.LinearToGammaSpace(R(-1f)));
            Assert.IsTrue(float.IsNaN(Mathf.GammaToLinearSpace(R(float.NaN))));
            Assert.IsTrue(float.IsNaN(Mathf.LinearToGammaSpace(R(float.NaN))));
            Near(0.214041144f, Mathf.GammaToLinearSpace(R(0.5f)), 1e-6f);
        }
    }
}
