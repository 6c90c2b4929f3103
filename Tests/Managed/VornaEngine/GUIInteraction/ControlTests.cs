using System;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUIInteractionTests
{
    [TestFixture]
    public class ChoosingControlTests
    {
        readonly IDList m_IDs = Harness.NewList();

        public ChoosingControlTests()
        {
            Harness.Reset();
        }

        bool m_Value;
        Rect m_Position = new Rect(10, 10, 100, 20);

        void Toggle()
        {
            m_Value = GUI.Toggle(m_Position, m_Value, "t", new GUIStyle());
        }

        [Test]
        public void AToggleFlipsOnAClickThatEndsInside()
        {
            Harness.Run(m_IDs, EventType.MouseDown, new Vector2(20, 15), Toggle);
            Assert.AreNotEqual(0, GUIUtility.hotControl);
            Harness.Run(m_IDs, EventType.MouseUp, new Vector2(30, 15), Toggle);
            Assert.IsTrue(m_Value);
            Assert.IsTrue(GUI.changed);
            Assert.AreEqual(0, GUIUtility.hotControl);
            Harness.Run(m_IDs, EventType.Repaint, new Vector2(0, 0), Toggle);
            Assert.AreEqual(new[] { "Draw 10 10 100 20 't' on" }, Harness.Draws.ToArray());

            // Released outside, it keeps its value.
            GUI.changed = false;
            Harness.Run(m_IDs, EventType.MouseDown, new Vector2(20, 15), Toggle);
            Event up = Harness.Run(m_IDs, EventType.MouseUp, new Vector2(300, 15), Toggle);
            Assert.IsTrue(m_Value);
            Assert.IsFalse(GUI.changed);
            Assert.AreEqual(0, GUIUtility.hotControl);
            Assert.AreEqual(EventType.Used, up.type);
        }

        static GUIStyle Margins(int left, int right)
        {
            GUIStyle style = new GUIStyle();
            style.margin = new RectOffset(left, right, 0, 0);
            return style;
        }

        static string Describe(Rect[] rects)
        {
            string[] parts = new string[rects.Length];
            for (int i = 0; i < rects.Length; i++)
                parts[i] = rects[i].x + " " + rects[i].y + " " + rects[i].width + " " + rects[i].height;
            return string.Join(" | ", parts);
        }

        [Test]
        public void ToolbarButtonsShareTheWidthLessTheMargins()
        {
            GUIStyle plain = new GUIStyle();
            Assert.AreEqual(0, GUI.CalcTotalHorizontalSpacing(3, plain, plain, plain, plain));
            Assert.AreEqual("0 0 100 20 | 100 0 100 20 | 200 0 100 20",
                            Describe(GUI.CalcButtonRects(new Rect(0, 0, 300, 20), 3, 3, 100, 20, plain, plain, plain, plain, false)));

            GUIStyle first = Margins(0, 4), middle = Margins(4, 4), last = Margins(4, 0);
            int spacing = GUI.CalcTotalHorizontalSpacing(3, plain, first, middle, last);
            Assert.AreEqual(8, spacing);
            Assert.AreEqual(4, GUI.CalcTotalHorizontalSpacing(2, plain, first, middle, last));
            Assert.AreEqual(12, GUI.CalcTotalHorizontalSpacing(4, plain, first, middle, last));
            float width = (300f - spacing) / 3;
            Rect[] rects = GUI.CalcButtonRects(new Rect(0, 0, 300, 20), 3, 3, width, 20, plain, first, middle, last, false);
            Assert.AreEqual("0 0 97 20 | 101 0 98 20 | 203 0 97 20", Describe(rects));
            Assert.AreEqual(4f, rects[1].x - rects[0].xMax);
            Assert.AreEqual(4f, rects[2].x - rects[1].xMax);
        }

        [Test]
        public void ButtonEdgesLandOnWholePixels()
        {
            GUIStyle plain = new GUIStyle();
            Rect[] one = GUI.CalcButtonRects(new Rect(10.4f, 0, 20.3f, 5), 1, 1, 20.3f, 5, plain, plain, plain, plain, false);
            Assert.AreEqual(10f, one[0].x);
            Assert.AreEqual(21f, one[0].width);

            // Five buttons in two columns: three rows, the last holding one button at the left.
            GUIStyle rows = new GUIStyle();
            rows.margin = new RectOffset(0, 0, 2, 4);
            Rect[] grid = GUI.CalcButtonRects(new Rect(0, 0, 100, 68), 5, 2, 50, 20, rows, rows, rows, rows, false);
            Assert.AreEqual("0 0 50 20 | 50 0 50 20 | 0 24 50 20 | 50 24 50 20 | 0 48 50 20", Describe(grid));

            GUIStyle bordered = Margins(3, 3);
            Rect[] grown = GUI.CalcButtonRects(new Rect(0, 0, 50, 20), 1, 1, 50, 20, bordered, bordered, bordered, bordered, true);
            Assert.AreEqual("-3 0 56 20", Describe(grown));
        }

        [Test]
        public void TheNearestButtonWinsOutsideTheGrid()
        {
            Rect[] rects = { new Rect(0, 0, 10, 10), new Rect(20, 0, 10, 10), new Rect(0, 20, 10, 10) };
            Assert.AreEqual(1, GUI.ButtonIndexAtPoint(rects, new Vector2(25, 5), false));
            Assert.AreEqual(-1, GUI.ButtonIndexAtPoint(rects, new Vector2(15, 5), false));
            // Equally near to the first two: the first stays.
            Assert.AreEqual(0, GUI.ButtonIndexAtPoint(rects, new Vector2(15, 5), true));
            Assert.AreEqual(2, GUI.ButtonIndexAtPoint(rects, new Vector2(3, 40), true));
            Assert.AreEqual(-1, GUI.ButtonIndexAtPoint(rects, new Vector2(9000, 9000), true));
            Assert.AreEqual(-1, GUI.ButtonIndexAtPoint(new Rect[0], new Vector2(1, 1), true));
        }

        int m_Selected;
        GUIContent[] m_Contents = { new GUIContent("a"), new GUIContent("b"), new GUIContent("c") };

        void Grid()
        {
            m_Selected = GUI.SelectionGrid(new Rect(0, 0, 300, 20), m_Selected, m_Contents, 3, new GUIStyle());
        }

        [Test]
        public void AGridReleasedOutsidePicksTheNearestButton()
        {
            Harness.Run(m_IDs, EventType.MouseDown, new Vector2(150, 10), Grid);
            Assert.AreNotEqual(0, GUIUtility.hotControl);
            Harness.Run(m_IDs, EventType.MouseUp, new Vector2(290, 200), Grid);
            Assert.AreEqual(2, m_Selected);
            Assert.IsTrue(GUI.changed);
            Assert.AreEqual(0, GUIUtility.hotControl);

            // The selected button draws last, in its on state.
            Harness.Run(m_IDs, EventType.Repaint, new Vector2(150, 10), Grid);
            Assert.AreEqual(new[] { "Draw 0 0 100 20 'a'", "Draw 100 0 100 20 'b' hover", "Draw 200 0 100 20 'c' on" }, Harness.Draws.ToArray());
        }

        [Test]
        public void AnEmptyGridTakesNoControlID()
        {
            int taken = -1;
            Harness.Run(m_IDs, EventType.MouseDown, new Vector2(5, 5), () =>
            {
                Assert.AreEqual(7, GUI.Toolbar(new Rect(0, 0, 100, 20), 7, new GUIContent[0]));
                taken = GUIUtility.GetControlID(FocusType.Native);
            });
            int first = -1;
            Harness.Run(m_IDs, EventType.MouseDown, new Vector2(5, 5), () => first = GUIUtility.GetControlID(FocusType.Native));
            Assert.AreEqual(first, taken);
            Assert.AreEqual(0, GUIUtility.hotControl);
        }

        [Test]
        public void AToolbarWithoutVariantsDrawsWithItsBaseStyle()
        {
            GUIStyle style = new GUIStyle();
            style.name = "nosuchstyle";
            GUIStyle first, middle, last;
            Harness.Run(m_IDs, EventType.Layout, Vector2.zero, () =>
                GUI.FindButtonGridStyles(ref style, out first, out middle, out last, "left", "mid", "right"));
            Harness.Run(m_IDs, EventType.Layout, Vector2.zero, () =>
            {
                GUIStyle s = style;
                GUI.FindButtonGridStyles(ref s, out first, out middle, out last, "left", "mid", "right");
                Assert.IsTrue(ReferenceEquals(style, first) && ReferenceEquals(style, middle) && ReferenceEquals(style, last));
                GUIStyle none = null;
                GUI.FindButtonGridStyles(ref none, out first, out middle, out last, "left", "mid", "right");
                Assert.IsTrue(ReferenceEquals(GUI.skin.button, none));
            });
        }

        [Test]
        public void ControlsOutsideAGUICallThrow()
        {
            Assert.Throws<ArgumentException>(() => GUI.Toggle(new Rect(0, 0, 1, 1), false, GUIContent.none, new GUIStyle()));
            Assert.Throws<ArgumentException>(() => GUI.SelectionGrid(new Rect(0, 0, 1, 1), 0, new GUIContent[0], 1, new GUIStyle()));
        }
    }
}
