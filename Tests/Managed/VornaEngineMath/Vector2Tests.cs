using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathTests
{
    [TestFixture]
    public class Vector2Tests
    {
        [Test]
        public void NormalizationZeroesShortVectors()
        {
            Same(V2(0.6f, 0.8f), V2(3f, 4f).normalized);
            Same(V2(0f, 0f), V2(0f, 0f).normalized);
            Same(V2(0f, 0f), V2(1e-6f, 0f).normalized);
            Same(V2(0f, 0f), V2(float.NaN, 1f).normalized);
            Vector2 v = V2(0f, -2f);
            Vector2 copy = v.normalized;
            Same(V2(0f, -2f), v);
            v.Normalize();
            Same(V2(0f, -1f), v);
            Same(copy, v);
        }

        [Test]
        public void ConversionsToAndFromVector3()
        {
            Vector3 three = V2(1f, 2f);
            Same(V3(1f, 2f, 0f), three);
            Vector2 two = V3(1f, 2f, 3f);
            Same(V2(1f, 2f), two);
        }

        [Test]
        public void EqualityOperatorsAreApproximateAndEqualsIsExact()
        {
            Assert.IsTrue(V2(1f, 1f) == V2(1f, 1.000001f));
            Assert.IsFalse(V2(1f, 1f) != V2(1f, 1.000001f));
            Assert.IsFalse(V2(1f, 1f).Equals(V2(1f, 1.000001f)));
            Assert.IsTrue(V2(1f, 1f) != V2(1f, 1.0001f));
            Vector2 nan = V2(float.NaN, 0f);
            Assert.IsFalse(nan == V2(0f, 0f));
            Assert.IsFalse(nan != V2(0f, 0f));
            Vector2 otherNaN = nan;
            Assert.IsFalse(nan == otherNaN);
            Assert.IsFalse(nan != otherNaN);
            Assert.IsTrue(nan.Equals(V2(float.NaN, 0f)));
            Assert.IsFalse(V2(0f, 0f).Equals(null));
            Assert.IsFalse(V2(0f, 0f).Equals(V3(0f, 0f, 0f)));
        }

        [Test]
        public void Angles()
        {
            Near(90f, Vector2.Angle(V2(0f, 0f), V2(1f, 0f)), 1e-4f);
            Near(90f, Vector2.Angle(V2(1f, 0f), V2(0f, 1f)), 1e-4f);
            Near(180f, Vector2.Angle(V2(1f, 0f), V2(-3f, 0f)), 1e-4f);
            Same(0f, Vector2.Angle(V2(0f, 2f), V2(0f, 5f)));
        }

        [Test]
        public void MotionAndClamping()
        {
            Same(V2(3f, 0f), Vector2.MoveTowards(V2(0f, 0f), V2(10f, 0f), R(3f)));
            Same(V2(10f, 0f), Vector2.MoveTowards(V2(0f, 0f), V2(10f, 0f), R(20f)));
            Same(V2(4f, 4f), Vector2.MoveTowards(V2(4f, 4f), V2(4f, 4f), R(-1f)));
            Same(V2(1.2f, 1.6f), Vector2.ClampLength(V2(3f, 4f), R(2f)));
            Same(V2(3f, 4f), Vector2.ClampLength(V2(3f, 4f), R(5f)));
            Same(V2(3f, 4f), Vector2.ClampLength(V2(3f, 4f), R(float.NaN)));
            Same(V2(5f, 6f), Vector2.Lerp(V2(1f, 2f), V2(5f, 6f), R(2f)));
            Same(V2(1f, 2f), Vector2.Lerp(V2(1f, 2f), V2(5f, 6f), R(-1f)));
            Same(V2(3f, 4f), Vector2.Lerp(V2(1f, 2f), V2(5f, 6f), R(0.5f)));
            Same(V2(1f, -2f), Vector2.Min(V2(1f, 2f), V2(3f, -2f)));
            Same(V2(3f, 2f), Vector2.Max(V2(float.NaN, 2f), V2(3f, -2f)));
        }

        [Test]
        public void ArithmeticAndMeasures()
        {
            Vector2 a = V2(1f, 2f), b = V2(4f, -5f);
            Same(V2(5f, -3f), a + b);
            Same(V2(-3f, 7f), a - b);
            Same(V2(-1f, -2f), -a);
            Same(V2(2f, 4f), a * 2f);
            Same(V2(2f, 4f), 2f * a);
            Same(V2(1.66666663f, 1f), V2(5f, 3f) / R(3f));
            Same(V2(4f, -10f), Vector2.Scale(a, b));
            a.Scale(b);
            Same(V2(4f, -10f), a);
            Same(-6f, Vector2.Dot(V2(1f, 2f), V2(4f, -5f)));
            Same(5f, V2(3f, 4f).magnitude);
            Same(25f, V2(3f, 4f).sqrMagnitude);
            Same(25f, V2(3f, 4f).SqrMagnitude());
            Same(25f, Vector2.SqrMagnitude(V2(3f, 4f)));
            Same(5f, Vector2.Distance(V2(1f, 1f), V2(4f, 5f)));
            // 4097 * 4097 + 1 is rounded once.
            Same(16785410f, Vector2.Dot(V2(4097f, 1f), V2(4097f, 1f)));
            Same(new Vector2(0f, 0f), Vector2.zero);
            Same(new Vector2(1f, 1f), Vector2.one);
            Same(new Vector2(0f, 1f), Vector2.up);
            Same(new Vector2(1f, 0f), Vector2.right);
            Vector2 s = V2(0f, 0f);
            s.Set(R(7f), 8f);
            Same(V2(7f, 8f), s);
        }

        [Test]
        public void IndexerAcceptsZeroAndOne()
        {
            Vector2 v = V2(1f, 2f);
            Same(2f, v[R(1)]);
            v[R(0)] = 9f;
            Same(9f, v.x);
            IndexOutOfRangeException high = Assert.Throws<IndexOutOfRangeException>(() => { float f = v[R(2)]; });
            Assert.Throws<IndexOutOfRangeException>(() => { float f = v[R(-1)]; });
            Assert.Throws<IndexOutOfRangeException>(() => v[R(2)] = 0f);
            Same(V2(9f, 2f), v);
            // Not the text of the three-component indexer.
            Vector3 three = V3(0f, 0f, 0f);
            Assert.AreNotEqual(Assert.Throws<IndexOutOfRangeException>(() => { float f = three[R(3)]; }).Message, high.Message);
        }

        [Test]
        public void HashAndText()
        {
            Assert.AreEqual(0, V2(0f, 0f).GetHashCode());
            Assert.AreEqual(0x3F800000, V2(1f, 0f).GetHashCode());
            Assert.AreEqual(unchecked((int)0xFE000000), V2(0f, 1f).GetHashCode());
            Assert.AreEqual(unchecked((int)0x3F800000 ^ (int)0xFE000000), V2(1f, 1f).GetHashCode());
            InCulture("", () =>
            {
                Assert.AreEqual("(1.0, -2.5)", V2(1f, -2.5f).ToString());
                Assert.AreEqual("(1.00, -2.50)", V2(1f, -2.5f).ToString("F2"));
            });
            InCulture("de-DE", () => Assert.AreEqual("(1,0, -2,5)", V2(1f, -2.5f).ToString()));
        }
    }
}
