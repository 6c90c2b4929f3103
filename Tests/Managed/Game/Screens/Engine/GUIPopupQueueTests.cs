using System;
using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUIPopupQueueTests
{
    // A GUI with the queue's three overlay panels, the queue behind a forwarding root.
    sealed class QueueRig : IDisposable
    {
        public readonly GUIManagerRig Gui;
        public readonly GUIPopupQueue Queue;
        public readonly GUIWidget Single, Left, Right, Textures;

        public QueueRig()
        {
            Textures = GUIManagerRig.Widget(GUIPopupQueue.ButtonTexturesWidgetName, GUIWidgetKind.Custom, 0, 0, 1, 1, 6);
            // Without pictures of their own the buttons keep their size.
            Single = GUIManagerRig.Widget(GUIPopupQueue.SingleButtonName, GUIWidgetKind.Custom, 400, 400, 100, 50, 0);
            Left = GUIManagerRig.Widget(GUIPopupQueue.LeftButtonName, GUIWidgetKind.Custom, 250, 400, 100, 50, 0);
            Right = GUIManagerRig.Widget(GUIPopupQueue.RightButtonName, GUIWidgetKind.Custom, 550, 400, 100, 50, 0);
            GUIPanel dialog = GUIManagerRig.Panel(GUIPopupQueue.DialogGroupName, 0, 0, 960, 640,
                GUIManagerRig.Widget(GUIPopupQueue.FrameWidgetName, GUIWidgetKind.Custom, 200, 150, 560, 340),
                GUIManagerRig.Widget(GUIBackdrop.TextWidgetName, GUIWidgetKind.Custom, 220, 170, 520, 200), Textures, Single, Left, Right);
            GUIPanel backdrop = GUIManagerRig.Panel(GUIPopupQueue.BackdropGroupName, 0, 0, 960, 640,
                GUIManagerRig.Widget(GUIBackdrop.WidgetName, GUIWidgetKind.Custom, 0, 0, 960, 640, 1));
            GUIPanel picture = GUIManagerRig.Panel(GUIPopupQueue.PictureGroupName, 0, 0, 960, 640,
                GUIManagerRig.Widget(GUIPopupQueue.PictureWidgetName, GUIWidgetKind.Custom, 380, 0, 200, 100, 1));
            GUIOverlay overlay = new GUIOverlay { name = GUIPopupQueue.OverlayName };
            Gui = new GUIManagerRig(new GUIPanel[0], null, new[] { overlay });
            overlay.content = Gui.Set(backdrop, dialog, picture);
            Queue = Gui.Holder.AddComponent<GUIPopupQueue>();
            ForwardingRoot root = Gui.Holder.AddComponent<ForwardingRoot>();
            root.overlays = new GUIStateHandler[] { Queue };
            Gui.Manager.rootHandler = root;
        }

        public PopupRequest Push(IPopupListener listener, string tag, int flags, int first, int second, float timeout = 1.0f)
        {
            PopupRequest r = GUIPopup.NewRequest(listener, tag, "text " + tag, flags, first, second, timeout, -1);
            Queue.Push(r);
            return r;
        }

        public string Tags()
        {
            string[] tags = new string[Queue.queue.Count];
            for (int i = 0; i < tags.Length; ++i)
                tags[i] = Queue.queue[i].tag;
            return string.Join(" ", tags);
        }

        public void Dispose()
        {
            Gui.Dispose();
        }
    }

    [Test]
    public void ARequestKeepsItsTimeoutOnlyWithTheTimeoutFlag()
    {
        ButtonRecorder listener = new ButtonRecorder();
        PopupRequest toast = GUIPopup.NewRequest(listener, "t", "x", 0x42, 0, 0, 1.5f, 0);
        PopupRequest notice = GUIPopup.NewRequest(null, "n", null, 0x01, 1, 0, 1.5f, -1);
        Assert.AreEqual("t x 66 0 0 1.5 0", toast.tag + " " + toast.text + " " + toast.flags + " " + toast.firstButton + " " + toast.secondButton
                                            + " " + toast.timeout.ToString(System.Globalization.CultureInfo.InvariantCulture) + " " + toast.picture);
        Assert.IsTrue(toast.listener == listener);
        Assert.AreEqual(-1f, notice.timeout);
    }

    // In push order; a pre-emptible head lets a newer request in front and comes back after it.
    [Test]
    public void RequestsShowInPushOrderUnlessTheHeadMayBePreempted()
    {
        using (QueueRig rig = new QueueRig())
        {
            rig.Push(null, "A", 0x01, 1, 0);
            rig.Push(null, "B", 0x01, 1, 0);
            Assert.AreEqual("A B", rig.Tags());
            Assert.IsTrue(rig.Gui.Manager.modal && rig.Gui.Manager.overlays[0].active);
            Assert.IsFalse(rig.Queue.IsIdle());
            rig.Queue.RemoveByTag(null);
            rig.Queue.RemoveByTag(null);
            Assert.IsFalse(rig.Queue.HasPending() || rig.Gui.Manager.modal);
            Assert.IsTrue(rig.Queue.IsIdle());
            rig.Push(null, "wait", 0x41, 0, 0);
            Assert.IsTrue(rig.Queue.IsIdle(), "a pre-emptible head");
            rig.Push(null, "C", 0x01, 1, 0);
            rig.Push(null, "D", 0x01, 1, 0);
            Assert.AreEqual("C wait D", rig.Tags());
            rig.Queue.RemoveByTag(null);
            Assert.AreEqual("wait D", rig.Tags());
        }
    }

    // A 1.0 s toast counted down in quarter seconds lands on exactly 0 and closes; a push behind a
    // timed request restarts its countdown; a request with a button never closes by itself.
    [Test]
    public void AToastClosesWhenItsCountdownRunsOut()
    {
        using (QueueRig rig = new QueueRig())
        {
            rig.Push(null, "toast", 0x42, 0, 0);
            for (int i = 0; i < 3; ++i)
                rig.Queue.Tick(0.25f);
            Assert.AreEqual("toast", rig.Tags());
            rig.Queue.Tick(0.25f);
            Assert.IsFalse(rig.Queue.HasPending());
            rig.Push(null, "timed", 0x02, 0, 0);
            rig.Queue.Tick(0.75f);
            rig.Push(null, "next", 0x01, 1, 0);
            rig.Queue.Tick(0.75f);
            Assert.AreEqual("timed next", rig.Tags(), "the countdown started again");
            rig.Queue.Tick(0.25f);
            Assert.AreEqual("next", rig.Tags());
            Assert.AreEqual(-1f, rig.Queue.countdown, "a head with a button does not count");
            rig.Queue.RemoveByTag(null);
            rig.Push(null, "button", 0x43, 1, 0);
            for (int i = 0; i < 40; ++i)
                rig.Queue.Tick(0.25f);
            Assert.AreEqual("button", rig.Tags());
        }
    }

    // The countdown runs on the real clock, so a toast also closes while the game is paused.
    [Test]
    public IEnumerator AToastClosesWhileTheGameIsPaused()
    {
        using (QueueRig rig = new QueueRig())
        {
            float scale = Time.timeScale;
            Time.timeScale = 0f;
            try
            {
                yield return null;
                float start = Time.realtimeSinceStartup;
                rig.Push(null, "toast", 0x42, 0, 0);
                while (rig.Queue.HasPending() && Time.realtimeSinceStartup - start < 5f)
                    yield return null;
                float took = Time.realtimeSinceStartup - start;
                Assert.IsFalse(rig.Queue.HasPending(), "closed");
                Assert.IsTrue(took >= 0.95f && took < 2.5f, "closed after " + took + " s");
                Assert.IsFalse(rig.Gui.Manager.modal);
            }
            finally
            {
                Time.timeScale = scale;
            }
        }
    }

    [Test]
    public void DismissingATagRemovesOnlyItsFirstRequest()
    {
        using (QueueRig rig = new QueueRig())
        {
            rig.Push(null, "A", 0x42, 0, 0);
            rig.Push(null, "t", 0x01, 1, 0);
            rig.Push(null, "B", 0x01, 1, 0);
            rig.Push(null, "t", 0x01, 1, 0);
            rig.Queue.RemoveByTag("t");
            Assert.AreEqual("A B t", rig.Tags());
            rig.Queue.RemoveByTag("none");
            Assert.AreEqual("A B t", rig.Tags());
            Assert.AreEqual(1f, rig.Queue.countdown, "showing the head again restarts it");
            rig.Queue.RemoveByTag("A");
            Assert.AreEqual("B t", rig.Tags());
            Assert.AreEqual(-1f, rig.Queue.countdown);
        }
    }

    // Clicks through real GUI passes: the single button only for one-button requests, left and
    // right only for two; the listener hears the button's kind and may keep the dialog.
    [Test]
    public IEnumerator TheButtonsAnswerWithTheirKinds()
    {
        using (QueueRig rig = new QueueRig())
        {
            foreach (object step in rig.Gui.Run())
                yield return step;
            ButtonRecorder listener = new ButtonRecorder();
            listener.answer = false;
            rig.Push(listener, "ask", 0x01, 3, 2);
            rig.Gui.Driver.Click(450, 425);
            rig.Gui.Driver.Click(600, 425);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.AreEqual("ask 2", string.Join("|", listener.Presses.ToArray()), "no single button; the right one kept");
            Assert.AreEqual("ask", rig.Tags());
            Assert.IsTrue(rig.Queue.buttonTextures[0] == rig.Textures.textures[4] && rig.Queue.buttonTextures[3] == rig.Textures.textures[3],
                          "kind 3 takes textures 4 and 5, kind 2 textures 2 and 3");
            listener.answer = true;
            rig.Gui.Driver.Click(300, 425);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.AreEqual("ask 2|ask 3", string.Join("|", listener.Presses.ToArray()));
            Assert.IsFalse(rig.Queue.HasPending());
            rig.Push(null, "notice", 0x01, 1, 0);
            rig.Gui.Driver.Click(300, 425);
            rig.Gui.Driver.Click(450, 425);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.IsFalse(rig.Queue.HasPending(), "without a listener any button closes");
        }
    }

    // The picture slides from -400 to 100 in half a second and rests there; the slide counts on the
    // real clock from the last time its request was shown.
    [Test]
    public IEnumerator APictureSlidesInForTwoSeconds()
    {
        using (QueueRig rig = new QueueRig())
        {
            float[] at = { 0f, 0.5f, 1.0f, 2.0f };
            float[] y = { -400f, 100f, 100f, 100f };
            for (int i = 0; i < at.Length; ++i)
                Assert.IsTrue(System.Math.Abs(rig.Queue.slideCurve.Evaluate(at[i]) - y[i]) < 0.01f, "at " + at[i] + " s");
            Assert.IsTrue(rig.Queue.slideCurve.Evaluate(0.25f) > -400f && rig.Queue.slideCurve.Evaluate(0.25f) < 100f);
            yield return null;
            float before = Time.realtimeSinceStartup;
            rig.Queue.Push(GUIPopup.NewRequest(null, "p", "x", 0x01, 1, 0, 1f, 0));
            Assert.IsTrue(rig.Queue.pictureStart >= before, "the slide starts when its request is shown");
            float started = rig.Queue.pictureStart;
            yield return null;
            rig.Queue.Push(GUIPopup.NewRequest(null, "q", "x", 0x01, 1, 0, 1f, -1));
            Assert.AreEqual("p q", rig.Tags());
            Assert.IsTrue(rig.Queue.pictureStart > started, "a push shows the head again and restarts its slide");
        }
    }

    [Test]
    public void TheQuitQuestionIsAskedThroughTheQueue()
    {
        using (QueueRig rig = new QueueRig())
        using (ScreenTextTable texts = new ScreenTextTable())
        {
            IPopupPrompt before = QuitConfirmation.PopupQueue;
            QuitConfirmation.PopupQueue = rig.Queue;
            try
            {
                QuitConfirmation.GetInstance().Show();
                PopupRequest head = rig.Queue.GetHead();
                Assert.AreEqual(GameTexts.QuitPopupTag + " 16.50 1 2 -1", head.tag + " " + head.text + " " + head.firstButton + " " + head.secondButton
                                                                        + " " + head.timeout);
                Assert.IsTrue(ReferenceEquals(head.listener, QuitConfirmation.GetInstance()));
            }
            finally
            {
                QuitConfirmation.PopupQueue = before;
            }
        }
    }
}
