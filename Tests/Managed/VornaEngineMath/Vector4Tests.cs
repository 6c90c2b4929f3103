using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathTests
{
    [TestFixture]
    public class Vector4Tests
    {
        [Test]
        public void LengthAndNormalisation()
        {
            Same(5f, V4(3f, 0f, 4f, 0f).magnitude);
            Same(5f, Vector4.Magnitude(V4(0f, 0f, 3f, 4f)));
            Same(25f, V4(0f, 0f, 3f, 4f).sqrMagnitude);
            Same(25f, V4(0f, 0f, 3f, 4f).SqrMagnitude());
            Same(25f, Vector4.SqrMagnitude(V4(0f, 0f, 3f, 4f)));
            Same(5f, Vector4.Distance(V4(1f, 1f, 1f, 1f), V4(4f, 1f, 5f, 1f)));
            Same(V4(0.6f, 0f, 0.8f, 0f), V4(3f, 0f, 4f, 0f).normalized);
            Same(V4(0f, 0f, 0f, 0f), Vector4.Normalize(V4(1e-6f, 0f, 0f, 0f)));
            Same(V4(0f, 0f, 0f, 0f), Vector4.Normalize(V4(float.NaN, 0f, 0f, 0f)));
            Vector4 v = V4(0f, 0f, 0f, -4f);
            v.Normalize();
            Same(V4(0f, 0f, 0f, -1f), v);
            // Four products rounded once: 4097^2 + 1 + 1 + 1.
            Same(16785412f, Vector4.Dot(V4(4097f, 1f, 1f, 1f), V4(4097f, 1f, 1f, 1f)));
        }

        [Test]
        public void ProjectionMultipliesFirstAndHasNoZeroCheck()
        {
            Same(V4(0f, 0f, 3f, 0f), Vector4.Project(V4(1f, 2f, 3f, 4f), V4(0f, 0f, 2f, 0f)));
            Vector4 nan = Vector4.Project(V4(1f, 2f, 3f, 4f), V4(0f, 0f, 0f, 0f));
            Assert.IsTrue(float.IsNaN(nan.x) && float.IsNaN(nan.y) && float.IsNaN(nan.z) && float.IsNaN(nan.w));
        }

        [Test]
        public void MotionAndInterpolation()
        {
            Vector4 origin = V4(0f, 0f, 0f, 0f), target = V4(10f, 0f, 0f, 0f);
            Same(V4(3f, 0f, 0f, 0f), Vector4.MoveTowards(origin, target, R(3f)));
            Same(target, Vector4.MoveTowards(origin, target, R(20f)));
            Same(target, Vector4.MoveTowards(target, target, R(0f)));
            Vector4 a = V4(1f, 2f, 3f, 4f), b = V4(5f, 6f, 7f, 8f);
            Same(b, Vector4.Lerp(a, b, R(2f)));
            Same(a, Vector4.Lerp(a, b, R(-1f)));
            Same(V4(3f, 4f, 5f, 6f), Vector4.Lerp(a, b, R(0.5f)));
            Same(V4(5f, 2f, 3f, 4f), Vector4.Min(V4(float.NaN, 2f, 3f, 4f), b));
            Same(V4(5f, 6f, 7f, 8f), Vector4.Max(V4(float.NaN, 2f, 3f, 4f), b));
        }

        [Test]
        public void ArithmeticAndConstruction()
        {
            Vector4 a = V4(1f, 2f, 3f, 4f), b = V4(4f, -5f, 6f, -7f);
            Same(V4(5f, -3f, 9f, -3f), a + b);
            Same(V4(-3f, 7f, -3f, 11f), a - b);
            Same(V4(-1f, -2f, -3f, -4f), -a);
            Same(V4(2f, 4f, 6f, 8f), a * 2f);
            Same(V4(2f, 4f, 6f, 8f), 2f * a);
            Same(V4(1.66666663f, 1f, 1f, 0f), V4(5f, 3f, 3f, 0f) / R(3f));
            Same(V4(4f, -10f, 18f, -28f), Vector4.Scale(a, b));
            a.Scale(b);
            Same(V4(4f, -10f, 18f, -28f), a);
            Same(V4(1f, 2f, 3f, 0f), new Vector4(R(1f), 2f, 3f));
            Same(V4(1f, 2f, 0f, 0f), new Vector4(R(1f), 2f));
            Vector4 s = Vector4.zero;
            s.Set(R(1f), 1f, 1f, 1f);
            Same(Vector4.one, s);
        }

        [Test]
        public void Conversions()
        {
            Vector4 fromThree = V3(1f, 2f, 3f);
            Same(V4(1f, 2f, 3f, 0f), fromThree);
            Vector4 fromTwo = V2(1f, 2f);
            Same(V4(1f, 2f, 0f, 0f), fromTwo);
            Vector3 three = V4(1f, 2f, 3f, 4f);
            Same(V3(1f, 2f, 3f), three);
            Vector2 two = V4(1f, 2f, 3f, 4f);
            Same(V2(1f, 2f), two);
            // w = 0: a translation does not move a direction converted this way.
            Matrix4x4 translate = Matrix4x4.identity;
            translate.SetColumn(3, V4(10f, 20f, 30f, 1f));
            Same(V4(1f, 2f, 3f, 0f), translate * fromThree);
        }

        [Test]
        public void EqualityHashAndIndexer()
        {
            Assert.IsTrue(V4(1f, 2f, 3f, 4f) == V4(1f, 2f, 3f, 4.000001f));
            Assert.IsFalse(V4(1f, 2f, 3f, 4f) != V4(1f, 2f, 3f, 4.000001f));
            Assert.IsFalse(V4(1f, 2f, 3f, 4f).Equals(V4(1f, 2f, 3f, 4.000001f)));
            Assert.IsTrue(V4(0f, 0f, 0f, 0f).Equals(V4(-0f, 0f, 0f, 0f)));
            Vector4 nan = V4(0f, 0f, 0f, float.NaN);
            Assert.IsFalse(nan == Vector4.zero);
            Assert.IsFalse(nan != Vector4.zero);
            Assert.IsTrue(nan.Equals(V4(0f, 0f, 0f, float.NaN)));
            Assert.IsFalse(Vector4.zero.Equals(null));

            Assert.AreEqual(0x3F800000 ^ (0x40000000 << 2) ^ (0x40400000 >> 2) ^ (0x40800000 >> 1), V4(1f, 2f, 3f, 4f).GetHashCode());
            Assert.AreEqual(unchecked((int)0x80000000 >> 1), V4(0f, 0f, 0f, -0f).GetHashCode());

            Vector4 v = V4(1f, 2f, 3f, 4f);
            Same(4f, v[R(3)]);
            v[R(2)] = 9f;
            Same(9f, v.z);
            Assert.Throws<IndexOutOfRangeException>(() => { float f = v[R(4)]; });
            Assert.Throws<IndexOutOfRangeException>(() => { float f = v[R(-1)]; });
            Assert.Throws<IndexOutOfRangeException>(() => v[R(4)] = 0f);
            Same(V4(1f, 2f, 9f, 4f), v);
        }

        [Test]
        public void Text()
        {
            InCulture("", () =>
            {
                Assert.AreEqual("(1.0, 2.0, 3.5, -4.0)", V4(1f, 2f, 3.5f, -4f).ToString());
                Assert.AreEqual("(1, 2, 3.5, -4)", V4(1f, 2f, 3.5f, -4f).ToString("G"));
            });
            InCulture("de-DE", () => Assert.AreEqual("(1,0, 2,0, 3,5, -4,0)", V4(1f, 2f, 3.5f, -4f).ToString()));
        }
    }
}
