using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathBindingTests
{
    [TestFixture]
    public class BoundsBindingTests
    {
        [Test]
        public void ContainsAndSquaredDistance()
        {
            Bounds box = new Bounds(V3(0f, 0f, 0f), V3(2f, 2f, 2f));
            Assert.IsTrue(box.Contains(V3(1f, 0f, 0f)));
            Assert.IsTrue(box.Contains(V3(0f, 0f, 0f)));
            Assert.IsFalse(box.Contains(V3(1.01f, 0f, 0f)));
            Same(4f, box.SqrDistance(V3(3f, 0.5f, -0.5f)));
            Same(0f, box.SqrDistance(V3(0.5f, 0.5f, 0.5f)));
        }

        [Test]
        public void IntersectRay()
        {
            Bounds box = new Bounds(V3(0f, 0f, 0f), V3(2f, 2f, 2f));
            float distance = 123f;
            Ray inside = new Ray(V3(0f, 0f, 0f), V3(1f, 0f, 0f));
            Assert.IsTrue(box.IntersectRay(inside, out distance));
            Same(-1f, distance);
            Assert.IsTrue(box.IntersectRay(inside));

            Ray towards = new Ray(V3(-5f, 0f, 0f), V3(1f, 0f, 0f));
            Assert.IsTrue(box.IntersectRay(towards, out distance));
            Same(4f, distance);

            Ray away = new Ray(V3(-5f, 0f, 0f), V3(-1f, 0f, 0f));
            distance = 123f;
            Assert.IsFalse(box.IntersectRay(away, out distance));
            Same(123f, distance);
            Assert.IsFalse(box.IntersectRay(away));
        }
    }
}
