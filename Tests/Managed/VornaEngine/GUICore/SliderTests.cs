using System;
using System.Threading;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUICoreTests
{
    [TestFixture]
    public class SliderTests
    {
        static readonly GUIStyle Trough = new GUIStyle();
        static readonly GUIStyle Thumb = ThumbStyle();
        static readonly GUIStyle NoButton = new GUIStyle();
        static readonly GUIStyle Arrow = ArrowStyle();

        public SliderTests()
        {
            Harness.Reset();
            GUI.repeatingScrollerID = 0;
        }

        static GUIStyle ThumbStyle()
        {
            GUIStyle s = new GUIStyle();
            s.fixedWidth = 10;
            return s;
        }

        static GUIStyle ArrowStyle()
        {
            GUIStyle s = new GUIStyle();
            s.fixedWidth = 10;
            return s;
        }

        static float Slide(IDList ids, EventType type, float x, float value, float start, float end)
        {
            float result = 0;
            Harness.Run(ids, type, new Vector2(x, 5), () =>
            {
                result = GUI.HorizontalSlider(new Rect(0, 0, 110, 20), value, start, end, Trough, Thumb);
            });
            return result;
        }

        [Test]
        public void DraggingTheThumbThirtyPixelsFromTwentyGivesFiftyAndSetsChanged()
        {
            IDList ids = Harness.NewList();
            float value = Slide(ids, EventType.MouseDown, 25, 20, 0, 100);
            Assert.AreEqual(20f, value);
            Assert.AreNotEqual(0, GUIUtility.hotControl);
            bool changedAfterPress = GUI.changed;
            float dragged = 0;
            bool changed = false;
            Harness.Run(ids, EventType.MouseDrag, new Vector2(55, 5), () =>
            {
                dragged = GUI.HorizontalSlider(new Rect(0, 0, 110, 20), value, 0, 100, Trough, Thumb);
                changed = GUI.changed;
            });
            Assert.IsFalse(changedAfterPress);
            Assert.AreEqual(50f, dragged);
            Assert.IsTrue(changed);
            Slide(ids, EventType.MouseUp, 55, 50, 0, 100);
            Assert.AreEqual(0, GUIUtility.hotControl);
        }

        [Test]
        public void ATroughClickJumpsTheThumbUnderTheMouse()
        {
            // 1 px per unit; the thumb centred on the mouse at 80 gives 75.
            Assert.AreEqual(75f, Slide(Harness.NewList(), EventType.MouseDown, 80, 20, 0, 100));
            Harness.Reset();
            // Reversed: the value falls as the mouse moves right.
            Assert.AreEqual(75f, Slide(Harness.NewList(), EventType.MouseDown, 30, 20, 100, 0));
        }

        [Test]
        public void AnEmptyRangeIgnoresTheMouse()
        {
            Assert.AreEqual(5f, Slide(Harness.NewList(), EventType.MouseDown, 50, 5, 5, 5));
            Assert.AreEqual(0, GUIUtility.hotControl);
        }

        static float Bar(IDList ids, EventType type, float x, float value, float size, GUIStyle buttons)
        {
            float result = 0;
            Harness.Run(ids, type, new Vector2(x, 5), () =>
            {
                result = GUI.Scroller(new Rect(0, 0, 110 + 2 * buttons.fixedWidth, 20), value, size, 0, 100, Trough, new GUIStyle(), buttons, buttons, true);
            });
            return result;
        }

        [Test]
        public void HoldingTheTroughRightOfTheThumbPagesAtOnceAfterAQuarterSecondThenEveryThirtyMilliseconds()
        {
            IDList ids = Harness.NewList();
            float value = Bar(ids, EventType.MouseDown, 100, 0, 10, NoButton);
            Assert.AreEqual(9f, value);
            value = Bar(ids, EventType.Repaint, 100, value, 10, NoButton);
            Assert.AreEqual(9f, value);
            Thread.Sleep(260);
            value = Bar(ids, EventType.Repaint, 100, value, 10, NoButton);
            Assert.AreEqual(18f, value);
            value = Bar(ids, EventType.Repaint, 100, value, 10, NoButton);
            Assert.AreEqual(18f, value);
            Thread.Sleep(40);
            value = Bar(ids, EventType.Repaint, 100, value, 10, NoButton);
            Assert.AreEqual(27f, value);
            Bar(ids, EventType.MouseUp, 100, value, 10, NoButton);
            Assert.AreEqual(0, GUIUtility.hotControl);
        }

        [Test]
        public void HoldingTheLeftArrowStepsTenAtOnceAfterAQuarterSecondThenEveryThirtyMilliseconds()
        {
            IDList ids = Harness.NewList();
            float value = Bar(ids, EventType.MouseDown, 5, 50, 0, Arrow);
            Assert.AreEqual(50f, value);
            value = Bar(ids, EventType.Repaint, 5, value, 0, Arrow);
            Assert.AreEqual(40f, value);
            value = Bar(ids, EventType.Repaint, 5, value, 0, Arrow);
            Assert.AreEqual(40f, value);
            Thread.Sleep(260);
            value = Bar(ids, EventType.Repaint, 5, value, 0, Arrow);
            Assert.AreEqual(30f, value);
            float[] expected = { 20, 10, 0, 0 };
            foreach (float next in expected)
            {
                Thread.Sleep(40);
                value = Bar(ids, EventType.Repaint, 5, value, 0, Arrow);
                Assert.AreEqual(next, value);
            }
            Bar(ids, EventType.MouseUp, 5, value, 0, Arrow);
            Assert.AreEqual(0, GUI.repeatingScrollerID);
        }

        [Test]
        public void ABarAsLongAsItsRangeNeverMoves()
        {
            IDList ids = Harness.NewList();
            Assert.AreEqual(0f, Bar(ids, EventType.MouseDown, 100, 0, 100, NoButton));
            Thread.Sleep(260);
            Assert.AreEqual(0f, Bar(ids, EventType.Repaint, 100, 0, 100, NoButton));
            Assert.AreEqual(0f, Bar(ids, EventType.MouseDrag, 50, 0, 100, NoButton));
        }
    }
}
