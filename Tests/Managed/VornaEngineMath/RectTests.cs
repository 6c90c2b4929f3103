using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathTests
{
    [TestFixture]
    public class RectTests
    {
        static Rect Make(float x, float y, float width, float height)
        {
            return new Rect(R(x), R(y), R(width), R(height));
        }

        static void SameRect(Rect expected, Rect actual, string message = null)
        {
            Same(V4(expected.x, expected.y, expected.width, expected.height), V4(actual.x, actual.y, actual.width, actual.height), message);
        }

        [Test]
        public void ContainsIsHalfOpen()
        {
            Rect r = Make(0f, 0f, 10f, 10f);
            Assert.IsTrue(r.Contains(V2(0f, 0f)));
            Assert.IsTrue(r.Contains(V2(9.99f, 5f)));
            Assert.IsFalse(r.Contains(V2(10f, 5f)));
            Assert.IsFalse(r.Contains(V2(5f, 10f)));
            Assert.IsFalse(r.Contains(V2(-0.01f, 5f)));
            Assert.IsTrue(r.Contains(V3(5f, 5f, 1000f)));
            Assert.IsFalse(r.Contains(V3(5f, 10f, 0f)));
            Assert.IsFalse(Make(10f, 0f, -5f, 10f).Contains(V2(7f, 5f)));
            Assert.IsFalse(Make(float.NaN, 0f, 10f, 10f).Contains(V2(5f, 5f)));
        }

        [Test]
        public void EdgeSetters()
        {
            Rect r = Make(0f, 0f, 10f, 10f);
            r.xMin = R(2f);
            SameRect(new Rect(2f, 0f, 8f, 10f), r);
            r.xMax = R(4f);
            SameRect(new Rect(2f, 0f, 2f, 10f), r);
            Rect wide = Make(0f, 0f, 10f, 10f);
            wide.xMin = R(20f);
            SameRect(new Rect(20f, 0f, -10f, 10f), wide);
            Rect tall = Make(0f, 5f, 10f, 10f);
            tall.yMin = R(7f);
            SameRect(new Rect(0f, 7f, 10f, 8f), tall);
            tall.yMax = R(20f);
            SameRect(new Rect(0f, 7f, 10f, 13f), tall);
            // width + x - v is rounded once: single precision would give 16777215.
            Rect big = Make(1f, 0f, 16777216f, 1f);
            big.xMin = R(1f);
            Same(16777216f, big.width);
        }

        [Test]
        public void DerivedValues()
        {
            Rect r = Make(1f, 2f, 4f, 6f);
            Same(V2(3f, 5f), r.center);
            Same(1f, r.left);
            Same(1f, r.xMin);
            Same(2f, r.top);
            Same(2f, r.yMin);
            Same(5f, r.right);
            Same(5f, r.xMax);
            Same(8f, r.bottom);
            Same(8f, r.yMax);
            Rect moved = Make(0f, 0f, 4f, 2f);
            moved.center = V2(5f, 5f);
            SameRect(new Rect(3f, 4f, 4f, 2f), moved);
            SameRect(new Rect(10f, 20f, -5f, 5f), Rect.MinMaxRect(R(10f), 20f, 5f, 25f));
            SameRect(r, new Rect(r));
            Rect s = default(Rect);
            s.Set(R(1f), 2f, 3f, 4f);
            SameRect(new Rect(1f, 2f, 3f, 4f), s);
            s.x = R(5f);
            s.y = 6f;
            s.width = 7f;
            s.height = 8f;
            SameRect(new Rect(5f, 6f, 7f, 8f), s);
        }

        [Test]
        public void EqualityIsExactAndHashMixesTheFieldsInItsOwnOrder()
        {
            Rect zero = Make(0f, 0f, 1f, 1f), negativeZero = Make(-0f, 0f, 1f, 1f);
            Assert.IsTrue(zero == negativeZero);
            Assert.IsFalse(zero != negativeZero);
            Assert.AreNotEqual(zero.GetHashCode(), negativeZero.GetHashCode());
            Assert.IsFalse(Make(0f, 0f, 1f, 1f) == Make(0f, 0f, 1f, 1.0000001f));
            Assert.IsTrue(Make(0f, 0f, 1f, 1f) != Make(0f, 0f, 1f, 1.0000001f));
            Rect nan = Make(float.NaN, 0f, 1f, 1f);
            Assert.IsFalse(nan == Make(float.NaN, 0f, 1f, 1f));
            Assert.IsTrue(nan != Make(float.NaN, 0f, 1f, 1f));
            Assert.IsTrue(nan.Equals(Make(float.NaN, 0f, 1f, 1f)));
            Assert.IsFalse(zero.Equals(V4(0f, 0f, 1f, 1f)));
            // x, then width shifted left, then y and height shifted right.
            Assert.AreEqual(0x3F800000 ^ (0x40400000 << 2) ^ (0x40000000 >> 2) ^ (0x40800000 >> 1), Make(1f, 2f, 3f, 4f).GetHashCode());
        }

        [Test]
        public void Text()
        {
            InCulture("", () =>
            {
                Assert.AreEqual("(x:1.00, y:2.50, width:3.00, height:-4.00)", Make(1f, 2.5f, 3f, -4f).ToString());
                Assert.AreEqual("(x:1, y:2.5, width:3, height:-4)", Make(1f, 2.5f, 3f, -4f).ToString("G"));
            });
            InCulture("de-DE", () => Assert.AreEqual("(x:1,00, y:2,50, width:3,00, height:-4,00)", Make(1f, 2.5f, 3f, -4f).ToString()));
        }
    }
}
