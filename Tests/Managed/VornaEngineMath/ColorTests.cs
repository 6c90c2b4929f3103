using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathTests
{
    [TestFixture]
    public class ColorTests
    {
        static Color C(float r, float g, float b, float a)
        {
            return new Color(R(r), R(g), R(b), R(a));
        }

        static void SameColor(Color expected, Color actual, string message = null)
        {
            Same(V4(expected.r, expected.g, expected.b, expected.a), V4(actual.r, actual.g, actual.b, actual.a), message);
        }

        static void SameBytes(int r, int g, int b, int a, Color32 actual)
        {
            Assert.AreEqual(r + "," + g + "," + b + "," + a, actual.r + "," + actual.g + "," + actual.b + "," + actual.a);
        }

        [Test]
        public void FloatToBytesClampsAndTruncates()
        {
            SameBytes(255, 127, 254, 0, C(1f, 0.5f, 0.999f, -1f));
            SameBytes(255, 0, 1, 0, C(7f, float.NaN, 1f / 255f + 1e-6f, 0.9f / 255f));
            SameBytes(254, 254, 254, 254, C(0.99999994f, 0.999f, 254.9f / 255f, 254f / 255f));
        }

        [Test]
        public void BytesToFloatDividesBy255()
        {
            Color c = new Color32((byte)R(255), (byte)R(128), 0, 1);
            SameColor(new Color(1f, 0.501960814f, 0f, 0.00392156886f), c);
            for (int i = 0; i < 256; i++)
            {
                Color32 back = new Color(R(i / 255f), 0f, 0f, 0f);
                Assert.AreEqual(i, (int)back.r, "byte " + i);
            }
        }

        [Test]
        public void ByteLerpTruncatesAndClamps()
        {
            Color32 black = new Color32(0, 0, 0, 0), white = new Color32(255, 255, 255, 255);
            SameBytes(127, 127, 127, 127, Color32.Lerp(black, white, R(0.5f)));
            SameBytes(255, 255, 255, 255, Color32.Lerp(black, white, R(2f)));
            SameBytes(0, 0, 0, 0, Color32.Lerp(black, white, R(-2f)));
            SameBytes(200, 150, 75, 0, Color32.Lerp(new Color32(200, 100, 50, 0), new Color32(200, 200, 100, 0), R(0.5f)));
            SameBytes(1, 0, 0, 0, Color32.Lerp(new Color32(2, 0, 0, 0), new Color32(0, 0, 0, 0), R(0.5f)));
        }

        [Test]
        public void Color32UsesTheDefaultValueEquality()
        {
            Assert.IsTrue(new Color32(1, 2, 3, 4).Equals(new Color32(1, 2, 3, 4)));
            Assert.IsFalse(new Color32(1, 2, 3, 4).Equals(new Color32(1, 2, 3, 5)));
            Assert.AreEqual(new Color32(1, 2, 3, 4).GetHashCode(), new Color32(1, 2, 3, 4).GetHashCode());
        }

        [Test]
        public void OperatorsIncludeAlpha()
        {
            Color a = C(0.5f, 0.25f, 1f, 0.5f), b = C(0.25f, 0.5f, 0.5f, 0.25f);
            SameColor(new Color(0.75f, 0.75f, 1.5f, 0.75f), a + b);
            SameColor(new Color(0.25f, -0.25f, 0.5f, 0.25f), a - b);
            SameColor(new Color(0.125f, 0.125f, 0.5f, 0.125f), a * b);
            SameColor(new Color(1f, 0.5f, 2f, 1f), a * R(2f));
            SameColor(new Color(1f, 0.5f, 2f, 1f), R(2f) * a);
            SameColor(new Color(0.25f, 0.125f, 0.5f, 0.25f), a / R(2f));
            SameColor(new Color(0.375f, 0.375f, 0.75f, 0.375f), Color.Lerp(a, b, R(0.5f)));
            SameColor(b, Color.Lerp(a, b, R(3f)));
            SameColor(new Color(1f, 2f, 3f, 1f), new Color(R(1f), 2f, 3f));
        }

        [Test]
        public void EqualityGoesThroughVector4()
        {
            Assert.IsTrue(C(1f, 1f, 1f, 1f) == C(1f, 1f, 1f, 0.999999f));
            Assert.IsFalse(C(1f, 1f, 1f, 1f) != C(1f, 1f, 1f, 0.999999f));
            Assert.IsFalse(C(1f, 1f, 1f, 1f).Equals(C(1f, 1f, 1f, 0.999999f)));
            Color nan = C(1f, float.NaN, 1f, 1f);
            Assert.IsFalse(nan == C(1f, 1f, 1f, 1f));
            Assert.IsFalse(nan != C(1f, 1f, 1f, 1f));
            Assert.IsTrue(nan.Equals(C(1f, float.NaN, 1f, 1f)));
            Assert.IsFalse(C(0f, 0f, 0f, 0f).Equals(V4(0f, 0f, 0f, 0f)));
            Assert.AreEqual(V4(0.1f, 0.2f, 0.3f, 0.4f).GetHashCode(), C(0.1f, 0.2f, 0.3f, 0.4f).GetHashCode());
            Vector4 v = C(0.1f, 0.2f, 0.3f, 0.4f);
            Same(V4(0.1f, 0.2f, 0.3f, 0.4f), v);
            Color back = V4(0.1f, 0.2f, 0.3f, 0.4f);
            SameColor(C(0.1f, 0.2f, 0.3f, 0.4f), back);
        }

        [Test]
        public void GrayscaleWeightsAndNamedColours()
        {
            Same(1f, Color.white.grayscale);
            Same(0.299f, C(1f, 0f, 0f, 0f).grayscale);
            Same(0.587f, C(0f, 1f, 0f, 0.5f).grayscale);
            SameColor(new Color(1f, 0f, 0f, 1f), Color.red);
            SameColor(new Color(0f, 1f, 0f, 1f), Color.green);
            SameColor(new Color(0f, 0f, 1f, 1f), Color.blue);
            SameColor(new Color(0f, 0f, 0f, 1f), Color.black);
            SameColor(new Color(1f, 235f / 255f, 4f / 255f, 1f), Color.yellow);
            SameColor(new Color(0f, 1f, 1f, 1f), Color.cyan);
            SameColor(new Color(1f, 0f, 1f, 1f), Color.magenta);
            SameColor(new Color(0.5f, 0.5f, 0.5f, 1f), Color.gray);
            SameColor(Color.gray, Color.grey);
            SameColor(new Color(0f, 0f, 0f, 0f), Color.clear);
        }

        [Test]
        public void IndexerSharesTheVector3Message()
        {
            Color c = C(0.1f, 0.2f, 0.3f, 0.4f);
            Same(0.4f, c[R(3)]);
            c[R(0)] = 1f;
            Same(1f, c.r);
            IndexOutOfRangeException e = Assert.Throws<IndexOutOfRangeException>(() => { float f = c[R(4)]; });
            Assert.Throws<IndexOutOfRangeException>(() => { float f = c[R(-1)]; });
            Assert.Throws<IndexOutOfRangeException>(() => c[R(4)] = 0f);
            Vector3 v = V3(0f, 0f, 0f);
            Assert.AreEqual(Assert.Throws<IndexOutOfRangeException>(() => v[R(3)] = 0f).Message, e.Message);
        }

        [Test]
        public void TextFollowsTheCurrentCulture()
        {
            Color c = C(1f, 0.5f, 0.25f, 0.125f);
            Color32 bytes = new Color32(255, 128, 0, 9);
            InCulture("", () =>
            {
                Assert.AreEqual("RGBA(1.000, 0.500, 0.250, 0.125)", c.ToString());
                Assert.AreEqual("RGBA(1.0, 0.5, 0.3, 0.1)", c.ToString("F1"));
                Assert.AreEqual("RGBA(255, 128, 0, 9)", bytes.ToString());
                Assert.AreEqual("RGBA(FF, 80, 00, 09)", bytes.ToString("X2"));
            });
            InCulture("de-DE", () =>
            {
                Assert.AreEqual("RGBA(1,000, 0,500, 0,250, 0,125)", c.ToString());
                Assert.AreEqual("RGBA(255,0, 128,0, 0,0, 9,0)", bytes.ToString("F1"));
            });
        }
    }
}
