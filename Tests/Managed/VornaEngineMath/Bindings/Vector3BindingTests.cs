using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathBindingTests
{
    [TestFixture]
    public class Vector3BindingTests
    {
        [Test]
        public void SlerpClampsTAndInterpolatesTheLength()
        {
            Vector3 a = V3(1f, 0f, 0f), b = V3(0f, 0f, 2f);
            Same(Vector3.Slerp(a, b, R(0f)), Vector3.Slerp(a, b, R(-3f)));
            Same(Vector3.Slerp(a, b, R(1f)), Vector3.Slerp(a, b, R(7f)));
            Near(b, Vector3.Slerp(a, b, R(1f)), 1e-6f);
            Vector3 half = Vector3.Slerp(a, b, R(0.5f));
            Near(1.5f, half.magnitude, 1e-5f);
            Near(45f, Vector3.Angle(a, half), 1e-3f);
        }

        [Test]
        public void RotateTowardsTurnsByAtMostTheStep()
        {
            Vector3 turned = Vector3.RotateTowards(V3(1f, 0f, 0f), V3(0f, 3f, 0f), R((float)(Math.PI / 4)), R(1f));
            Near(45f, Vector3.Angle(V3(1f, 0f, 0f), turned), 1e-3f);
            Near(2f, turned.magnitude, 1e-5f);
        }

        [Test]
        public void OrthoNormalizeRewritesTheVariables()
        {
            Vector3 normal = V3(0f, 2f, 0f), tangent = V3(1f, 1f, 0f);
            Vector3.OrthoNormalize(ref normal, ref tangent);
            Near(V3(0f, 1f, 0f), normal, 1e-6f);
            Near(V3(1f, 0f, 0f), tangent, 1e-6f);

            Vector3 n = V3(0f, 0f, 3f), t = V3(1f, 0f, 1f), binormal = V3(1f, 1f, 1f);
            Vector3.OrthoNormalize(ref n, ref t, ref binormal);
            Near(V3(0f, 0f, 1f), n, 1e-6f);
            Near(V3(1f, 0f, 0f), t, 1e-6f);
            Near(V3(0f, 1f, 0f), binormal, 1e-6f);
        }
    }
}
