using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathBindingTests
{
    [TestFixture]
    public class ColorBindingTests
    {
        [Test]
        public void LinearAndGammaLeaveAlphaAlone()
        {
            Color c = new Color(R(0.5f), R(0.04045f), R(1f), R(0.25f));
            Color linear = c.linear;
            Same(Mathf.GammaToLinearSpace(0.5f), linear.r);
            Same(0.04045f / 12.92f, linear.g);
            Same(1f, linear.b);
            Same(0.25f, linear.a);
            Color gamma = c.gamma;
            Same(Mathf.LinearToGammaSpace(0.5f), gamma.r);
            Same(0.25f, gamma.a);
        }
    }
}
