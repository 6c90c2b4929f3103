using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathTests
{
    [TestFixture]
    public class BoundsTests
    {
        [Test]
        public void SizeMinAndMax()
        {
            Bounds b = new Bounds(V3(0f, 0f, 0f), V3(2f, 4f, 6f));
            Same(V3(1f, 2f, 3f), b.extents);
            Same(V3(-1f, -2f, -3f), b.min);
            Same(V3(1f, 2f, 3f), b.max);
            Same(V3(2f, 4f, 6f), b.size);
            b.Expand(R(2f));
            Same(V3(4f, 6f, 8f), b.size);
            Same(V3(0f, 0f, 0f), b.center);
            b.Expand(V3(2f, 0f, -2f));
            Same(V3(6f, 6f, 6f), b.size);
            b.size = V3(1f, 1f, 1f);
            Same(V3(0.5f, 0.5f, 0.5f), b.extents);
            Same(V3(0f, 0f, 0f), b.center);
            b.center = V3(1f, 1f, 1f);
            b.extents = V3(2f, 2f, 2f);
            Same(V3(3f, 3f, 3f), b.max);
        }

        [Test]
        public void SettingACornerKeepsTheOther()
        {
            Bounds b = new Bounds(V3(0f, 0f, 0f), V3(2f, 2f, 2f));
            b.min = V3(-3f, -1f, -1f);
            Same(V3(-3f, -1f, -1f), b.min);
            Same(V3(1f, 1f, 1f), b.max);
            Same(V3(-1f, 0f, 0f), b.center);
            b.max = V3(5f, 1f, 1f);
            Same(V3(-3f, -1f, -1f), b.min);
            Same(V3(5f, 1f, 1f), b.max);
            b.SetMinMax(V3(1f, 1f, 1f), V3(-1f, -1f, -1f));
            Same(V3(-1f, -1f, -1f), b.extents);
            Same(V3(0f, 0f, 0f), b.center);
        }

        [Test]
        public void Encapsulate()
        {
            Bounds b = new Bounds(V3(0f, 0f, 0f), V3(2f, 4f, 6f));
            b.Encapsulate(V3(5f, 0f, 0f));
            Same(V3(-1f, -2f, -3f), b.min);
            Same(V3(5f, 2f, 3f), b.max);
            Same(V3(2f, 0f, 0f), b.center);
            b.Encapsulate(new Bounds(V3(0f, 10f, 0f), V3(2f, 2f, 2f)));
            Same(V3(-1f, -2f, -3f), b.min);
            Same(V3(5f, 11f, 3f), b.max);
        }

        [Test]
        public void IntersectsIncludesTouchingBoxes()
        {
            Bounds a = new Bounds(V3(0f, 0f, 0f), V3(2f, 2f, 2f));
            Assert.IsTrue(a.Intersects(new Bounds(V3(2f, 0f, 0f), V3(2f, 2f, 2f))));
            Assert.IsTrue(a.Intersects(new Bounds(V3(0.5f, 0.5f, 0.5f), V3(0.1f, 0.1f, 0.1f))));
            Assert.IsFalse(a.Intersects(new Bounds(V3(2.01f, 0f, 0f), V3(2f, 2f, 2f))));
            Assert.IsFalse(a.Intersects(new Bounds(V3(0f, 0f, -2.5f), V3(2f, 2f, 2f))));
            Assert.IsFalse(a.Intersects(new Bounds(V3(0f, float.NaN, 0f), V3(2f, 2f, 2f))));
        }

        [Test]
        public void EqualityHashAndText()
        {
            Bounds a = new Bounds(V3(1f, 2f, 3f), V3(2f, 2f, 2f));
            Bounds near = new Bounds(V3(1f, 2f, 3.000001f), V3(2f, 2f, 2f));
            Assert.IsTrue(a == near);
            Assert.IsFalse(a != near);
            Assert.IsFalse(a.Equals(near));
            Assert.IsTrue(a.Equals(new Bounds(V3(1f, 2f, 3f), V3(2f, 2f, 2f))));
            Assert.IsFalse(a.Equals(V3(1f, 2f, 3f)));
            Assert.IsTrue(a != new Bounds(V3(1f, 2f, 3f), V3(2f, 2f, 2.1f)));
            Assert.AreEqual(V3(1f, 2f, 3f).GetHashCode() ^ (V3(1f, 1f, 1f).GetHashCode() << 2), a.GetHashCode());
            InCulture("", () =>
            {
                Assert.AreEqual("Center: (1.0, 2.0, 3.0), Extents: (1.0, 1.0, 1.0)", a.ToString());
                Assert.AreEqual("Center: (1.00, 2.00, 3.00), Extents: (1.00, 1.00, 1.00)", a.ToString("F2"));
            });
            InCulture("de-DE", () => Assert.AreEqual("Center: (1,0, 2,0, 3,0), Extents: (1,0, 1,0, 1,0)", a.ToString()));
        }
    }
}
