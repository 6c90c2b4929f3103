using System;
using VornaEngine;
using VornaTest;

// The lesson base's steps and highlight on a clock the test moves.
[TestFixture]
public class GUILessonStateHandlerTests
{
    sealed class LessonRig : IDisposable
    {
        public float Now = 100f;
        public readonly GameObject Holder = new GameObject("Lesson");
        public readonly GUILessonStateHandler Lesson;
        readonly Func<float> m_Clock = GUILessonStateHandler.RealTime;

        public LessonRig()
        {
            GUILessonStateHandler.RealTime = () => Now;
            Lesson = Holder.AddComponent<GUILessonStateHandler>();
        }

        public void Dispose()
        {
            GUILessonStateHandler.RealTime = m_Clock;
            VornaEngine.Object.DestroyImmediate(Holder);
        }
    }

    // The message box of a given height stands where nothing is asked for at (200, 80); else beside
    // the asked-for widget, clear of it with its 64-high portrait on top: below it while that fits
    // above the menu bar, else above it, centred on it and kept on the screen.
    [Test]
    public void TheMessageBoxLeavesTheAskedForWidgetFree()
    {
        using (LessonRig rig = new LessonRig())
        {
            GUILessonStateHandler l = rig.Lesson;
            object[][] cases =
            {
                new object[] { null, new Rect(200, 80, 420, 120) },
                new object[] { new Rect(60, 120, 200, 120), new Rect(16, 320, 420, 120) },
                new object[] { new Rect(240, 160, 320, 120), new Rect(190, 360, 420, 120) },
                new object[] { new Rect(720, 464, 200, 80), new Rect(524, 328, 420, 120) },
                new object[] { new Rect(400, 296, 160, 64), new Rect(270, 440, 420, 120) },
                new object[] { new Rect(400, 300, 160, 64), new Rect(270, 164, 420, 120) },
            };
            foreach (object[] c in cases)
            {
                Rect? target = c[0] as Rect?;
                Rect box = l.PlaceMessage(120, target, 64);
                Assert.AreEqual(c[1], box, "for the widget at " + (target.HasValue ? target.Value.ToString() : "none"));
                Rect portrait = l.PortraitRect(box, 64, 64);
                if (target.HasValue)
                {
                    Rect t = target.Value;
                    foreach (Rect r in new[] { box, portrait })
                        Assert.IsFalse(r.x < t.xMax && t.x < r.xMax && r.y < t.yMax && t.y < r.yMax, r + " covers " + t);
                }
            }
        }
    }

    // A message step: a tap may continue it after the delay, and it advances by itself after 10 s;
    // the change waits for the pass's end.
    [Test]
    public void AMessageStepContinuesByTapOrByItself()
    {
        using (LessonRig rig = new LessonRig())
        {
            GUILessonStateHandler l = rig.Lesson;
            l.SetStepA(0);
            rig.Now += 0.01f;
            l.TickStepB();
            Assert.IsTrue(l.tapContinuesB && l.pendingStepB == -1, "with no delay a tap works from the first pass");
            l.Continue();
            Assert.AreEqual(0, l.stepB, "not before the pass ends");
            l.ApplyPendingSteps();
            Assert.AreEqual(1, l.stepB);
            Assert.IsFalse(l.tapContinuesB);

            rig.Now += 10.0f;
            l.TickStepB();
            Assert.AreEqual(-1, l.pendingStepB, "exactly 10 s is not more than 10 s");
            rig.Now += 0.01f;
            l.TickStepB();
            Assert.AreEqual(2, l.pendingStepB);
            l.pendingStepB = 5;
            l.ApplyPendingSteps();
            Assert.AreEqual(5, l.stepB, "the later request of a pass wins");
            Assert.AreEqual(-1, l.pendingStepB);
        }
    }

    // The outer step restarts the inner one and clears both tap flags; its tick counts from the
    // inner step's time.
    [Test]
    public void TheOuterStepRestartsTheInnerOne()
    {
        using (LessonRig rig = new LessonRig())
        {
            GUILessonStateHandler l = rig.Lesson;
            l.SetStepA(0);
            l.SetStepB(3);
            l.tapContinuesA = l.tapContinuesB = true;
            l.AdvanceStepA();
            l.AdvanceStepB();
            l.ApplyPendingSteps();
            Assert.AreEqual("1 0", l.stepA + " " + l.stepB, "an outer step change drops a pending inner one");
            l.SetStepA(2);
            Assert.AreEqual("2 0", l.stepA + " " + l.stepB);
            Assert.IsFalse(l.tapContinuesA || l.tapContinuesB);
            l.tapDelay = 2f;
            rig.Now += 1f;
            l.TickStepA();
            Assert.IsFalse(l.tapContinuesA);
            rig.Now += 1.5f;
            l.TickStepA();
            Assert.IsTrue(l.tapContinuesA);
            l.tapContinuesB = true;
            l.Continue();
            Assert.AreEqual("3 -1", l.pendingStepA + " " + l.pendingStepB, "the outer step goes first");
        }
    }

    // Shown at once after start-up, for one second, then hidden 0.4 s, and again.
    [Test]
    public void TheHighlightBlinks()
    {
        using (LessonRig rig = new LessonRig())
        {
            GUILessonStateHandler l = rig.Lesson;
            Rect r = new Rect(0, 0, 10, 10);
            Assert.IsTrue(l.DrawBlinkingHighlight(r, null));
            l.blinkTime = rig.Now;
            rig.Now += 0.99f;
            l.UpdateBlink();
            Assert.IsTrue(l.DrawBlinkingHighlight(r, null));
            rig.Now += 0.01f;
            l.UpdateBlink();
            Assert.IsFalse(l.highlightShown);
            Assert.IsFalse(l.DrawBlinkingHighlight(r, null));
            rig.Now += 0.39f;
            Assert.IsFalse(l.DrawBlinkingHighlight(r, null));
            rig.Now += 0.02f;
            Assert.IsTrue(l.DrawBlinkingHighlight(r, null));
        }
    }
}
