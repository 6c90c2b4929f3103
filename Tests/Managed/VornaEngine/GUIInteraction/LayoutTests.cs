using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUIInteractionTests
{
    [TestFixture]
    public class LayoutControlTests
    {
        readonly IDList m_IDs = Harness.NewList();

        public LayoutControlTests()
        {
            Harness.Reset();
            FakeTextLayout.Reset();
        }

        // The layout event, then a repaint, as the engine sends them to a layout behaviour.
        void RunWithLayout(Action onGUI)
        {
            Harness.Run(m_IDs, Harness.Make(EventType.Layout, Vector2.zero), onGUI, 1, 5);
            Harness.Run(m_IDs, Harness.Make(EventType.Repaint, Vector2.zero), onGUI, 1, 5);
        }

        [Test]
        public void TwoFlexibleSpacesSplitTheExtraWidthEqually()
        {
            List<Rect> rects = new List<Rect>();
            RunWithLayout(() =>
            {
                rects.Clear();
                GUILayout.BeginHorizontal(GUILayout.Width(320));
                rects.Add(GUILayoutUtility.GetRect(50, 20, GUILayout.Width(50)));
                GUILayout.FlexibleSpace();
                rects.Add(GUILayoutUtility.GetRect(50, 20, GUILayout.Width(50)));
                GUILayout.FlexibleSpace();
                rects.Add(GUILayoutUtility.GetRect(50, 20, GUILayout.Width(50)));
                GUILayout.EndHorizontal();
            });
            Assert.AreEqual(3, rects.Count);
            Assert.AreEqual(0f, rects[0].x);
            Assert.AreEqual(135f, rects[1].x);
            Assert.AreEqual(270f, rects[2].x);
        }

        [Test]
        public void SpaceAddsAFixedWidthInARowAndAHeightInAColumn()
        {
            List<Rect> rects = new List<Rect>();
            RunWithLayout(() =>
            {
                rects.Clear();
                GUILayout.BeginHorizontal(GUILayout.Width(200));
                GUILayout.Space(30);
                rects.Add(GUILayoutUtility.GetRect(50, 20, GUILayout.Width(50)));
                GUILayout.EndHorizontal();
                GUILayout.Space(12);
                rects.Add(GUILayoutUtility.GetRect(50, 20, GUILayout.Width(50)));
            });
            Assert.AreEqual(30f, rects[0].x);
            Assert.AreEqual(32f, rects[1].y);
        }

        [Test]
        public void TheOptionFactoriesMakeTheirKinds()
        {
            object[][] cases =
            {
                new object[] { GUILayout.Width(3), GUILayoutOptionKind.FixedWidth, 3f },
                new object[] { GUILayout.Height(4), GUILayoutOptionKind.FixedHeight, 4f },
                new object[] { GUILayout.MinWidth(5), GUILayoutOptionKind.MinWidth, 5f },
                new object[] { GUILayout.MaxWidth(6), GUILayoutOptionKind.MaxWidth, 6f },
                new object[] { GUILayout.MinHeight(7), GUILayoutOptionKind.MinHeight, 7f },
                new object[] { GUILayout.MaxHeight(8), GUILayoutOptionKind.MaxHeight, 8f },
                new object[] { GUILayout.ExpandWidth(true), GUILayoutOptionKind.StretchWidth, 1 },
                new object[] { GUILayout.ExpandHeight(false), GUILayoutOptionKind.StretchHeight, 0 },
            };
            foreach (object[] c in cases)
            {
                GUILayoutOption option = (GUILayoutOption)c[0];
                Assert.AreEqual((GUILayoutOptionKind)c[1], option.kind);
                Assert.AreEqual(c[2], option.value);
            }
        }

        [Test]
        public void ATextFieldWithALimitAndAStyleIsMultiLine()
        {
            TextEditor withStyle = null, withoutStyle = null;
            Harness.Run(m_IDs, Harness.Make(EventType.Layout, Vector2.zero), () =>
            {
                GUILayout.TextField("abc", 5, new GUIStyle());
                withStyle = (TextEditor)GUIUtility.QueryStateObject(typeof(TextEditor), GUIUtility.GetControlID(FocusType.Keyboard) - 1);
                GUILayout.TextField("abc", 5);
                withoutStyle = (TextEditor)GUIUtility.QueryStateObject(typeof(TextEditor), GUIUtility.GetControlID(FocusType.Keyboard) - 1);
            }, 1, 5);
            Assert.IsTrue(withStyle.multiline);
            Assert.IsFalse(withoutStyle.multiline);
        }

        [Test]
        public void APasswordFieldIsMeasuredWithTheSkinsTextFieldStyle()
        {
            GUIStyle custom = new GUIStyle();
            custom.padding = new RectOffset(30, 30, 30, 30);
            GUIStyle measured = null;
            Harness.Run(m_IDs, Harness.Make(EventType.Layout, Vector2.zero), () =>
            {
                GUILayout.PasswordField("secret", '*', -1, custom);
                List<GUILayoutEntry> entries = GUILayoutUtility.current.topLevel.entries;
                measured = entries[entries.Count - 1].style;
                Assert.IsTrue(ReferenceEquals(GUI.skin.textField, measured));
            }, 1, 5);
            Assert.IsNotNull(measured);
        }

        static GUIStyle Bar(float fixedWidth, float fixedHeight)
        {
            GUIStyle bar = new GUIStyle();
            bar.fixedWidth = fixedWidth;
            bar.fixedHeight = fixedHeight;
            bar.margin = new RectOffset(0, 0, 1, 0);
            return bar;
        }

        [Test]
        public void AScrollGroupNarrowerThanItsContentScrollsIt()
        {
            GUIScrollGroup g = new GUIScrollGroup();
            g.horizontalScrollbar = Bar(0, 15);
            g.verticalScrollbar = Bar(15, 0);
            GUILayoutEntry content = new GUILayoutEntry(500, 500, 100, 100, GUIStyle.none);
            content.stretchWidth = 0;
            g.Add(content);
            g.CalcWidth();
            Assert.AreEqual(32f, g.minWidth);
            Assert.AreEqual(500f, g.calcMinWidth);
            g.SetHorizontal(0, 200);
            Assert.AreEqual(200f, g.rect.width);
            Assert.AreEqual(500f, g.clientWidth);
            Assert.AreEqual(500f, content.rect.width);
            Assert.IsTrue(g.needsHorizontalScrollbar);
            g.CalcHeight();
            Assert.AreEqual(32f, g.minHeight);
            Assert.AreEqual(116f, g.maxHeight);

            // Wide enough: no bar, the content gets the room.
            g.CalcWidth();
            g.SetHorizontal(0, 600);
            Assert.IsFalse(g.needsHorizontalScrollbar);
            Assert.AreEqual(600f, g.clientWidth);
        }

        [Test]
        public void AScrollGroupLowerThanItsContentMakesRoomForTheVerticalBar()
        {
            GUIScrollGroup g = new GUIScrollGroup();
            g.horizontalScrollbar = Bar(0, 15);
            g.verticalScrollbar = Bar(15, 0);
            GUILayoutEntry content = new GUILayoutEntry(100, 100, 300, 300, GUIStyle.none);
            content.stretchWidth = 0;
            g.Add(content);
            g.CalcWidth();
            g.SetHorizontal(0, 200);
            g.CalcHeight();
            g.SetVertical(0, 100);
            Assert.AreEqual(100f, g.rect.height);
            Assert.AreEqual(300f, g.clientHeight);
            Assert.AreEqual(185f, g.clientWidth);
            Assert.AreEqual(200f, g.rect.width);
        }

        [Test]
        public void AnAspectEntryTakesItsHeightFromItsWidth()
        {
            GUIAspectEntry e = new GUIAspectEntry(1.5f, null);
            Assert.AreEqual(1, e.stretchWidth);
            Assert.AreEqual(0, e.stretchHeight);
            e.SetHorizontal(0, 300);
            e.CalcHeight();
            Assert.AreEqual(200f, e.minHeight);
            Assert.AreEqual(200f, e.maxHeight);
        }

        [Test]
        public void AGridEntryIsSizedFromItsButtons()
        {
            GUIStyle style = new GUIStyle();
            style.margin = new RectOffset(4, 2, 0, 0);
            GUIContent[] contents = { new GUIContent("a"), new GUIContent("bbb"), new GUIContent("c"), new GUIContent("d"), new GUIContent("e") };
            GUIGridEntry grid = new GUIGridEntry(contents, 2, style, null);
            Assert.AreEqual(3, grid.rows);
            Assert.AreEqual(30f, grid.minButtonWidth);
            Assert.AreEqual(64f, grid.minWidth);
            Assert.AreEqual(60f, grid.minHeight);

            // A minimum height lower than the tallest content keeps its cell height.
            GUIGridEntry low = new GUIGridEntry(contents, 2, style, new[] { GUILayout.MinHeight(30) });
            Assert.AreEqual(10f, low.minButtonHeight);
            Assert.AreEqual(30f, low.minHeight);

            GUIGridEntry empty = new GUIGridEntry(new GUIContent[0], 2, style, null);
            Assert.AreEqual(0f, empty.minWidth);
            Assert.AreEqual(0f, empty.maxHeight);
        }

        [Test]
        public void AWordWrappingEntryWithAFixedHeightKeepsIt()
        {
            GUIStyle wrapping = new GUIStyle();
            wrapping.wordWrap = true;
            GUIWordWrapEntry e = new GUIWordWrapEntry(wrapping, new GUIContent("many words here"), new[] { GUILayout.Height(40) });
            e.SetHorizontal(0, 10);
            e.CalcHeight();
            Assert.AreEqual(40f, e.minHeight);
            Assert.AreEqual(40f, e.maxHeight);
        }
    }
}
