using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathTests
{
    [TestFixture]
    public class MathfTests
    {
        [Test]
        public void RoundingGoesToEvenAndCeilIsFloorPlusOne()
        {
            float[] inputs = { 0.5f, 1.5f, 2.5f, 3.5f, -2.5f, -0.5f, 2.4f };
            float[] rounded = { 0f, 2f, 2f, 4f, -2f, -0f, 2f };
            for (int i = 0; i < inputs.Length; i++)
            {
                Same(rounded[i], Mathf.Round(R(inputs[i])), "Round " + inputs[i]);
                Assert.AreEqual((int)rounded[i], Mathf.RoundToInt(R(inputs[i])), "RoundToInt " + inputs[i]);
            }
            // Floor plus one gives +0, not -0, for -0.5.
            Same(0f, Mathf.Ceil(R(-0.5f)));
            Same(2f, Mathf.Ceil(R(1.2f)));
            Same(-1f, Mathf.Floor(R(-0.5f)));
            Assert.AreEqual(2, Mathf.CeilToInt(R(1.01f)));
            Assert.AreEqual(-1, Mathf.FloorToInt(R(-0.5f)));
            Assert.IsTrue(float.IsNaN(Mathf.Ceil(R(float.NaN))));
        }

        [Test]
        public void SignAbsAndTheirSpecialValues()
        {
            Same(1f, Mathf.Sign(R(0f)));
            Same(1f, Mathf.Sign(R(-0f)));
            Same(-1f, Mathf.Sign(R(float.NaN)));
            Same(-1f, Mathf.Sign(R(-3f)));
            Same(3f, Mathf.Abs(R(-3f)));
            Same(-0f, Mathf.Abs(R(-0f)));
            Assert.IsTrue(float.IsNaN(Mathf.Abs(R(float.NaN))));
            Assert.AreEqual(5, Mathf.Abs(R(-5)));
            Assert.Throws<OverflowException>(() => Mathf.Abs(R(int.MinValue)));
        }

        [Test]
        public void ClampWithMinAboveMaxAndNaN()
        {
            Same(5f, Mathf.Clamp(R(0f), 5f, 1f));
            Same(1f, Mathf.Clamp(R(10f), 5f, 1f));
            Same(5f, Mathf.Clamp(R(3f), 5f, 1f));
            Assert.IsTrue(float.IsNaN(Mathf.Clamp(R(float.NaN), 0f, 1f)));
            Assert.AreEqual(5, Mathf.Clamp(R(0), 5, 1));
            Assert.AreEqual(1, Mathf.Clamp(R(10), 5, 1));
            Same(0f, Mathf.Clamp01(R(-2f)));
            Same(1f, Mathf.Clamp01(R(2f)));
            Assert.IsTrue(float.IsNaN(Mathf.Clamp01(R(float.NaN))));
        }

        [Test]
        public void MinAndMaxGiveTheSecondArgumentForNaN()
        {
            Same(1f, Mathf.Min(R(float.NaN), 1f));
            Assert.IsTrue(float.IsNaN(Mathf.Min(R(1f), float.NaN)));
            Same(1f, Mathf.Max(R(float.NaN), 1f));
            Assert.IsTrue(float.IsNaN(Mathf.Max(R(1f), float.NaN)));
            Assert.AreEqual(-2, Mathf.Min(R(-2), 3));
            Assert.AreEqual(3, Mathf.Max(R(-2), 3));
        }

        [Test]
        public void ArrayFormsOfMinAndMax()
        {
            Same(0f, Mathf.Min(new float[0]));
            Same(0f, Mathf.Max(new float[0]));
            Assert.AreEqual(0, Mathf.Min(new int[0]));
            Same(1f, Mathf.Min(R(3f), R(1f), R(2f)));
            Same(3f, Mathf.Max(R(3f), R(1f), R(2f)));
            Assert.AreEqual(1, Mathf.Min(R(3), R(1), R(2)));
            Assert.AreEqual(3, Mathf.Max(R(3), R(1), R(2)));
            // A NaN element is never taken; a NaN first element stays the result.
            Same(1f, Mathf.Min(R(3f), float.NaN, R(1f)));
            Same(3f, Mathf.Max(R(1f), float.NaN, R(3f)));
            Assert.IsTrue(float.IsNaN(Mathf.Min(new float[] { float.NaN, R(1f) })));
            Assert.IsTrue(float.IsNaN(Mathf.Max(new float[] { float.NaN, R(1f) })));
            Assert.Throws<NullReferenceException>(() => Mathf.Min((float[])null));
            Assert.Throws<NullReferenceException>(() => Mathf.Max((int[])null));
        }

        [Test]
        public void AngleFunctions()
        {
            Same(-20f, Mathf.DeltaAngle(R(10f), 350f));
            Same(180f, Mathf.DeltaAngle(R(0f), 180f));
            Same(180f, Mathf.DeltaAngle(R(180f), 0f));
            Same(360f, Mathf.LerpAngle(R(350f), 10f, 0.5f));
            Same(370f, Mathf.LerpAngle(R(350f), 10f, 7f));
            Same(355f, Mathf.MoveTowardsAngle(R(350f), 10f, 5f));
            Same(370f, Mathf.MoveTowardsAngle(R(350f), 10f, 100f));
        }

        [Test]
        public void MoveTowardsStopsAtTheTargetAndNegativeStepsMoveAway()
        {
            Same(3f, Mathf.MoveTowards(R(0f), 10f, 3f));
            Same(2f, Mathf.MoveTowards(R(0f), 2f, 3f));
            Same(-1f, Mathf.MoveTowards(R(0f), 10f, -1f));
            Same(7f, Mathf.MoveTowards(R(10f), 0f, 3f));
        }

        [Test]
        public void RepeatAndPingPong()
        {
            Same(2f, Mathf.Repeat(R(-1f), 3f));
            Same(1f, Mathf.Repeat(R(7f), 3f));
            Assert.IsTrue(float.IsNaN(Mathf.Repeat(R(5f), 0f)));
            Same(1f, Mathf.PingPong(R(3f), 2f));
            Same(0.5f, Mathf.PingPong(R(4.5f), 2f));
        }

        [Test]
        public void NearlyEqualIsRelativeWithATinyAbsoluteFloor()
        {
            Assert.IsTrue(Mathf.NearlyEqual(R(1f), 1.0000001f));
            Assert.IsFalse(Mathf.NearlyEqual(R(1f), 1.00001f));
            Assert.IsFalse(Mathf.NearlyEqual(R(0f), 1e-37f));
            Assert.IsFalse(Mathf.NearlyEqual(R(float.NaN), float.NaN));
            Assert.IsTrue(Mathf.NearlyEqual(R(0f), 0f));
            // The floor is 2^-123 and the comparison is strict.
            Assert.IsFalse(Mathf.NearlyEqual(R(0f), FromBits(0x02000000)));
            Assert.IsTrue(Mathf.NearlyEqual(R(0f), FromBits(0x01FFFFFF)));
        }

        [Test]
        public void LerpFractionCases()
        {
            float[,] cases =
            {
                // from, to, value, expected
                { 5f, 5f, 1f, 0f },
                { 5f, 5f, 7f, 0f },
                { 10f, 0f, 2.5f, 0.75f },
                { 10f, 0f, -1f, 1f },
                { 10f, 0f, 11f, 0f },
                { 0f, 10f, 2.5f, 0.25f },
                { 0f, 10f, -1f, 0f },
                { 0f, 10f, 11f, 1f },
                { float.NaN, 10f, 5f, 0f },
            };
            for (int i = 0; i < cases.GetLength(0); i++)
                Same(cases[i, 3], Mathf.LerpFraction(R(cases[i, 0]), R(cases[i, 1]), R(cases[i, 2])), "case " + i);
        }

        [Test]
        public void LerpAndHermiteLerpClampT()
        {
            Same(10f, Mathf.Lerp(R(0f), 10f, 2f));
            Same(0f, Mathf.Lerp(R(0f), 10f, -1f));
            Same(2.5f, Mathf.Lerp(R(0f), 10f, 0.25f));
            Same(0.5f, Mathf.HermiteLerp(R(0f), 1f, 0.5f));
            Same(0.15625f, Mathf.HermiteLerp(R(0f), 1f, 0.25f));
            Same(1f, Mathf.HermiteLerp(R(0f), 1f, 3f));
        }

        [Test]
        public void ExpressionsAreEvaluatedInDoubleAndRoundedWhenStored()
        {
            // In single precision to - from rounds to -16777216 and the result would be 0.
            Same(-1f, Mathf.Lerp(R(16777216f), -1f, 1f));
        }

        [Test]
        public void ApplyGammaKeepsTheSignAndPassesValuesBeyondTheRange()
        {
            Same(-0.0625f, Mathf.ApplyGamma(R(-0.25f), 1f, 2f));
            Same(0.0625f, Mathf.ApplyGamma(R(0.25f), 1f, 2f));
            Same(-3f, Mathf.ApplyGamma(R(-3f), 1f, 2f));
            Assert.IsTrue(float.IsNaN(Mathf.ApplyGamma(R(0f), 0f, 2f)));
        }

        [Test]
        public void LibraryWrappers()
        {
            Same(3f, Mathf.Log(R(8f), 2f));
            // ln 2 / ln 0 is -0, which becomes +0.
            Same(0f, Mathf.Log(R(2f), 0f));
            Assert.IsTrue(float.IsNaN(Mathf.Log(R(1f), 1f)));
            Same(3f, Mathf.Log10(R(1000f)));
            Same(0f, Mathf.Log(R(1f)));
            Same((float)Math.Log(10.0), Mathf.Log(R(10f)));
            Same(8f, Mathf.Pow(R(2f), 3f));
            Same(1f, Mathf.Exp(R(0f)));
            Same((float)(Math.PI / 2), Mathf.Atan2(R(1f), 0f));
            Same(0f, Mathf.Atan2(R(0f), 1f));
            Assert.IsTrue(float.IsNaN(Mathf.Sqrt(R(-1f))));
            Same(3f, Mathf.Sqrt(R(9f)));
            Same((float)Math.Sin(0.5), Mathf.Sin(R(0.5f)));
            Same((float)Math.Cos(0.5), Mathf.Cos(R(0.5f)));
            Same((float)Math.Tan(0.5), Mathf.Tan(R(0.5f)));
            Same((float)Math.Asin(0.5), Mathf.Asin(R(0.5f)));
            Same((float)Math.Acos(0.5), Mathf.Acos(R(0.5f)));
            Same((float)Math.Atan(0.5), Mathf.Atan(R(0.5f)));
        }

        [Test]
        public void DampTowardsFollowsAndGuardsAgainstOvershoot()
        {
            float velocity = 0f;
            Same(10f, Mathf.DampTowards(R(10f), 10f, ref velocity, 1f, float.PositiveInfinity, 0.1f));
            Same(0f, velocity);

            velocity = 0f;
            Near(0.172634363f, Mathf.DampTowards(R(0f), 10f, ref velocity, 1f, float.PositiveInfinity, 0.1f), 1e-6f);
            Near(3.27578855f, velocity, 1e-6f);

            // maxSpeed 1 over a smoothing time of 1 limits the change to 1.
            velocity = 0f;
            Near(0.0172634330f, Mathf.DampTowards(R(0f), 10f, ref velocity, 1f, 1f, 0.1f), 1e-7f);
            Near(0.327578872f, velocity, 1e-7f);

            // A step that would pass the target returns it exactly with zero velocity.
            velocity = 100f;
            Same(1f, Mathf.DampTowards(R(0f), 1f, ref velocity, 0.1f, float.PositiveInfinity, 0.1f));
            Same(0f, velocity);

            // With deltaTime 0 the guard divides 0 by 0.
            velocity = 0f;
            Same(5f, Mathf.DampTowards(R(5f), 5f, ref velocity, 1f, float.PositiveInfinity, 0f));
            Assert.IsTrue(float.IsNaN(velocity));
        }

        [Test]
        public void DampTowardsAngleTakesTheShortWay()
        {
            float angleVelocity = 0f, plainVelocity = 0f;
            float angle = Mathf.DampTowardsAngle(R(350f), 10f, ref angleVelocity, 1f, float.PositiveInfinity, 0.1f);
            float plain = Mathf.DampTowards(R(350f), 370f, ref plainVelocity, 1f, float.PositiveInfinity, 0.1f);
            Same(plain, angle);
            Same(plainVelocity, angleVelocity);
            Assert.IsTrue(angle > 350f);
        }
    }
}
