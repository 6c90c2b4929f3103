using System;
using System.Threading;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUICoreTests
{
    [TestFixture]
    public class ControlTests
    {
        static readonly Rect Place = new Rect(10, 10, 100, 40);
        static readonly Vector2 Inside = new Vector2(50, 30);
        static readonly Vector2 Outside = new Vector2(200, 300);

        public ControlTests()
        {
            Harness.Reset();
        }

        static bool Button(IDList ids, EventType type, Vector2 mouse, out Event evt)
        {
            bool result = false;
            evt = Harness.Run(ids, type, mouse, () => { result = GUI.Button(Place, "press"); });
            return result;
        }

        static bool Repeat(IDList ids, EventType type, Vector2 mouse)
        {
            bool result = false;
            Harness.Run(ids, type, mouse, () => { result = GUI.RepeatButton(Place, "hold"); });
            return result;
        }

        [Test]
        public void AButtonIsTrueOnTheReleaseInsideOnly()
        {
            IDList ids = Harness.NewList();
            Event evt;
            Assert.IsFalse(Button(ids, EventType.MouseDown, Inside, out evt));
            Assert.AreEqual(EventType.Used, evt.type);
            Assert.AreNotEqual(0, GUIUtility.hotControl);
            Assert.IsFalse(Button(ids, EventType.MouseDrag, Inside, out evt));
            Assert.AreEqual(EventType.Used, evt.type);
            Assert.IsFalse(Button(ids, EventType.Repaint, Inside, out evt));
            Assert.IsTrue(Button(ids, EventType.MouseUp, Inside, out evt));
            Assert.AreEqual(EventType.Used, evt.type);
            Assert.AreEqual(0, GUIUtility.hotControl);
            Assert.IsFalse(Button(ids, EventType.MouseUp, Inside, out evt));
        }

        [Test]
        public void AButtonReleasedOutsideOrPressedOutsideIsFalse()
        {
            IDList ids = Harness.NewList();
            Event evt;
            Button(ids, EventType.MouseDown, Inside, out evt);
            Assert.IsFalse(Button(ids, EventType.MouseUp, Outside, out evt));
            Assert.AreEqual(0, GUIUtility.hotControl);

            Assert.IsFalse(Button(ids, EventType.MouseDown, Outside, out evt));
            Assert.AreEqual(EventType.MouseDown, evt.type);
            Assert.AreEqual(0, GUIUtility.hotControl);
            Assert.IsFalse(Button(ids, EventType.MouseDrag, Inside, out evt));
            Assert.IsFalse(Button(ids, EventType.MouseUp, Inside, out evt));
            Assert.AreEqual(EventType.MouseUp, evt.type);
        }

        [Test]
        public void ARepeatButtonIsTrueInEveryRepaintWhileHeldAndKeepsTheMouseOffIt()
        {
            IDList ids = Harness.NewList();
            Assert.IsFalse(Repeat(ids, EventType.MouseDown, Inside));
            int hot = GUIUtility.hotControl;
            Assert.AreNotEqual(0, hot);
            Assert.IsTrue(Repeat(ids, EventType.Repaint, Inside));
            Assert.IsTrue(Repeat(ids, EventType.Repaint, Inside));
            Assert.IsFalse(Repeat(ids, EventType.MouseDrag, Outside));
            Assert.IsFalse(Repeat(ids, EventType.Repaint, Outside));
            Assert.AreEqual(hot, GUIUtility.hotControl);
            Assert.IsFalse(Repeat(ids, EventType.MouseUp, Outside));
            Assert.AreEqual(0, GUIUtility.hotControl);
            Assert.IsFalse(Repeat(ids, EventType.Repaint, Inside));
        }

        static string DrawTextureCall(Action draw)
        {
            Harness.Calls.Clear();
            Harness.Run(Harness.NewList(), EventType.Repaint, Vector2.zero, draw);
            return string.Join("; ", Harness.Calls.FindAll(c => c.StartsWith("DrawTexture")).ToArray());
        }

        [Test]
        public void DrawTextureFitsCropsOrStretchesByTheScaleMode()
        {
            Texture wide = new TestTexture(200, 100);
            Rect r = new Rect(10, 20, 100, 100);
            object[][] cases = {
                new object[] { ScaleMode.ScaleToFit, "DrawTexture 10 45 100 50 | 0 0 1 1 | 0 0 0 0 | 255 255 255 255" },
                new object[] { ScaleMode.ScaleAndCrop, "DrawTexture 10 20 100 100 | 0.25 0 0.5 1 | 0 0 0 0 | 255 255 255 255" },
                new object[] { ScaleMode.StretchToFill, "DrawTexture 10 20 100 100 | 0 0 1 1 | 0 0 0 0 | 255 255 255 255" },
                new object[] { (ScaleMode)5, "" },
            };
            foreach (object[] c in cases)
                Assert.AreEqual((string)c[1], DrawTextureCall(() => GUI.DrawTexture(r, wide, (ScaleMode)c[0])), c[0].ToString());
            Assert.AreEqual("DrawTexture 10 20 100 100 | 0 0 1 1 | 0 0 0 0 | 255 0 0 255",
                            DrawTextureCall(() => { GUI.color = Color.red; GUI.DrawTexture(r, wide, ScaleMode.StretchToFill, false); }));
            Assert.IsTrue(Harness.Calls.Contains("blitMaterial") && !Harness.Calls.Contains("blendMaterial"));
            // A tall texture into a wide rectangle fits across and crops down.
            Texture tall = new TestTexture(50, 100);
            Rect w = new Rect(0, 0, 200, 100);
            Assert.AreEqual("DrawTexture 75 0 50 100 | 0 0 1 1 | 0 0 0 0 | 255 255 255 255",
                            DrawTextureCall(() => GUI.DrawTexture(w, tall, ScaleMode.ScaleToFit)));
            Assert.AreEqual("DrawTexture 0 0 200 100 | 0 0.375 1 0.25 | 0 0 0 0 | 255 255 255 255",
                            DrawTextureCall(() => GUI.DrawTexture(w, tall, ScaleMode.ScaleAndCrop)));
            Assert.AreEqual("DrawTexture 1 2 3 4 | 0.5 0.5 0.25 0.25 | 0 0 0 0 | 255 255 255 255",
                            DrawTextureCall(() => GUI.DrawTextureWithTexCoords(new Rect(1, 2, 3, 4), wide, new Rect(0.5f, 0.5f, 0.25f, 0.25f))));
            // Outside the repaint nothing is drawn.
            Harness.Calls.Clear();
            Harness.Run(Harness.NewList(), EventType.MouseDown, Vector2.zero, () => GUI.DrawTexture(r, wide));
            Assert.AreEqual(0, Harness.Calls.Count);
        }

        [Test]
        public void TheTooltipClearsAtTheNextCall()
        {
            IDList ids = Harness.NewList();
            string inCall = null;
            Harness.Run(ids, EventType.Repaint, Inside, () =>
            {
                GUI.Label(Place, new GUIContent("label", "the tip"));
                inCall = GUI.tooltip;
            });
            Assert.AreEqual("the tip", inCall);
            Harness.Run(ids, EventType.Repaint, Outside, () => { inCall = GUI.tooltip; });
            Assert.AreEqual("", inCall);
            Harness.Run(ids, EventType.Repaint, Outside, () => { GUI.tooltip = "set"; inCall = GUI.tooltip; });
            Assert.AreEqual("set", inCall);
            Harness.Run(ids, EventType.Repaint, Outside, () => { inCall = GUI.tooltip; });
            Assert.AreEqual("", inCall);
        }

        [Test]
        public void ANullSkinSelectsTheDefaultSkin()
        {
            GUISkin mine = new GUISkin();
            mine.Apply();
            GUISkin before = null, set = null, reset = null;
            Harness.Run(Harness.NewList(), EventType.Repaint, Vector2.zero, () =>
            {
                before = GUI.skin;
                GUI.skin = mine;
                set = GUI.skin;
                GUI.skin = null;
                reset = GUI.skin;
            });
            Assert.IsTrue(ReferenceEquals(Harness.DefaultSkin(), before));
            Assert.IsTrue(ReferenceEquals(mine, set));
            Assert.IsTrue(ReferenceEquals(Harness.DefaultSkin(), reset));
        }

        [Test]
        public void ControlsOutsideAGUICallThrowTheArgumentException()
        {
            Assert.Throws<ArgumentException>(() => GUI.Label(Place, "text"));
            Assert.Throws<ArgumentException>(() => GUI.Button(Place, "text"));
            Assert.Throws<ArgumentException>(() => { GUISkin s = GUI.skin; });
            Assert.Throws<ArgumentException>(() => GUI.BeginGroup(Place));
        }

        [Test]
        public void TheCallResetsColoursEnabledAndChanged()
        {
            Color color = Color.clear;
            bool enabled = false, changed = true;
            Harness.Run(Harness.NewList(), EventType.Repaint, Vector2.zero, () =>
            {
                GUI.color = Color.red;
                GUI.enabled = false;
                GUI.changed = true;
            });
            Harness.Run(Harness.NewList(), EventType.Repaint, Vector2.zero, () =>
            {
                color = GUI.color;
                enabled = GUI.enabled;
                changed = GUI.changed;
            });
            Assert.AreEqual(Color.white, color);
            Assert.IsTrue(enabled);
            Assert.IsFalse(changed);
        }
    }
}
