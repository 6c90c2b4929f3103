using System;

namespace VornaEngine
{
    // Equality and hashing are the runtime's default ones for value types.
    public struct Color32
    {
        public byte r;
        public byte g;
        public byte b;
        public byte a;

        public Color32(byte r, byte g, byte b, byte a)
        {
            this.r = r;
            this.g = g;
            this.b = b;
            this.a = a;
        }

        public static implicit operator Color32(Color c)
        {
            return new Color32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
        }

        public static implicit operator Color(Color32 c)
        {
            return new Color((float)(c.r / 255.0), (float)(c.g / 255.0), (float)(c.b / 255.0), (float)(c.a / 255.0));
        }

        // Truncated, not rounded: 0.5 gives 127.
        static byte ToByte(float component)
        {
            return (byte)(uint)((double)Mathf.Clamp01(component) * 255.0);
        }

        public static Color32 Lerp(Color32 c, Color32 d, float t)
        {
            t = Mathf.Clamp01(t);
            return new Color32(
                (byte)(int)(c.r + (double)(d.r - c.r) * t),
                (byte)(int)(c.g + (double)(d.g - c.g) * t),
                (byte)(int)(c.b + (double)(d.b - c.b) * t),
                (byte)(int)(c.a + (double)(d.a - c.a) * t));
        }

        public override string ToString()
        {
            return String.Format("RGBA({0}, {1}, {2}, {3})", new object[] { r, g, b, a });
        }

        public string ToString(string format)
        {
            return String.Format("RGBA({0}, {1}, {2}, {3})", new object[] { r.ToString(format), g.ToString(format), b.ToString(format), a.ToString(format) });
        }
    }
}
