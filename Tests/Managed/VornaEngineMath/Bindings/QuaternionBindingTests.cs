using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathBindingTests
{
    [TestFixture]
    public class QuaternionBindingTests
    {
        [Test]
        public void EulerFollowsTheEngineConvention()
        {
            Near(V3(0f, -1f, 0f), Quaternion.Euler(R(90f), 0f, 0f) * V3(0f, 0f, 1f), 1e-6f);
            Near(V3(1f, 0f, 0f), Quaternion.Euler(R(0f), 90f, 0f) * V3(0f, 0f, 1f), 1e-6f);
            Near(V3(350f, 0f, 0f), Quaternion.Euler(R(-10f), 0f, 0f).eulerAngles, 1e-3f);
            Near(V3(10f, 20f, 30f), Quaternion.Euler(V3(10f, 20f, 30f)).eulerAngles, 1e-3f);
            Quaternion q = Quaternion.identity;
            q.eulerAngles = V3(0f, 90f, 0f);
            Near(Quaternion.Euler(0f, 90f, 0f), q, 1e-6f);
            Near(Quaternion.EulerRad(R((float)(Math.PI / 2)), 0f, 0f), Quaternion.Euler(90f, 0f, 0f), 1e-6f);
        }

        [Test]
        public void AxisAngleDividesTheAxisLengthOut()
        {
            Same(Quaternion.AngleAxis(R(90f), V3(0f, 1f, 0f)), Quaternion.AngleAxis(R(90f), V3(0f, 2f, 0f)));
            Same(Quaternion.identity, Quaternion.AngleAxis(R(90f), V3(0f, 0f, 0f)));
            Near(Quaternion.AngleAxis(R(90f), V3(0f, 1f, 0f)), Quaternion.AxisAngle(V3(0f, 1f, 0f), R((float)(Math.PI / 2))), 1e-6f);

            float angle;
            Vector3 axis;
            Quaternion.identity.GetAngleAxis(out angle, out axis);
            Same(0f, angle);
            Same(V3(1f, 0f, 0f), axis);
            Quaternion.AngleAxis(R(60f), V3(0f, 0f, 1f)).GetAngleAxis(out angle, out axis);
            Near(60f, angle, 1e-3f);
            Near(V3(0f, 0f, 1f), axis, 1e-6f);
        }

        [Test]
        public void LookAndFromToRotations()
        {
            Same(Quaternion.identity, Quaternion.LookRotation(V3(0f, 0f, 0f)));
            Near(V3(0f, 1f, 0f), Quaternion.LookRotation(V3(0f, 1f, 0f), V3(0f, 1f, 0f)) * V3(0f, 0f, 1f), 1e-6f);
            Near(V3(1f, 0f, 0f), Quaternion.LookRotation(V3(5f, 0f, 0f)) * V3(0f, 0f, 1f), 1e-6f);
            Same(Quaternion.identity, Quaternion.FromToRotation(V3(1f, 0f, 0f), V3(0f, 0f, 0f)));
            Near(V3(0f, 2f, 0f), Quaternion.FromToRotation(V3(1f, 0f, 0f), V3(0f, 5f, 0f)) * V3(2f, 0f, 0f), 1e-6f);
        }

        [Test]
        public void InterpolationsAndInverse()
        {
            Quaternion a = Quaternion.identity, b = Quaternion.Euler(0f, 90f, 0f);
            Same(Quaternion.Slerp(a, b, R(1f)), Quaternion.Slerp(a, b, R(1.5f)));
            Same(Quaternion.Slerp(a, b, R(0f)), Quaternion.Slerp(a, b, R(-3f)));
            Same(Quaternion.Lerp(a, b, R(1f)), Quaternion.Lerp(a, b, R(7f)));
            Near(135f, Quaternion.Angle(a, Quaternion.UnclampedSlerp(a, b, R(1.5f))), 1e-2f);
            Same(Q(-1f, -2f, -3f, 4f), Quaternion.Inverse(Q(1f, 2f, 3f, 4f)));
            Same(a, Quaternion.RotateTowards(a, a, R(10f)));
            Quaternion nan = Quaternion.RotateTowards(a, a, R(0f));
            Assert.IsTrue(float.IsNaN(nan.x));
            Same(a, Quaternion.RotateTowards(a, b, R(0f)));
            Near(30f, Quaternion.Angle(a, Quaternion.RotateTowards(a, b, R(30f))), 1e-2f);
        }
    }
}
