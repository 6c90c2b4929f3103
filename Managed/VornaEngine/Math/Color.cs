using System;

namespace VornaEngine
{
    public struct Color
    {
        public float r;
        public float g;
        public float b;
        public float a;

        public Color(float r, float g, float b, float a)
        {
            this.r = r;
            this.g = g;
            this.b = b;
            this.a = a;
        }

        public Color(float r, float g, float b)
        {
            this.r = r;
            this.g = g;
            this.b = b;
            a = 1f;
        }

        // The message is the Vector3 indexer's.
        public float this[int index]
        {
            get
            {
                switch (index)
                {
                    case 0:
                        return r;
                    case 1:
                        return g;
                    case 2:
                        return b;
                    case 3:
                        return a;
                    default:
                        throw new IndexOutOfRangeException("Invalid index!");
                }
            }
            set
            {
                switch (index)
                {
                    case 0:
                        r = value;
                        break;
                    case 1:
                        g = value;
                        break;
                    case 2:
                        b = value;
                        break;
                    case 3:
                        a = value;
                        break;
                    default:
                        throw new IndexOutOfRangeException("Invalid index!");
                }
            }
        }

        public static Color red
        {
            get { return new Color(1f, 0f, 0f, 1f); }
        }

        public static Color green
        {
            get { return new Color(0f, 1f, 0f, 1f); }
        }

        public static Color blue
        {
            get { return new Color(0f, 0f, 1f, 1f); }
        }

        public static Color white
        {
            get { return new Color(1f, 1f, 1f, 1f); }
        }

        public static Color black
        {
            get { return new Color(0f, 0f, 0f, 1f); }
        }

        public static Color yellow
        {
            get { return new Color(1f, 0.921568632f, 0.0156862754f, 1f); }
        }

        public static Color cyan
        {
            get { return new Color(0f, 1f, 1f, 1f); }
        }

        public static Color magenta
        {
            get { return new Color(1f, 0f, 1f, 1f); }
        }

        public static Color gray
        {
            get { return new Color(0.5f, 0.5f, 0.5f, 1f); }
        }

        public static Color grey
        {
            get { return new Color(0.5f, 0.5f, 0.5f, 1f); }
        }

        public static Color clear
        {
            get { return new Color(0f, 0f, 0f, 0f); }
        }

        public static Color operator +(Color c, Color d)
        {
            return new Color(c.r + d.r, c.g + d.g, c.b + d.b, c.a + d.a);
        }

        public static Color operator -(Color c, Color d)
        {
            return new Color(c.r - d.r, c.g - d.g, c.b - d.b, c.a - d.a);
        }

        public static Color operator *(Color c, Color d)
        {
            return new Color(c.r * d.r, c.g * d.g, c.b * d.b, c.a * d.a);
        }

        public static Color operator *(Color c, float f)
        {
            return new Color(c.r * f, c.g * f, c.b * f, c.a * f);
        }

        public static Color operator *(float f, Color c)
        {
            return new Color(c.r * f, c.g * f, c.b * f, c.a * f);
        }

        public static Color operator /(Color c, float f)
        {
            return new Color(c.r / f, c.g / f, c.b / f, c.a / f);
        }

        public static bool operator ==(Color lhs, Color rhs)
        {
            return (Vector4)lhs == (Vector4)rhs;
        }

        public static bool operator !=(Color lhs, Color rhs)
        {
            return (Vector4)lhs != (Vector4)rhs;
        }

        public static implicit operator Vector4(Color c)
        {
            return new Vector4(c.r, c.g, c.b, c.a);
        }

        public static implicit operator Color(Vector4 v)
        {
            return new Color(v.x, v.y, v.z, v.w);
        }

        public static Color Lerp(Color c, Color d, float t)
        {
            t = Mathf.Clamp01(t);
            return new Color(
                (float)(c.r + ((double)d.r - c.r) * t),
                (float)(c.g + ((double)d.g - c.g) * t),
                (float)(c.b + ((double)d.b - c.b) * t),
                (float)(c.a + ((double)d.a - c.a) * t));
        }

        public float grayscale
        {
            get { return (float)((double)0.299f * r + (double)0.587f * g + (double)0.114f * b); }
        }

        public Color linear
        {
            get { return new Color(Mathf.GammaToLinearSpace(r), Mathf.GammaToLinearSpace(g), Mathf.GammaToLinearSpace(b), a); }
        }

        public Color gamma
        {
            get { return new Color(Mathf.LinearToGammaSpace(r), Mathf.LinearToGammaSpace(g), Mathf.LinearToGammaSpace(b), a); }
        }

        public override int GetHashCode()
        {
            return ((Vector4)this).GetHashCode();
        }

        public override bool Equals(object other)
        {
            if (!(other is Color))
                return false;
            Color c = (Color)other;
            return r.Equals(c.r) && g.Equals(c.g) && b.Equals(c.b) && a.Equals(c.a);
        }

        public override string ToString()
        {
            return String.Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", new object[] { r, g, b, a });
        }

        public string ToString(string format)
        {
            return String.Format("RGBA({0}, {1}, {2}, {3})", new object[] { r.ToString(format), g.ToString(format), b.ToString(format), a.ToString(format) });
        }
    }
}
