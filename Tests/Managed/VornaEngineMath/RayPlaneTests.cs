using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathTests
{
    [TestFixture]
    public class RayPlaneTests
    {
        [Test]
        public void RayKeepsItsDirectionNormalised()
        {
            Ray ray = new Ray(V3(1f, 1f, 1f), V3(0f, 0f, 10f));
            Same(V3(0f, 0f, 1f), ray.direction);
            Same(V3(1f, 1f, 3f), ray.GetPoint(R(2f)));
            ray.direction = V3(0f, -3f, 0f);
            Same(V3(0f, -1f, 0f), ray.direction);
            ray.origin = V3(5f, 5f, 5f);
            Same(V3(5f, 4f, 5f), ray.GetPoint(R(1f)));
            Same(V3(0f, 0f, 0f), new Ray(V3(0f, 0f, 0f), V3(1e-6f, 0f, 0f)).direction);
            InCulture("", () =>
            {
                Assert.AreEqual("Origin: (1.0, 1.0, 1.0), Dir: (0.0, 0.0, 1.0)", new Ray(V3(1f, 1f, 1f), V3(0f, 0f, 2f)).ToString());
                Assert.AreEqual("Origin: (1, 1, 1), Dir: (0, 0, 1)", new Ray(V3(1f, 1f, 1f), V3(0f, 0f, 2f)).ToString("G"));
            });
        }

        [Test]
        public void PlaneConstructors()
        {
            Plane p = new Plane(V3(0f, 2f, 0f), V3(0f, 3f, 0f));
            Same(V3(0f, 1f, 0f), p.normal);
            Same(-3f, p.distance);
            Same(2f, p.GetDistanceToPoint(V3(0f, 5f, 0f)));
            Same(-3f, p.GetDistanceToPoint(V3(7f, 0f, 7f)));

            Plane three = new Plane(V3(0f, 0f, 0f), V3(1f, 0f, 0f), V3(0f, 0f, 1f));
            Same(V3(0f, -1f, 0f), three.normal);
            Same(-0f, three.distance);

            Plane byDistance = new Plane(V3(0f, 0f, -4f), R(2.5f));
            Same(V3(0f, 0f, -1f), byDistance.normal);
            Same(2.5f, byDistance.distance);

            Plane q = new Plane();
            q.SetNormalAndPosition(V3(0f, 2f, 0f), V3(0f, 3f, 0f));
            Same(-3f, q.distance);
            q.SetFromPoints(V3(0f, 1f, 0f), V3(0f, 1f, 1f), V3(1f, 1f, 0f));
            Same(V3(0f, 1f, 0f), q.normal);
            Same(-1f, q.distance);
        }

        [Test]
        public void NormalSetterKeepsTheLength()
        {
            Plane p = new Plane(V3(0f, 1f, 0f), V3(0f, 0f, 0f));
            p.normal = V3(0f, 3f, 0f);
            Same(V3(0f, 3f, 0f), p.normal);
            Same(6f, p.GetDistanceToPoint(V3(0f, 2f, 0f)));
            p.distance = R(-1f);
            Same(5f, p.GetDistanceToPoint(V3(0f, 2f, 0f)));
        }

        [Test]
        public void SidesOfThePlane()
        {
            Plane p = new Plane(V3(0f, 1f, 0f), V3(0f, 1f, 0f));
            Assert.IsTrue(p.GetSide(V3(0f, 2f, 0f)));
            Assert.IsFalse(p.GetSide(V3(0f, 1f, 0f)));
            Assert.IsFalse(p.GetSide(V3(0f, 0f, 0f)));
            Assert.IsTrue(p.SameSide(V3(0f, 2f, 0f), V3(5f, 3f, 5f)));
            Assert.IsTrue(p.SameSide(V3(0f, 0f, 0f), V3(5f, -3f, 5f)));
            Assert.IsFalse(p.SameSide(V3(0f, 1f, 0f), V3(0f, 2f, 0f)));
            Assert.IsFalse(p.SameSide(V3(0f, 0f, 0f), V3(0f, 1f, 0f)));
            Assert.IsFalse(p.SameSide(V3(0f, 0f, 0f), V3(0f, 2f, 0f)));
        }

        [Test]
        public void Raycast()
        {
            Plane p = new Plane(V3(0f, 1f, 0f), V3(0f, 1f, 0f));
            float enter;
            Assert.IsTrue(p.Raycast(new Ray(V3(0f, 5f, 0f), V3(0f, -1f, 0f)), out enter));
            Same(4f, enter);
            Assert.IsTrue(p.Raycast(new Ray(V3(0f, -1f, 0f), V3(0f, 2f, 0f)), out enter));
            Same(2f, enter);

            enter = 99f;
            Assert.IsFalse(p.Raycast(new Ray(V3(0f, 5f, 0f), V3(1f, 0f, 0f)), out enter));
            Same(0f, enter);
            // Only a dot product below the absolute floor of NearlyEqual counts as parallel.
            enter = 99f;
            Assert.IsFalse(p.Raycast(new Ray(V3(0f, 5f, 0f), V3(1f, 1e-38f, 0f)), out enter));
            Same(0f, enter);
            Assert.IsFalse(p.Raycast(new Ray(V3(0f, 5f, 0f), V3(1f, 1e-7f, 0f)), out enter));
            Same(-4e7f, enter);

            Assert.IsFalse(p.Raycast(new Ray(V3(0f, 5f, 0f), V3(0f, 1f, 0f)), out enter));
            Same(-4f, enter);
            Assert.IsFalse(p.Raycast(new Ray(V3(0f, 1f, 0f), V3(0f, -1f, 0f)), out enter));
        }
    }
}
