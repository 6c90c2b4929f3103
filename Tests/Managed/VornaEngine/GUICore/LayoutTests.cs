using System;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUICoreTests
{
    [TestFixture]
    public class LayoutTests
    {
        static int nextInstance = 5000;

        public LayoutTests()
        {
            Harness.Reset();
        }

        static GUILayoutOption Option(GUILayoutOptionKind kind, object value)
        {
            return new GUILayoutOption(kind, value);
        }

        // The rectangles the requests get in the repaint after the layout event (320 x 480 screen).
        static Rect[] Lay(Func<Rect>[] requests)
        {
            Rect[] result = new Rect[requests.Length];
            Harness.RunWithLayout(Harness.NewList(), EventType.Repaint, Vector2.zero, () =>
            {
                for (int i = 0; i < requests.Length; i++)
                    result[i] = requests[i]();
            }, nextInstance++);
            return result;
        }

        [Test]
        public void TheRootClampsToItsMaximumAndBothEntriesStretchToIt()
        {
            Rect[] r = Lay(new Func<Rect>[] { () => GUILayoutUtility.GetRect(50, 20), () => GUILayoutUtility.GetRect(100, 20) });
            Assert.AreEqual(new Rect(0, 0, 100, 20), r[0]);
            Assert.AreEqual(new Rect(0, 20, 100, 20), r[1]);
        }

        [Test]
        public void PlacementRoundsHalvesToEven()
        {
            Func<Rect> quarter = () => GUILayoutUtility.GetRect(10, 2.5f);
            Rect[] r = Lay(new[] { quarter, quarter, quarter, quarter });
            float[] y = { 0, 2, 5, 8 };
            for (int i = 0; i < 4; i++)
            {
                Assert.AreEqual(y[i], r[i].y, "entry " + i);
                Assert.AreEqual(2f, r[i].height, "entry " + i);
            }
        }

        [Test]
        public void AFlexibleSpaceAndAWeightOneEntryShareTheRoomTenThousandToOne()
        {
            Rect space = new Rect(), entry = new Rect();
            Harness.RunWithLayout(Harness.NewList(), EventType.Repaint, Vector2.zero, () =>
            {
                GUILayoutGroup row = GUILayoutUtility.BeginLayoutGroup(GUIStyle.none, new[] { Option(GUILayoutOptionKind.FixedWidth, 10001f) }, typeof(GUILayoutGroup));
                row.isVertical = false;
                space = GUILayoutUtility.GetRect(0, 0, GUILayoutUtility.spaceStyle, Option(GUILayoutOptionKind.StretchWidth, 10000));
                entry = GUILayoutUtility.GetRect(0, 0, 10, 10, Option(GUILayoutOptionKind.StretchWidth, 1));
                GUILayoutUtility.EndLayoutGroup();
            }, nextInstance++);
            Assert.AreEqual(new Rect(0, 0, 10000, 0), space);
            Assert.AreEqual(new Rect(10000, 0, 1, 10), entry);
        }

        [Test]
        public void AnEmptyGroupMeasuresItsPaddingAndAMaxWidthGroupDoesNotStretch()
        {
            GUIStyle padded = new GUIStyle();
            padded.padding = new RectOffset(3, 4, 5, 6);
            padded.fixedWidth = 40;
            GUILayoutGroup empty = new GUILayoutGroup(padded, null);
            empty.CalcWidth();
            empty.CalcHeight();
            Assert.AreEqual(7f, empty.minWidth);
            Assert.AreEqual(7f, empty.maxWidth);
            Assert.AreEqual(11f, empty.minHeight);
            Assert.AreEqual(11f, empty.maxHeight);

            GUILayoutGroup capped = new GUILayoutGroup(GUIStyle.none, new[] { Option(GUILayoutOptionKind.MaxWidth, 50f) });
            capped.Add(new GUILayoutEntry(10, 200, 5, 5, GUIStyle.none));
            GUILayoutUtility.LayoutSingleGroup(capped);
            Assert.AreEqual(0, capped.stretchWidth);
            Assert.AreEqual(50f, capped.rect.width);
            Assert.AreEqual(50f, capped.entries[0].rect.width);
        }

        [Test]
        public void MarginsMergeBetweenNeighboursAndWithAStylesPadding()
        {
            GUIStyle m4 = new GUIStyle();
            m4.margin = new RectOffset(4, 4, 4, 4);
            m4.stretchWidth = false;
            GUIStyle m6 = new GUIStyle();
            m6.margin = new RectOffset(6, 6, 6, 6);
            m6.stretchWidth = false;
            GUIStyle box = new GUIStyle();
            box.padding = new RectOffset(5, 5, 5, 5);
            Rect a = new Rect(), b = new Rect();
            Harness.RunWithLayout(Harness.NewList(), EventType.Repaint, Vector2.zero, () =>
            {
                GUILayoutGroup row = GUILayoutUtility.BeginLayoutGroup(box, null, typeof(GUILayoutGroup));
                row.isVertical = false;
                a = GUILayoutUtility.GetRect(10, 10, m4);
                b = GUILayoutUtility.GetRect(10, 10, m6);
                GUILayoutUtility.EndLayoutGroup();
            }, nextInstance++);
            // The gap is the larger margin; the outer margins give way to the larger padding.
            Assert.AreEqual(new Rect(5, 5, 10, 10), a);
            Assert.AreEqual(new Rect(21, 6, 10, 10), b);
        }

        [Test]
        public void OneRequestMoreInTheRepaintNamesIndexCountAndEventType()
        {
            IDList ids = Harness.NewList();
            int instance = nextInstance++;
            Harness.Run(ids, Harness.Make(EventType.Layout, Vector2.zero), () => GUILayoutUtility.GetRect(10, 10), 1, instance);
            ArgumentException e = Assert.Throws<ArgumentException>(() =>
                Harness.Run(ids, Harness.Make(EventType.Repaint, Vector2.zero), () =>
                {
                    GUILayoutUtility.GetRect(10, 10);
                    GUILayoutUtility.GetRect(10, 10);
                }, 1, instance));
            Assert.IsTrue(e.Message.Contains("control 1") && e.Message.Contains("only 1 controls") && e.Message.Contains("Repaint"), e.Message);
        }

        [Test]
        public void OnlyACallWithLayoutBuildsANewTreeAndClearingDropsTheCaches()
        {
            int instance = nextInstance++;
            GUILayoutGroup[] roots = new GUILayoutGroup[4];
            for (int i = 0; i < 4; i++)
            {
                int k = i;
                Harness.Run(Harness.NewList(), Harness.Make(EventType.Layout, Vector2.zero), () => { roots[k] = GUILayoutUtility.topLevel; }, i < 2 ? 0 : 1, instance);
            }
            Assert.IsTrue(ReferenceEquals(roots[0], roots[1]));
            Assert.IsFalse(ReferenceEquals(roots[1], roots[2]));
            Assert.IsFalse(ReferenceEquals(roots[2], roots[3]));
            Assert.IsTrue(GUILayoutUtility.HasStoredLayout(instance));
            GUILayoutUtility.ClearCachedLayouts();
            Assert.AreEqual(0, GUILayoutUtility.storedLayoutCount);
        }
    }
}
