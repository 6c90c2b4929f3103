using System;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUICoreTests
{
    [TestFixture]
    public class ScrollViewTests
    {
        static readonly GUIStyle HBar = Bar("horizontalscrollbar", 0, 10);
        static readonly GUIStyle VBar = Bar("verticalscrollbar", 10, 0);
        static readonly Rect Position = new Rect(0, 0, 100, 100);

        public ScrollViewTests()
        {
            Harness.Reset();
        }

        static GUIStyle Bar(string name, float width, float height)
        {
            GUIStyle s = new GUIStyle();
            s.name = name;
            s.fixedWidth = width;
            s.fixedHeight = height;
            return s;
        }

        static int InnerID(IDList ids, EventType type, Rect view, ref Vector2 scroll)
        {
            int id = 0;
            Vector2 position = scroll;
            Harness.Run(ids, type, new Vector2(50, 50), () =>
            {
                position = GUI.BeginScrollView(Position, position, view, false, false, HBar, VBar, GUIStyle.none);
                id = GUIUtility.GetControlID(FocusType.Passive);
                GUI.EndScrollView();
            });
            scroll = position;
            return id;
        }

        [Test]
        public void TallContentShowsBothBarsAndTheInnerControlKeepsItsID()
        {
            IDList ids = Harness.NewList();
            Rect tall = new Rect(0, 0, 100, 300);
            Vector2 scroll = Vector2.zero;
            int inLayout = InnerID(ids, EventType.Layout, tall, ref scroll);
            Harness.Calls.Clear();
            int withBars = InnerID(ids, EventType.Repaint, tall, ref scroll);
            // The vertical bar narrows the clip to 90, so the width of 100 needs the horizontal bar too.
            Assert.IsTrue(Harness.Calls.Contains("Draw 0 90 90 10"), string.Join("; ", Harness.Calls.ToArray()));
            Assert.IsTrue(Harness.Calls.Contains("Draw 90 0 10 90"), string.Join("; ", Harness.Calls.ToArray()));
            int withoutBars = InnerID(ids, EventType.Repaint, new Rect(0, 0, 50, 50), ref scroll);
            Assert.AreEqual(inLayout, withBars);
            Assert.AreEqual(inLayout, withoutBars);
        }

        [Test]
        public void AWheelOverTheViewScrollsSixtyAndReachesTheCallerAtTheNextBegin()
        {
            IDList ids = Harness.NewList();
            Rect tall = new Rect(0, 0, 90, 300);
            Event wheel = Harness.Make(EventType.ScrollWheel, new Vector2(50, 50));
            wheel.delta = new Vector2(0, 3);
            Vector2 returned = Vector2.zero;
            Harness.Run(ids, wheel, () =>
            {
                returned = GUI.BeginScrollView(Position, Vector2.zero, tall, false, false, HBar, VBar, GUIStyle.none);
                GUI.EndScrollView();
            }, 0, 1);
            Assert.AreEqual(EventType.Used, wheel.type);
            Assert.AreEqual(Vector2.zero, returned);
            Vector2 old = Vector2.zero;
            InnerID(ids, EventType.Repaint, tall, ref old);
            Assert.AreEqual(new Vector2(0, 60), old);
        }

        [Test]
        public void AUsedEventStillPushesTheClip()
        {
            IDList ids = Harness.NewList();
            Vector2 origin = new Vector2(-1, -1);
            Vector2 returned = Vector2.zero;
            int id = 0;
            Harness.Run(ids, EventType.Used, new Vector2(50, 50), () =>
            {
                returned = GUI.BeginScrollView(new Rect(10, 20, 100, 100), new Vector2(0, 7), new Rect(0, 0, 100, 300), false, false, HBar, VBar, GUIStyle.none);
                origin = GUIClip.Unclip(Vector2.zero);
                id = GUIUtility.GetControlID(FocusType.Passive);
                GUI.EndScrollView();
            });
            Assert.AreEqual(new Vector2(10, 13), origin);
            Assert.AreEqual(new Vector2(0, 7), returned);
            Assert.AreEqual(-1, id);
        }

        [Test]
        public void ScrollToMovesTheInnermostViewToShowTheRectangle()
        {
            ScrollViewRecord state = new ScrollViewRecord();
            state.visibleRect = new Rect(0, 0, 90, 90);
            state.ScrollTo(new Rect(10, 10, 20, 20));
            Assert.AreEqual(Vector2.zero, state.scrollPosition);
            Assert.IsTrue(state.apply);
            state.ScrollTo(new Rect(10, 150, 20, 20));
            Assert.AreEqual(new Vector2(0, 80), state.scrollPosition);
            state.ScrollTo(new Rect(0, 5, 10, 10));
            Assert.AreEqual(new Vector2(0, 5), state.scrollPosition);
            Assert.Throws<NullReferenceException>(() => Harness.Run(Harness.NewList(), EventType.Repaint, Vector2.zero,
                                                                     () => GUI.ScrollTo(new Rect(0, 0, 1, 1))));
        }
    }
}
