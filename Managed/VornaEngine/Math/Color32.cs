using System;

namespace VornaEngine
{
    /// <summary>Equality and hashing are the runtime's default ones for value types.</summary>
    public struct Color32
    {
        /// <summary>Red, from 0 to 255.</summary>
        public byte r;
        /// <summary>Green, from 0 to 255.</summary>
        public byte g;
        /// <summary>Blue, from 0 to 255.</summary>
        public byte b;
        /// <summary>Alpha, from 0 to 255.</summary>
        public byte a;

        /// <summary>A colour of the given parts.</summary>
        /// <param name="r">red</param>
        /// <param name="g">green</param>
        /// <param name="b">blue</param>
        /// <param name="a">alpha</param>
        public Color32(byte r, byte g, byte b, byte a)
        {
            this.r = r;
            this.g = g;
            this.b = b;
            this.a = a;
        }

        /// <summary>The colour with each part scaled to 0 to 255.</summary>
        /// <param name="c">the colour</param>
        public static implicit operator Color32(Color c)
        {
            return new Color32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
        }

        /// <summary>The colour with each part scaled to 0 to 1.</summary>
        /// <param name="c">the colour</param>
        public static implicit operator Color(Color32 c)
        {
            return new Color((float)(c.r / 255.0), (float)(c.g / 255.0), (float)(c.b / 255.0), (float)(c.a / 255.0));
        }

        // Truncated, not rounded: 0.5 gives 127.
        static byte ToByte(float component)
        {
            return (byte)(uint)((double)Mathf.Clamp01(component) * 255.0);
        }

        /// <summary>The colour between two, t clamped to 0 to 1.</summary>
        /// <param name="c">the colour at 0</param>
        /// <param name="d">the colour at 1</param>
        /// <param name="t">the position between them</param>
        public static Color32 Lerp(Color32 c, Color32 d, float t)
        {
            t = Mathf.Clamp01(t);
            return new Color32(
                (byte)(int)(c.r + (double)(d.r - c.r) * t),
                (byte)(int)(c.g + (double)(d.g - c.g) * t),
                (byte)(int)(c.b + (double)(d.b - c.b) * t),
                (byte)(int)(c.a + (double)(d.a - c.a) * t));
        }

        /// <summary>The parts as text.</summary>
        public override string ToString()
        {
            return String.Format("RGBA({0}, {1}, {2}, {3})", new object[] { r, g, b, a });
        }

        /// <summary>The parts as text.</summary>
        /// <param name="format">the numbers' format</param>
        public string ToString(string format)
        {
            return String.Format("RGBA({0}, {1}, {2}, {3})", new object[] { r.ToString(format), g.ToString(format), b.ToString(format), a.ToString(format) });
        }
    }
}
