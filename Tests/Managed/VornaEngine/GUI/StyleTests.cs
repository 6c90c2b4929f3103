using System;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Runtime.Serialization;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUITests
{
    // Managed styles over the engine's style records, read back at the record's field offsets.
    [TestFixture]
    public class StyleTests
    {
        const int kStateSize = 20;
        const int kBorder = 8 * kStateSize;
        const int kMargin = kBorder + 16;
        const int kPadding = kMargin + 16;
        const int kOverflow = kPadding + 16;
        const int kFont = kOverflow + 16;
        const int kAlignment = kFont + 4;
        const int kWordWrap = kAlignment + 4;
        const int kClipping = kWordWrap + 4;
        const int kImagePosition = kClipping + 4;
        const int kContentOffset = kImagePosition + 4;
        const int kFixedWidth = kContentOffset + 16;
        const int kFontSize = kFixedWidth + 8;

        static IntPtr Record(GUIStyle style)
        {
            return (IntPtr)typeof(GUIStyle).GetField("m_Ptr", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(style);
        }

        static float FloatAt(IntPtr record, int offset)
        {
            return BitConverter.ToSingle(BitConverter.GetBytes(Marshal.ReadInt32(record, offset)), 0);
        }

        [Test]
        public void ANewStyleClipsAndStretchesItsWidth()
        {
            GUIStyle style = new GUIStyle();
            IntPtr record = Record(style);
            Assert.AreNotEqual(IntPtr.Zero, record);
            Assert.AreEqual(1, Marshal.ReadInt32(record, kClipping));
            Assert.AreEqual(0, Marshal.ReadInt32(record, kImagePosition));
            Assert.IsTrue(style.stretchWidth);
            Assert.IsFalse(style.stretchHeight);
            Assert.AreEqual("", style.name);
            Assert.AreEqual(1f, FloatAt(record, 16));
            Assert.AreEqual(0f, FloatAt(record, 4));
        }

        [Test]
        public void ApplyPutsEveryOffsetAndScalarInItsNativePlace()
        {
            GUIStyle style = new GUIStyle();
            IntPtr record = Record(style);
            style.border.left = 3;
            style.padding = new RectOffset(7, 8, 9, 10);
            style.margin.top = 4;
            style.overflow.bottom = -2;
            style.imagePosition = ImagePosition.TextOnly;
            style.alignment = TextAnchor.MiddleCenter;
            style.wordWrap = true;
            style.clipping = TextClipping.Overflow;
            style.contentOffset = new Vector2(1.5f, -2f);
            style.fixedWidth = 33f;
            style.fontSize = 12;
            style.fontStyle = FontStyle.Italic;
            Assert.AreEqual(3, Marshal.ReadInt32(record, kBorder));
            Assert.AreEqual(4, Marshal.ReadInt32(record, kMargin + 8));
            Assert.AreEqual(7, Marshal.ReadInt32(record, kPadding));
            Assert.AreEqual(10, Marshal.ReadInt32(record, kPadding + 12));
            Assert.AreEqual(-2, Marshal.ReadInt32(record, kOverflow + 12));
            Assert.AreEqual(4, Marshal.ReadInt32(record, kAlignment));
            Assert.AreEqual((byte)1, Marshal.ReadByte(record, kWordWrap));
            Assert.AreEqual(0, Marshal.ReadInt32(record, kClipping));
            Assert.AreEqual(3, Marshal.ReadInt32(record, kImagePosition));
            Assert.AreEqual(1.5f, FloatAt(record, kContentOffset));
            Assert.AreEqual(-2f, FloatAt(record, kContentOffset + 4));
            Assert.AreEqual(33f, FloatAt(record, kFixedWidth));
            Assert.AreEqual(12, Marshal.ReadInt32(record, kFontSize));
            Assert.AreEqual(2, Marshal.ReadInt32(record, kFontSize + 4));
            // A free-standing offset reaches no style until it is copied in.
            RectOffset loose = new RectOffset();
            loose.left = 99;
            Assert.AreEqual(7, Marshal.ReadInt32(record, kPadding));
        }

        [Test]
        public void ACopiedStyleIsIndependentOfItsSource()
        {
            GUIStyle source = new GUIStyle();
            source.name = "source";
            source.padding.left = 5;
            source.normal.textColor = new Color(0f, 0f, 1f, 1f);
            GUIStyle copy = new GUIStyle(source);
            Assert.AreEqual("source", copy.name);
            Assert.AreEqual(5, Marshal.ReadInt32(Record(copy), kPadding));
            Assert.AreNotEqual(Record(source), Record(copy));
            copy.normal.textColor = Color.red;
            copy.padding.left = 6;
            Assert.AreEqual(new Color(0f, 0f, 1f, 1f), source.normal.textColor);
            Assert.AreEqual(5, source.padding.left);
            Assert.AreEqual(1f, FloatAt(Record(copy), 4));
            Assert.AreEqual(0f, FloatAt(Record(source), 4));

            GUIStyle other = new GUIStyle();
            copy.hover = other.normal;
            other.normal.textColor = Color.white;
            Assert.AreEqual(new Color(0f, 0f, 0f, 1f), copy.hover.textColor);
        }

        [Test]
        public void ScreenSizesRoundUpWithPadding()
        {
            GUIStyle style = new GUIStyle();
            style.padding = new RectOffset(2, 2, 2, 2);
            Assert.AreEqual(new Vector2(15f, 9f), style.CalcScreenSize(new Vector2(10.2f, 5f)));
            style.fixedHeight = 3f;
            Assert.AreEqual(new Vector2(15f, 3f), style.CalcScreenSize(new Vector2(10.2f, 5f)));
            style.wordWrap = true;
            Assert.IsFalse(style.isHeightDependantOnWidth);
            style.fixedHeight = 0f;
            Assert.IsTrue(style.isHeightDependantOnWidth);
            style.imagePosition = ImagePosition.ImageOnly;
            Assert.IsFalse(style.isHeightDependantOnWidth);
        }

        [Test]
        public void WithoutAnyFontSizesArePaddingOnly()
        {
            GUIStyle style = new GUIStyle();
            style.padding = new RectOffset(1, 2, 3, 4);
            Assert.AreEqual(new Vector2(3f, 7f), style.CalcSize(new GUIContent("text")));
            Assert.AreEqual(0f, style.lineHeight);
            float min, max;
            style.CalcMinMaxWidth(new GUIContent("text"), out min, out max);
            Assert.AreEqual(3f, min);
            Assert.AreEqual(new Vector2(0f, 0f), style.GetCursorPixelPosition(new Rect(0, 0, 10, 10), new GUIContent("text"), 2));
        }

        [Test]
        public void AStyleMadeWithoutItsConstructorRaisesNullReference()
        {
            GUIStyle style = (GUIStyle)FormatterServices.GetUninitializedObject(typeof(GUIStyle));
            Assert.Throws<NullReferenceException>(() => { float h = style.lineHeight; });
            Assert.Throws<NullReferenceException>(() => style.fixedWidth = 3f);
            Assert.Throws<NullReferenceException>(() => style.Draw(new Rect(0, 0, 10, 10), "text", false, false, false, false));
            Assert.Throws<NullReferenceException>(() => style.DrawWithTextSelection(new Rect(0, 0, 10, 10), new GUIContent("text"), 1, 0, 2));
        }

        [Test]
        public void TheHashIsTheStringPolynomialTimesThirtySeven()
        {
            PropertyInfo hash = typeof(GUIContent).GetProperty("hash", BindingFlags.NonPublic | BindingFlags.Instance);
            Assert.AreEqual(3589, (int)hash.GetValue(new GUIContent("a"), null));
            Assert.AreEqual(0, (int)hash.GetValue(new GUIContent(""), null));
            Assert.AreEqual(0, (int)hash.GetValue(new GUIContent((string)null), null));
            Assert.AreEqual(unchecked((97 * 31 + 98) * 37), (int)hash.GetValue(new GUIContent("ab"), null));
            Assert.AreEqual("", new GUIContent((Texture)null).text);
            Assert.AreEqual("", GUIContent.none.text);
        }

        [Test]
        public void RectOffsetsMeasureGrowAndShrink()
        {
            RectOffset offset = new RectOffset(-2, 5, 1, 3);
            Assert.AreEqual(3, offset.horizontal);
            Assert.AreEqual(4, offset.vertical);
            Assert.AreEqual(new Rect(12f, 19f, 13f, 14f), offset.Add(new Rect(10f, 20f, 10f, 10f)));
            Assert.AreEqual(new Rect(8f, 21f, 7f, 6f), offset.Remove(new Rect(10f, 20f, 10f, 10f)));
            Assert.AreEqual("RectOffset (l:-2 r:5 t:1 b:3)", offset.ToString());
        }

        [Test]
        public void TheCursorFlashSpeedIsThePlatformsUnlessSet()
        {
            GUISettings settings = new GUISettings();
            Assert.AreEqual(2f, settings.cursorFlashSpeed);
            settings.cursorFlashSpeed = 0f;
            Assert.AreEqual(0f, settings.cursorFlashSpeed);
            Assert.AreEqual(Color.white, settings.cursorColor);
            Assert.AreEqual(new Color(0.5f, 0.5f, 1f, 1f), settings.selectionColor);
        }
    }
}
