using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathTests
{
    [TestFixture]
    public class Matrix4x4Tests
    {
        // Element (r, c) = 10 * r + c + 1, filled through the row setter.
        static Matrix4x4 Numbered()
        {
            Matrix4x4 m = Matrix4x4.zero;
            for (int r = 0; r < 4; r++)
                m.SetRow(R(r), V4(10 * r + 1, 10 * r + 2, 10 * r + 3, 10 * r + 4));
            return m;
        }

        static void SameMatrix(Matrix4x4 expected, Matrix4x4 actual)
        {
            for (int i = 0; i < 16; i++)
                Same(expected[i], actual[i], "element " + i);
        }

        [Test]
        public void ElementsAreStoredColumnByColumn()
        {
            Matrix4x4 m = Matrix4x4.zero;
            m[R(1), R(2)] = 7f;
            Same(7f, m[9]);
            Same(7f, m.e12);
            Same(7f, m.GetColumn(R(2)).y);
            Same(V4(0f, 0f, 7f, 0f), m.GetRow(R(1)));

            Matrix4x4 n = Numbered();
            Same(n.e01, n[R(4), R(0)]);
            Same(2f, n[R(4)]);
            Same(11f, n.e10);
            Same(V4(3f, 13f, 23f, 33f), n.GetColumn(R(2)));
            n.SetColumn(R(3), V4(-1f, -2f, -3f, -4f));
            Same(V4(21f, 22f, 23f, -3f), n.GetRow(R(2)));
        }

        [Test]
        public void IndexesOutsideTheSixteenElementsRaise()
        {
            Matrix4x4 m = Numbered();
            Assert.Throws<IndexOutOfRangeException>(() => { float f = m[R(0), R(4)]; });
            Assert.Throws<IndexOutOfRangeException>(() => { float f = m[R(16)]; });
            Assert.Throws<IndexOutOfRangeException>(() => { float f = m[R(-1)]; });
            Assert.Throws<IndexOutOfRangeException>(() => m[R(16)] = 1f);
            Assert.Throws<IndexOutOfRangeException>(() => m.GetColumn(R(4)));
            // Row 4 reads elements 4, 8 and 12 before index 16 raises.
            Assert.Throws<IndexOutOfRangeException>(() => m.GetRow(R(4)));
            Assert.Throws<IndexOutOfRangeException>(() => m.SetColumn(R(4), V4(0f, 0f, 0f, 0f)));
            SameMatrix(Numbered(), m);
        }

        [Test]
        public void PointAndDirectionTransforms()
        {
            Vector3 p = V3(1f, 2f, 3f);
            Same(p, Matrix4x4.identity.MultiplyPoint(p));
            Matrix4x4 halve = Matrix4x4.identity;
            halve.SetRow(R(3), V4(0f, 0f, 0f, 2f));
            Same(V3(0.5f, 1f, 1.5f), halve.MultiplyPoint(p));
            Same(p, halve.MultiplyPointAffine(p));
            Same(V3(2f, 3f, 4f), Matrix4x4.Scale(V3(2f, 3f, 4f)).MultiplyPoint(V3(1f, 1f, 1f)));

            Matrix4x4 n = Numbered();
            Same(V3(1f + 4f + 9f + 4f, 11f + 24f + 39f + 14f, 21f + 44f + 69f + 24f), n.MultiplyPointAffine(p));
            Same(V3(1f + 4f + 9f, 11f + 24f + 39f, 21f + 44f + 69f), n.MultiplyVector(p));
            float w = 31f + 64f + 99f + 34f;
            Same(V3(18f * (1f / w), 88f * (1f / w), 158f * (1f / w)), n.MultiplyPoint(p));
            Same(V4(1f + 4f + 9f + 16f, 11f + 24f + 39f + 56f, 21f + 44f + 69f + 96f, 31f + 64f + 99f + 136f), n * V4(1f, 2f, 3f, 4f));

            Vector3 infinite = Matrix4x4.zero.MultiplyPoint(p);
            Assert.IsTrue(float.IsNaN(infinite.x));
        }

        [Test]
        public void ProductIsTheOrdinaryRowByColumnProduct()
        {
            Matrix4x4 a = Numbered();
            Matrix4x4 b = Matrix4x4.zero;
            for (int c = 0; c < 4; c++)
                b.SetColumn(R(c), V4(c + 1, -c, 2 * c, 1f));
            Matrix4x4 product = a * b;
            for (int r = 0; r < 4; r++)
            {
                for (int c = 0; c < 4; c++)
                {
                    float expected = 0f;
                    for (int k = 0; k < 4; k++)
                        expected += a[r, k] * b[k, c];
                    Same(expected, product[r, c], "(" + r + ", " + c + ")");
                }
            }
            SameMatrix(a, a * Matrix4x4.identity);
            SameMatrix(a, Matrix4x4.identity * a);
            // Each element is one rounded sum: 4097 * 4097 + 1 * 1 + 0 + 0.
            Matrix4x4 big = Matrix4x4.zero;
            big.e00 = R(4097f);
            big.e01 = 1f;
            big.e10 = 1f;
            Matrix4x4 square = Matrix4x4.zero;
            square.e00 = R(4097f);
            square.e10 = 1f;
            Same(16785410f, (big * square).e00);
        }

        [Test]
        public void SpecialMatrices()
        {
            for (int i = 0; i < 16; i++)
            {
                Same(0f, Matrix4x4.zero[i]);
                Same(i % 5 == 0 ? 1f : 0f, Matrix4x4.identity[i]);
            }
            Matrix4x4 s = Matrix4x4.Scale(V3(2f, 3f, 4f));
            Same(V4(2f, 3f, 4f, 1f), V4(s.e00, s.e11, s.e22, s.e33));
            Same(0f, s.e01 + s.e03 + s.e30 + s.e32);
        }

        [Test]
        public void EqualityOperatorIsApproximatePerColumnAndEqualsIsExact()
        {
            Matrix4x4 off = Matrix4x4.identity;
            off[R(2), R(3)] = 1e-6f;
            Assert.IsTrue(Matrix4x4.identity == off);
            Assert.IsFalse(Matrix4x4.identity != off);
            Assert.IsFalse(Matrix4x4.identity.Equals(off));
            Assert.IsTrue(Matrix4x4.identity.Equals(Matrix4x4.identity));
            off[R(2), R(3)] = 1e-4f;
            Assert.IsFalse(Matrix4x4.identity == off);
            Assert.IsTrue(Matrix4x4.identity != off);
            Matrix4x4 nan = Matrix4x4.identity;
            nan.e33 = R(float.NaN);
            Assert.IsFalse(nan == Matrix4x4.identity);
            Assert.IsTrue(nan != Matrix4x4.identity);
            Assert.IsTrue(nan.Equals(nan));
            Assert.IsFalse(Matrix4x4.identity.Equals(Quaternion.identity));
        }

        [Test]
        public void HashCombinesTheColumnHashes()
        {
            Matrix4x4 m = Numbered();
            int expected = m.GetColumn(0).GetHashCode() ^ (m.GetColumn(1).GetHashCode() << 2) ^
                           (m.GetColumn(2).GetHashCode() >> 2) ^ (m.GetColumn(3).GetHashCode() >> 1);
            Assert.AreEqual(expected, m.GetHashCode());
            Assert.AreEqual(0x3F800000 ^ (0x3F800000 << 4) ^ (0x3F800000 >> 4) ^ ((0x3F800000 >> 1) >> 1), Matrix4x4.identity.GetHashCode());
        }

        [Test]
        public void TextListsRowsInOrder()
        {
            Matrix4x4 m = Numbered();
            InCulture("", () =>
            {
                Assert.AreEqual("1.00000\t2.00000\t3.00000\t4.00000\n11.00000\t12.00000\t13.00000\t14.00000\n" +
                                "21.00000\t22.00000\t23.00000\t24.00000\n31.00000\t32.00000\t33.00000\t34.00000\n", m.ToString());
                Assert.AreEqual("1\t2\t3\t4\n11\t12\t13\t14\n21\t22\t23\t24\n31\t32\t33\t34\n", m.ToString("G"));
            });
            InCulture("de-DE", () => Assert.IsTrue(Matrix4x4.identity.ToString().StartsWith("1,00000\t0,00000\t")));
        }
    }
}
