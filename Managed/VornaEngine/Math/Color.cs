using System;

namespace VornaEngine
{
    /// <summary>A colour of red, green, blue and alpha, each from 0 to 1.</summary>
    public struct Color
    {
        /// <summary>Red, from 0 to 1.</summary>
        public float r;
        /// <summary>Green, from 0 to 1.</summary>
        public float g;
        /// <summary>Blue, from 0 to 1.</summary>
        public float b;
        /// <summary>Alpha, from 0 (clear) to 1 (opaque).</summary>
        public float a;

        /// <summary>A colour of the given parts.</summary>
        /// <param name="r">red</param>
        /// <param name="g">green</param>
        /// <param name="b">blue</param>
        /// <param name="a">alpha</param>
        public Color(float r, float g, float b, float a)
        {
            this.r = r;
            this.g = g;
            this.b = b;
            this.a = a;
        }

        /// <summary>An opaque colour of the given parts.</summary>
        /// <param name="r">red</param>
        /// <param name="g">green</param>
        /// <param name="b">blue</param>
        public Color(float r, float g, float b)
        {
            this.r = r;
            this.g = g;
            this.b = b;
            a = 1f;
        }

        // The message is the Vector3 indexer's.
        /// <summary>r, g, b or a by index 0 to 3; another index throws IndexOutOfRangeException.</summary>
        /// <param name="index">from 0 to 3</param>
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

        /// <summary>Solid red.</summary>
        public static Color red
        {
            get { return new Color(1f, 0f, 0f, 1f); }
        }

        /// <summary>Solid green.</summary>
        public static Color green
        {
            get { return new Color(0f, 1f, 0f, 1f); }
        }

        /// <summary>Solid blue.</summary>
        public static Color blue
        {
            get { return new Color(0f, 0f, 1f, 1f); }
        }

        /// <summary>Solid white.</summary>
        public static Color white
        {
            get { return new Color(1f, 1f, 1f, 1f); }
        }

        /// <summary>Solid black.</summary>
        public static Color black
        {
            get { return new Color(0f, 0f, 0f, 1f); }
        }

        /// <summary>Solid yellow.</summary>
        public static Color yellow
        {
            get { return new Color(1f, 0.921568632f, 0.0156862754f, 1f); }
        }

        /// <summary>Solid cyan.</summary>
        public static Color cyan
        {
            get { return new Color(0f, 1f, 1f, 1f); }
        }

        /// <summary>Solid magenta.</summary>
        public static Color magenta
        {
            get { return new Color(1f, 0f, 1f, 1f); }
        }

        /// <summary>Solid grey, 0.5.</summary>
        public static Color gray
        {
            get { return new Color(0.5f, 0.5f, 0.5f, 1f); }
        }

        /// <summary>The same as gray.</summary>
        public static Color grey
        {
            get { return new Color(0.5f, 0.5f, 0.5f, 1f); }
        }

        /// <summary>Black with alpha 0.</summary>
        public static Color clear
        {
            get { return new Color(0f, 0f, 0f, 0f); }
        }

        /// <summary>The sum, part by part.</summary>
        /// <param name="c">a colour</param>
        /// <param name="d">another colour</param>
        public static Color operator +(Color c, Color d)
        {
            return new Color(c.r + d.r, c.g + d.g, c.b + d.b, c.a + d.a);
        }

        /// <summary>The difference, part by part.</summary>
        /// <param name="c">a colour</param>
        /// <param name="d">another colour</param>
        public static Color operator -(Color c, Color d)
        {
            return new Color(c.r - d.r, c.g - d.g, c.b - d.b, c.a - d.a);
        }

        /// <summary>The product, part by part.</summary>
        /// <param name="c">a colour</param>
        /// <param name="d">another colour</param>
        public static Color operator *(Color c, Color d)
        {
            return new Color(c.r * d.r, c.g * d.g, c.b * d.b, c.a * d.a);
        }

