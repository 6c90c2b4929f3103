using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathTests
{
    [TestFixture]
    public class QuaternionTests
    {
        const float Half = 0.707106769f;

        [Test]
        public void RotatingPoints()
        {
            Vector3 p = V3(1f, 2f, 3f);
            Same(p, Quaternion.identity * p);
            // The default value is not a rotation, but all its products vanish and p comes back.
            Same(p, default(Quaternion) * p);
            Near(V3(1f, 0f, 0f), Q(0f, Half, 0f, Half) * V3(0f, 0f, 1f), 1e-6f);
            Near(V3(0f, -1f, 0f), Q(Half, 0f, 0f, Half) * V3(0f, 0f, 1f), 1e-6f);
            Near(V3(-2f, 1f, 3f), Q(0f, 0f, Half, Half) * p, 1e-6f);
            // Not normalised first: a scaled rotation skews the point instead of turning it.
            Same(V3(0f, 0f, 1f), Q(0f, 0f, 0f, 2f) * V3(0f, 0f, 1f));
            Same(V3(-7f, 0f, 0f), Q(0f, 0f, 2f, 0f) * V3(1f, 0f, 0f));
        }

        [Test]
        public void ProductsCompose()
        {
            Same(Q(0f, 0f, 0f, 0f), default(Quaternion) * Q(1f, 2f, 3f, 4f));
            Same(Q(1f, 2f, 3f, 4f), Quaternion.identity * Q(1f, 2f, 3f, 4f));
            Near(Q(0f, 1f, 0f, 0f), Q(0f, Half, 0f, Half) * Q(0f, Half, 0f, Half), 1e-6f);
            // x * y = z for the unit quaternions.
            Same(Q(0f, 0f, 1f, 0f), Q(1f, 0f, 0f, 0f) * Q(0f, 1f, 0f, 0f));
            Same(Q(0f, 0f, -1f, 0f), Q(0f, 1f, 0f, 0f) * Q(1f, 0f, 0f, 0f));
            // rhs applies first.
            Quaternion turnY = Q(0f, Half, 0f, Half), turnX = Q(Half, 0f, 0f, Half);
            Near((turnY * turnX) * V3(0f, 0f, 1f), turnY * (turnX * V3(0f, 0f, 1f)), 1e-6f);
            // Each component is one rounded sum: w = 4097 * 4097 - (-1) * 1.
            Same(16785410f, (Q(-1f, 0f, 0f, 4097f) * Q(1f, 0f, 0f, 4097f)).w);
        }

        [Test]
        public void DotAngleAndEquality()
        {
            Quaternion q = Q(0f, 0.6f, 0f, 0.8f);
            Same(0f, Quaternion.Angle(q, q));
            Same(0f, Quaternion.Angle(q, Q(-0f, -0.6f, -0f, -0.8f)));
            Near(90f, Quaternion.Angle(Quaternion.identity, Q(0f, Half, 0f, Half)), 1e-4f);
            Same(30f, Quaternion.Dot(Q(1f, 2f, 3f, 4f), Q(1f, 2f, 3f, 4f)));

            Assert.IsTrue(Quaternion.identity == Q(0f, 0f, 0f, 1f));
            Assert.IsFalse(Quaternion.identity == Q(0f, 0f, 0f, -1f));
            Assert.IsTrue(Quaternion.identity != Q(0f, 0f, 0f, -1f));
            // The threshold is 0.999999 (bit pattern 0x3F7FFFEF) and strict.
            Assert.IsFalse(Quaternion.identity == Q(0f, 0f, 0f, FromBits(0x3F7FFFEF)));
            Assert.IsTrue(Quaternion.identity != Q(0f, 0f, 0f, FromBits(0x3F7FFFEF)));
            Assert.IsTrue(Quaternion.identity == Q(0f, 0f, 0f, FromBits(0x3F7FFFF0)));
            Quaternion nan = Q(float.NaN, 0f, 0f, 1f);
            Assert.IsFalse(nan == Quaternion.identity);
            Assert.IsFalse(nan != Quaternion.identity);
            Assert.IsTrue(nan.Equals(Q(float.NaN, 0f, 0f, 1f)));
            Assert.IsFalse(Quaternion.identity.Equals(Q(0f, 0f, 1e-7f, 1f)));
            Assert.IsTrue(Quaternion.identity == Q(0f, 0f, 1e-7f, 1f));
            Assert.IsFalse(Quaternion.identity.Equals(V4(0f, 0f, 0f, 1f)));
        }

        [Test]
        public void IndexerSetAndIdentity()
        {
            Quaternion q = Q(1f, 2f, 3f, 4f);
            Same(4f, q[R(3)]);
            q[R(1)] = 9f;
            Same(9f, q.y);
            Assert.Throws<IndexOutOfRangeException>(() => { float f = q[R(4)]; });
            Assert.Throws<IndexOutOfRangeException>(() => { float f = q[R(-1)]; });
            Assert.Throws<IndexOutOfRangeException>(() => q[R(4)] = 0f);
            Same(Q(1f, 9f, 3f, 4f), q);
            q.Set(R(5f), 6f, 7f, 8f);
            Same(Q(5f, 6f, 7f, 8f), q);
            Same(Q(0f, 0f, 0f, 1f), Quaternion.identity);
        }

        [Test]
        public void HashAndText()
        {
            Assert.AreEqual(0x3F800000 >> 1, Quaternion.identity.GetHashCode());
            Assert.AreEqual(0x3F800000 ^ (0x40000000 << 2) ^ (0x40400000 >> 2) ^ (0x40800000 >> 1), Q(1f, 2f, 3f, 4f).GetHashCode());
            Assert.AreEqual(unchecked((int)0xBF800000) >> 1, Q(0f, 0f, 0f, -1f).GetHashCode());
            InCulture("", () =>
            {
                Assert.AreEqual("(0.0, 0.7, 0.0, 0.7)", Q(0f, Half, 0f, Half).ToString());
                Assert.AreEqual("(0.000, 0.707, 0.000, 0.707)", Q(0f, Half, 0f, Half).ToString("F3"));
            });
            InCulture("de-DE", () => Assert.AreEqual("(0,0, 0,7, 0,0, 0,7)", Q(0f, Half, 0f, Half).ToString()));
        }
    }
}
