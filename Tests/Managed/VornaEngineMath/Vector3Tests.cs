using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathTests
{
    [TestFixture]
    public class Vector3Tests
    {
        [Test]
        public void EqualityOperatorsAreApproximateAndEqualsIsExact()
        {
            Vector3 zero = V3(0f, 0f, 0f);
            Vector3 near = V3(1e-6f, 0f, 0f);
            Assert.IsTrue(zero == near);
            Assert.IsFalse(zero != near);
            Assert.IsFalse(zero.Equals(near));
            Assert.IsTrue(zero.Equals(V3(-0f, 0f, 0f)));

            // The threshold is the single-precision square of 1e-5, and the test is strict.
            Vector3 edge = V3(1e-5f, 0f, 0f);
            Same(FromBits(0x2EDBE6FE), edge.sqrMagnitude);
            Assert.IsFalse(zero == edge);
            Assert.IsTrue(zero != edge);
        }

        [Test]
        public void NaNIsNeitherEqualNorUnequal()
        {
            Vector3 nan = V3(float.NaN, 0f, 0f);
            Vector3[] others = { V3(0f, 0f, 0f), nan, V3(float.NaN, 1f, 2f) };
            foreach (Vector3 other in others)
            {
                Assert.IsFalse(nan == other);
                Assert.IsFalse(nan != other);
            }
            Assert.IsTrue(nan.Equals(V3(float.NaN, 0f, 0f)));
            Assert.IsFalse(nan.Equals(V3(float.NaN, 0f, 1f)));
            Assert.IsFalse(zeroVector.Equals(null));
            Assert.IsFalse(zeroVector.Equals(new Vector2(0f, 0f)));
        }

        static readonly Vector3 zeroVector = new Vector3(0f, 0f, 0f);

        [Test]
        public void NormalizeZeroesShortVectors()
        {
            Same(V3(0.6f, 0f, 0.8f), Vector3.Normalize(V3(3f, 0f, 4f)));
            Same(V3(0f, 0f, 0f), Vector3.Normalize(V3(0f, 0f, 0f)));
            Same(V3(0f, 0f, 0f), V3(1e-5f, 0f, 0f).normalized);
            Same(V3(1f, 0f, 0f), V3(1.1e-5f, 0f, 0f).normalized);
            Same(V3(0f, 0f, 0f), V3(float.NaN, 0f, 0f).normalized);
            Vector3 v = V3(0f, 2f, 0f);
            v.Normalize();
            Same(V3(0f, 1f, 0f), v);
        }

        [Test]
        public void AnglesInDegreesAndRadians()
        {
            Near(90f, Vector3.Angle(V3(0f, 0f, 0f), V3(1f, 0f, 0f)), 1e-4f);
            Near(180f, Vector3.Angle(V3(1f, 0f, 0f), V3(-1f, 0f, 0f)), 1e-4f);
            Near(45f, Vector3.Angle(V3(1f, 0f, 0f), V3(2f, 2f, 0f)), 1e-4f);
            Same(0f, Vector3.Angle(V3(2f, 0f, 0f), V3(5f, 0f, 0f)));
            Same((float)(Math.PI / 2), Vector3.AngleRadians(V3(0f, 3f, 0f), V3(1f, 0f, 0f)));
        }

        [Test]
        public void IndexerAcceptsOnlyZeroToTwo()
        {
            Vector3 v = V3(1f, 2f, 3f);
            Same(1f, v[R(0)]);
            Same(3f, v[R(2)]);
            v[R(1)] = 7f;
            Same(7f, v.y);
            IndexOutOfRangeException high = Assert.Throws<IndexOutOfRangeException>(() => { float f = v[R(3)]; });
            IndexOutOfRangeException negative = Assert.Throws<IndexOutOfRangeException>(() => { float f = v[R(-1)]; });
            Assert.AreEqual(high.Message, negative.Message);
            Assert.Throws<IndexOutOfRangeException>(() => v[R(3)] = 5f);
            Same(V3(1f, 7f, 3f), v);
            // One text shared with the colour indexer.
            Color c = new Color(0f, 0f, 0f);
            Assert.AreEqual(high.Message, Assert.Throws<IndexOutOfRangeException>(() => { float f = c[R(4)]; }).Message);
        }

        [Test]
        public void ConstructionAndStaticDirections()
        {
            Same(V3(1f, 2f, 0f), new Vector3(R(1f), R(2f)));
            Same(new Vector3(0f, 0f, 0f), Vector3.zero);
            Same(new Vector3(1f, 1f, 1f), Vector3.one);
            Same(new Vector3(0f, 0f, 1f), Vector3.forward);
            Same(new Vector3(0f, 0f, 1f), Vector3.front);
            Same(new Vector3(0f, 0f, -1f), Vector3.back);
            Same(new Vector3(0f, 1f, 0f), Vector3.up);
            Same(new Vector3(0f, -1f, 0f), Vector3.down);
            Same(new Vector3(-1f, 0f, 0f), Vector3.left);
            Same(new Vector3(1f, 0f, 0f), Vector3.right);
            Same(new Vector3(0f, 0f, 0f), default(Vector3));
            Vector3 v = V3(1f, 2f, 3f);
            v.Set(R(4f), 5f, 6f);
            v.Scale(V3(2f, 3f, 4f));
            Same(V3(8f, 15f, 24f), v);
        }

        [Test]
        public void ArithmeticOperators()
        {
            Vector3 a = V3(1f, 2f, 3f), b = V3(4f, -5f, 6f);
            Same(V3(5f, -3f, 9f), a + b);
            Same(V3(-3f, 7f, -3f), a - b);
            Same(V3(-1f, -2f, -3f), -a);
            Same(V3(2f, 4f, 6f), a * 2f);
            Same(V3(2f, 4f, 6f), 2f * a);
            Same(V3(4f, -10f, 18f), Vector3.Scale(a, V3(4f, -5f, 6f)));
            // Three divisions: 5 / 3 differs from 5 * (1 / 3) in single precision.
            Same(V3(1.66666663f, 0.333333343f, 1f), V3(5f, 1f, 3f) / R(3f));
            Vector3 inf = V3(1f, -1f, 0f) / R(0f);
            Assert.IsTrue(float.IsPositiveInfinity(inf.x) && float.IsNegativeInfinity(inf.y) && float.IsNaN(inf.z));
        }

        [Test]
        public void ProductsAndMeasures()
        {
            Same(V3(0f, 0f, 1f), Vector3.Cross(V3(1f, 0f, 0f), V3(0f, 1f, 0f)));
            Same(V3(-3f, 6f, -3f), Vector3.Cross(V3(1f, 2f, 3f), V3(4f, 5f, 6f)));
            Same(32f, Vector3.Dot(V3(1f, 2f, 3f), V3(4f, 5f, 6f)));
            Same(5f, V3(3f, 0f, 4f).magnitude);
            Same(5f, Vector3.Magnitude(V3(0f, 3f, 4f)));
            Same(25f, Vector3.SqrMagnitude(V3(0f, 3f, 4f)));
            Same(5f, Vector3.Distance(V3(1f, 1f, 1f), V3(4f, 1f, 5f)));
            Same(V3(1f, -2f, 0f), Vector3.Min(V3(1f, 2f, float.NaN), V3(3f, -2f, 0f)));
            Same(V3(3f, 2f, 0f), Vector3.Max(V3(1f, 2f, float.NaN), V3(3f, -2f, 0f)));
        }

        [Test]
        public void SumsOfProductsAreRoundedOnce()
        {
            // In single precision 2^24 + 1 + 1 stays 2^24; in double it is rounded once to 2^24 + 2.
            Same(16777218f, Vector3.Dot(V3(16777216f, 1f, 1f), V3(1f, 1f, 1f)));
            Same(16777218f, V3(4096f, 1f, 1f).sqrMagnitude);
            Same(16777218f, Vector3.SqrMagnitude(V3(4096f, 1f, 1f)));
            // 4097 * 4097 is 16785409, which single precision rounds to 16785408 before adding 1.
            Same(V3(16785410f, 0f, -0f), Vector3.Cross(V3(0f, 4097f, 1f), V3(0f, -1f, 4097f)));
        }

        [Test]
        public void ProjectionRejectionAndReflection()
        {
            Same(V3(0f, 0f, 3f), Vector3.Project(V3(1f, 2f, 3f), V3(0f, 0f, 2f)));
            Same(V3(0f, 0f, 0f), Vector3.Project(V3(1f, 2f, 3f), V3(0f, 0f, 0f)));
            // A normal whose squared length is below the smallest normal float counts as zero.
            Same(V3(0f, 0f, 0f), Vector3.Project(V3(1f, 2f, 3f), V3(1e-20f, 0f, 0f)));
            Same(V3(1f, 2f, 0f), Vector3.Reject(V3(0f, 0f, 1f), V3(1f, 2f, 3f)));
            Same(V3(1f, 1f, 0f), Vector3.Reflect(V3(1f, -1f, 0f), V3(0f, 1f, 0f)));
            // The normal is not normalised.
            Same(V3(1f, 7f, 0f), Vector3.Reflect(V3(1f, -1f, 0f), V3(0f, 2f, 0f)));
        }

        [Test]
        public void ClampLength()
        {
            Same(V3(1.2f, 0f, 1.6f), Vector3.ClampLength(V3(3f, 0f, 4f), R(2f)));
            Same(V3(3f, 0f, 4f), Vector3.ClampLength(V3(3f, 0f, 4f), R(10f)));
            Same(V3(3f, 0f, 4f), Vector3.ClampLength(V3(3f, 0f, 4f), R(5f)));
            Same(V3(3f, 0f, 4f), Vector3.ClampLength(V3(3f, 0f, 4f), R(float.NaN)));
            Same(V3(-1.2f, -0f, -1.6f), Vector3.ClampLength(V3(3f, 0f, 4f), R(-2f)));
        }

        [Test]
        public void LerpClampsAndMoveTowardsStops()
        {
            Vector3 a = V3(1f, 2f, 3f), b = V3(5f, 6f, 7f);
            Same(b, Vector3.Lerp(a, b, R(2f)));
            Same(a, Vector3.Lerp(a, b, R(-1f)));
            Same(V3(3f, 4f, 5f), Vector3.Lerp(a, b, R(0.5f)));

            Same(a, Vector3.MoveTowards(a, a, R(-5f)));
            Same(a, Vector3.MoveTowards(a, b, R(0f)));
            Same(V3(3f, 0f, 0f), Vector3.MoveTowards(V3(0f, 0f, 0f), V3(10f, 0f, 0f), R(3f)));
            Same(V3(10f, 0f, 0f), Vector3.MoveTowards(V3(0f, 0f, 0f), V3(10f, 0f, 0f), R(20f)));
            Same(V3(-1f, 0f, 0f), Vector3.MoveTowards(V3(0f, 0f, 0f), V3(10f, 0f, 0f), R(-1f)));
            Vector3 nan = Vector3.MoveTowards(V3(0f, 0f, 0f), V3(float.NaN, 0f, 0f), R(1f));
            Assert.IsTrue(float.IsNaN(nan.x));
        }

        [Test]
        public void DampTowardsFollowsAndStopsOnTheTarget()
        {
            Vector3 velocity = V3(0f, 0f, 0f);
            Vector3 target = V3(1f, 2f, 3f);
            Same(target, Vector3.DampTowards(target, target, ref velocity, 1f, float.PositiveInfinity, 0.1f));
            Same(V3(0f, 0f, 0f), velocity);

            // Every vector step is rounded, so the result is a little off the float follower's 0.172634363.
            velocity = V3(0f, 0f, 0f);
            Vector3 moved = Vector3.DampTowards(V3(0f, 0f, 0f), V3(10f, 0f, 0f), ref velocity, 1f, float.PositiveInfinity, 0.1f);
            Same(0.172634125f, moved.x);
            Same(3.27578855f, velocity.x);

            // The speed limit clamps the length of the change.
            velocity = V3(0f, 0f, 0f);
            moved = Vector3.DampTowards(V3(0f, 0f, 0f), V3(0f, 30f, 40f), ref velocity, 1f, 1f, 0.1f);
            Near(0.0172634330f, moved.magnitude, 1e-6f);

            // A target passed in one step is returned exactly, with the velocity zeroed.
            velocity = V3(0f, 0f, 100f);
            Same(V3(0f, 0f, 1f), Vector3.DampTowards(V3(0f, 0f, 0f), V3(0f, 0f, 1f), ref velocity, 0.1f, float.PositiveInfinity, 0.1f));
            Same(V3(0f, 0f, 0f), velocity);
        }

        [Test]
        public void HashIsBuiltFromTheBitPatterns()
        {
            Assert.AreEqual(0, V3(0f, 0f, 0f).GetHashCode());
            Assert.AreEqual(0x3F800000, V3(1f, 0f, 0f).GetHashCode());
            Assert.AreEqual(unchecked((int)0xFE000000), V3(0f, 1f, 0f).GetHashCode());
            Assert.AreEqual(0x0FE00000, V3(0f, 0f, 1f).GetHashCode());
            // The shift is arithmetic.
            Assert.AreEqual(unchecked((int)0xEFE00000), V3(0f, 0f, -1f).GetHashCode());
            Assert.AreEqual(unchecked((int)0x80000000), V3(-0f, 0f, 0f).GetHashCode());
        }

        [Test]
        public void TextFollowsTheCurrentCulture()
        {
            Vector3 v = V3(1.5f, -2.26f, 3f);
            InCulture("", () =>
            {
                Assert.AreEqual("(1.5, -2.3, 3.0)", v.ToString());
                Assert.AreEqual("(1.500, -2.260, 3.000)", v.ToString("F3"));
                Assert.AreEqual("(1.5, -2.26, 3)", v.ToString("G"));
            });
            InCulture("de-DE", () =>
            {
                Assert.AreEqual("(1,5, -2,3, 3,0)", v.ToString());
                Assert.AreEqual("(1,50, -2,26, 3,00)", v.ToString("F2"));
            });
        }
    }
}