        /// <summary>Every part times a number.</summary>
        /// <param name="c">the colour</param>
        /// <param name="f">the number</param>
        public static Color operator *(Color c, float f)
        {
            return new Color(c.r * f, c.g * f, c.b * f, c.a * f);
        }

        /// <summary>Every part times a number.</summary>
        /// <param name="f">the number</param>
        /// <param name="c">the colour</param>
        public static Color operator *(float f, Color c)
        {
            return new Color(c.r * f, c.g * f, c.b * f, c.a * f);
        }

        /// <summary>Every part divided by a number.</summary>
        /// <param name="c">the colour</param>
        /// <param name="f">the number</param>
        public static Color operator /(Color c, float f)
        {
            return new Color(c.r / f, c.g / f, c.b / f, c.a / f);
        }

        /// <summary>Whether the colours are nearly equal, as vectors.</summary>
        /// <param name="lhs">a colour</param>
        /// <param name="rhs">another colour</param>
        public static bool operator ==(Color lhs, Color rhs)
        {
            return (Vector4)lhs == (Vector4)rhs;
        }

        /// <summary>Whether the colours differ, as vectors.</summary>
        /// <param name="lhs">a colour</param>
        /// <param name="rhs">another colour</param>
        public static bool operator !=(Color lhs, Color rhs)
        {
            return (Vector4)lhs != (Vector4)rhs;
        }

        /// <summary>The colour as a vector (r, g, b, a).</summary>
        /// <param name="c">the colour</param>
        public static implicit operator Vector4(Color c)
        {
            return new Vector4(c.r, c.g, c.b, c.a);
        }

        /// <summary>The vector as a colour.</summary>
        /// <param name="v">the vector (r, g, b, a)</param>
        public static implicit operator Color(Vector4 v)
        {
            return new Color(v.x, v.y, v.z, v.w);
        }

        /// <summary>The colour between two, t clamped to 0 to 1.</summary>
        /// <param name="c">the colour at 0</param>
        /// <param name="d">the colour at 1</param>
        /// <param name="t">the position between them</param>
        public static Color Lerp(Color c, Color d, float t)
        {
            t = Mathf.Clamp01(t);
            return new Color(
                (float)(c.r + ((double)d.r - c.r) * t),
                (float)(c.g + ((double)d.g - c.g) * t),
                (float)(c.b + ((double)d.b - c.b) * t),
                (float)(c.a + ((double)d.a - c.a) * t));
        }

        /// <summary>The colour's brightness: 0.299 r + 0.587 g + 0.114 b.</summary>
        public float grayscale
        {
            get { return (float)((double)0.299f * r + (double)0.587f * g + (double)0.114f * b); }
        }

        /// <summary>The colour converted from gamma to linear space.</summary>
        public Color linear
        {
            get { return new Color(Mathf.GammaToLinearSpace(r), Mathf.GammaToLinearSpace(g), Mathf.GammaToLinearSpace(b), a); }
        }

        /// <summary>The colour converted from linear to gamma space.</summary>
        public Color gamma
        {
            get { return new Color(Mathf.LinearToGammaSpace(r), Mathf.LinearToGammaSpace(g), Mathf.LinearToGammaSpace(b), a); }
        }

        /// <summary>The hash of the parts.</summary>
        public override int GetHashCode()
        {
            return ((Vector4)this).GetHashCode();
        }

        /// <summary>Whether the object is a Color of the same parts.</summary>
        /// <param name="other">the object compared</param>
        public override bool Equals(object other)
        {
            if (!(other is Color))
                return false;
            Color c = (Color)other;
            return r.Equals(c.r) && g.Equals(c.g) && b.Equals(c.b) && a.Equals(c.a);
        }

        /// <summary>The parts as text, three decimals each.</summary>
        public override string ToString()
        {
            return String.Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", new object[] { r, g, b, a });
        }

        /// <summary>The parts as text.</summary>
        /// <param name="format">the numbers' format</param>
        public string ToString(string format)
        {
            return String.Format("RGBA({0}, {1}, {2}, {3})", new object[] { r.ToString(format), g.ToString(format), b.ToString(format), a.ToString(format) });
        }
    }
}
