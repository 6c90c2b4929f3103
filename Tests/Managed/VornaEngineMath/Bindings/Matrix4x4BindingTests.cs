using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathBindingTests
{
    [TestFixture]
    public class Matrix4x4BindingTests
    {
        [Test]
        public void IdentityToleranceIsStrict()
        {
            Assert.IsTrue(Matrix4x4.identity.isIdentity);
            Matrix4x4 m = Matrix4x4.identity;
            m[R(3)] = 1e-6f;
            Assert.IsTrue(m.isIdentity);
            m[R(3)] = 1e-5f;
            Assert.IsFalse(m.isIdentity);
        }

        [Test]
        public void InverseOfASingularMatrix()
        {
            Matrix4x4 dest = Matrix4x4.identity;
            Assert.IsFalse(Matrix4x4.Invert(Matrix4x4.zero, out dest));
            Assert.IsTrue(dest.Equals(Matrix4x4.identity));
            Assert.IsTrue(Matrix4x4.Inverse(Matrix4x4.zero).Equals(Matrix4x4.zero));
            Matrix4x4 flat = Matrix4x4.Scale(V3(1f, 0f, 1f));
            Assert.IsTrue(flat.inverse.Equals(flat));
        }

        [Test]
        public void TransformConstruction()
        {
            Matrix4x4 trs = Matrix4x4.TRS(V3(1f, 2f, 3f), Quaternion.Euler(0f, 90f, 0f), V3(2f, 2f, 2f));
            Near(V3(3f, 2f, 3f), trs.MultiplyPoint(V3(0f, 0f, 1f)), 1e-5f);
            Matrix4x4 inverse = trs.inverse;
            Near(V3(0f, 0f, 1f), inverse.MultiplyPoint(V3(3f, 2f, 3f)), 1e-5f);
            Matrix4x4 t = Matrix4x4.Transpose(trs);
            Same(trs.e03, t.e30);
            Same(trs.e21, trs.transpose.e12);
            Matrix4x4 set = Matrix4x4.zero;
            set.SetTRS(V3(1f, 2f, 3f), Quaternion.identity, V3(1f, 1f, 1f));
            Same(V3(1f, 2f, 3f), set.MultiplyPoint(V3(0f, 0f, 0f)));
        }

        [Test]
        public void Projections()
        {
            Matrix4x4 ortho = Matrix4x4.Ortho(R(-2f), 2f, -1f, 1f, 0.5f, 10f);
            Same(0.5f, ortho.e00);
            Same(1f, ortho.e11);
            Near(-2f / 9.5f, ortho.e22, 1e-6f);
            Matrix4x4 perspective = Matrix4x4.Perspective(R(90f), 2f, 1f, 100f);
            Near(0.5f, perspective.e00, 1e-6f);
            Near(1f, perspective.e11, 1e-6f);
            Same(-1f, perspective.e32);
            Same(0f, perspective.e33);
        }
    }
}
