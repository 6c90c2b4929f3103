using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The connection watcher against a live mediator whose connection states and error notices are
// raised as the connection would raise them.
[TestFixture]
public class GUIConnectionStateHandlerTests
{
    sealed class Rig : IDisposable
    {
        public readonly GUIManagerRig Gui;
        public readonly ScreenTextTable Texts = new ScreenTextTable();
        public readonly GUIPopupQueue Queue;
        public readonly GUIWaitStateHandler Wait;
        public readonly GUIConnectionStateHandler Watcher;
        public readonly GameMediator Mediator;
        public readonly List<string> Loads = new List<string>();
        public readonly GUIPanel Dialog = GUIManagerRig.Panel(GUIPopupQueue.DialogGroupName, 0, 0, 960, 640);
        readonly bool savedServer = GameAssets.UseServer;
        readonly int savedChannel = GameAssets.ChannelIndex;

        public Rig(bool useServer, bool withIndicator = true)
        {
            GameAssets.UseServer = useServer;
            Gui = new GUIManagerRig(new GUIPanel[0], null, new[]
            {
                new GUIOverlay { name = GUIWaitStateHandler.OverlayName }, new GUIOverlay { name = GUIPopupQueue.OverlayName },
                new GUIOverlay { name = "Other" }
            });
            Mediator = new GameObject("Mediator").AddComponent<GameMediator>();
            Queue = Gui.Holder.AddComponent<GUIPopupQueue>();
            if (withIndicator)
                Wait = Gui.Holder.AddComponent<GUIWaitStateHandler>();
            Watcher = GUIStateHandler.GetOrAddHandler<GUIConnectionStateHandler>(Gui.Holder);
            SceneRoute.LoadLevelHook = scene => Loads.Add(scene);
        }

        public void State(int state)
        {
            MediatorNotices.State(Mediator, state);
        }

        public void ServerError(bool ok, string code)
        {
            MediatorNotices.ServerError(Mediator, ok, code);
        }

        public string Head()
        {
            PopupRequest head = Queue.GetHead();
            return head == null ? "none" : head.tag + " " + head.text + " " + head.firstButton + " " + head.secondButton
                                           + " " + (head.listener == (IPopupListener)Watcher);
        }

        public void Press(string button)
        {
            Queue.OnWidgetClicked(Dialog, 0, GUIManagerRig.Widget(button, GUIWidgetKind.Custom, 0, 0, 10, 10));
        }

        public bool Indicator { get { return Wait != null ? Wait.visible : Gui.Manager.overlays[0].active; } }

        public void Dispose()
        {
            SceneRoute.LoadLevelHook = null;
            GameAssets.UseServer = savedServer;
            GameAssets.ChannelIndex = savedChannel;
            VornaEngine.Object.DestroyImmediate(Mediator.gameObject);
            Gui.Dispose();
            Texts.Dispose();
        }
    }

    // The indicator follows the flag one frame late, never while a pop-up waits or an overlay is
    // up; the manager's own wait overlay stands in without the indicator component.
    [Test]
    public IEnumerator TheWaitIndicatorFollowsTheRequestInFlight()
    {
        foreach (bool withIndicator in new[] { true, false })
        {
            using (Rig rig = new Rig(false, withIndicator))
            {
                yield return null;
                rig.Mediator.requestInFlight = true;
                yield return null;
                Assert.IsTrue(rig.Indicator && rig.Watcher.waitShown && rig.Gui.Manager.modal, "shown " + withIndicator);
                rig.Mediator.requestInFlight = false;
                yield return null;
                Assert.IsFalse(rig.Indicator || rig.Watcher.waitShown || rig.Gui.Manager.modal, "hidden " + withIndicator);

                rig.Gui.Manager.ShowOverlay("Other");
                rig.Mediator.requestInFlight = true;
                yield return null;
                Assert.IsFalse(rig.Indicator || rig.Watcher.waitShown, "an overlay is up");
                rig.Gui.Manager.ShowOverlay("");

                rig.Queue.Push(GUIPopup.NewRequest(null, "pending", "x", 1, 1, 0, 1f, -1));
                yield return null;
                Assert.IsFalse(rig.Watcher.waitShown, "a pop-up is pending");
                rig.Queue.RemoveByTag(null);
                yield return null;
                Assert.IsTrue(rig.Watcher.waitShown);
                rig.Queue.Push(GUIPopup.NewRequest(null, "pending", "x", 1, 1, 0, 1f, -1));
                rig.Mediator.requestInFlight = false;
                yield return null;
                Assert.IsTrue(rig.Watcher.waitShown, "not hidden while a pop-up is pending");
                rig.Mediator.requestInFlight = false;
            }
        }
    }

    [Test]
    public IEnumerator ConnectionStatesGiveTheirPopups()
    {
        using (Rig rig = new Rig(true))
        using (LogCapture log = new LogCapture(LogType.Log))
        {
            rig.State(1);
            Assert.AreEqual("none", rig.Head(), "a busy refusal is retried by the mediator");
            rig.State(3);
            Assert.AreEqual("none", rig.Head());
            rig.State(9);
            Assert.AreEqual("none", rig.Head());
            Assert.IsTrue(log.Messages.Contains(GUIConnectionStateHandler.UnknownStateLog + "9"));

            rig.State(2);
            Assert.IsTrue(rig.Mediator.holdAfterFailure);
            Assert.AreEqual(GUIConnectionStateHandler.TagRetry + " 16.6 1 2 True", rig.Head());
            rig.Press(GUIPopupQueue.LeftButtonName);
            Assert.IsFalse(rig.Mediator.holdAfterFailure, "retry sends the held request again");
            Assert.AreEqual(0, rig.Loads.Count);
            Assert.AreEqual("none", rig.Head());

            rig.Mediator.EnqueueRequest(new RecordingCommand("held", new List<string>()));
            rig.Mediator.requestInFlight = true;
            rig.State(2);
            rig.Press(GUIPopupQueue.RightButtonName);
            Assert.AreEqual("Home", string.Join(" ", rig.Loads.ToArray()));
            Assert.IsFalse(rig.Mediator.holdAfterFailure);
            Assert.AreEqual(0, rig.Mediator.requestQueue.Count, "giving up clears the queue");

            rig.State(0);
            Assert.AreEqual(GUIConnectionStateHandler.TagRestart + " 16.5 1 0 True", rig.Head());
            rig.Press(GUIPopupQueue.SingleButtonName);
            Assert.AreEqual("Home Home", string.Join(" ", rig.Loads.ToArray()));
            Assert.AreEqual("none", rig.Head());
            yield return null;
        }
    }

    // The local game server stopped and started again while the session runs: the request that met
    // the closed port waits behind the retry dialog and reaches the restarted server once.
    [Test]
    public IEnumerator AServerRestartShowsTheRetryDialogAndThePlayerGoesOnAfterIt()
    {
        using (ConnectionRecorder recorder = new ConnectionRecorder())
        using (Rig rig = new Rig(true))
        {
            List<string> runs = new List<string>();
            SaveFormationCommand first = new SaveFormationCommand();
            first.numbers[0] = 1;
            rig.Mediator.EnqueueRequest(new RecordingCommand("before", runs, first));
            for (int frames = 0; rig.Mediator.requestQueue.Count > 0; frames++)
            {
                if (frames > 1200)
                    throw new TimeoutException("the first request did not run");
                yield return null;
            }
            GameServerPeer.Stop();
            try
            {
                SaveFormationCommand second = new SaveFormationCommand();
                second.numbers[0] = 2;
                rig.Mediator.EnqueueRequest(new RecordingCommand("during", runs, second));
                for (int frames = 0; !rig.Mediator.holdAfterFailure; frames++)
                {
                    if (frames > 1200)
                        throw new TimeoutException("no transfer error while the server is down");
                    yield return null;
                }
                Assert.AreEqual(GUIConnectionStateHandler.TagRetry + " 16.6 1 2 True", rig.Head());
            }
            finally
            {
                GameServerPeer.Restart();
            }
            rig.Press(GUIPopupQueue.LeftButtonName);
            for (int frames = 0; rig.Mediator.requestQueue.Count > 0; frames++)
            {
                if (frames > 1200)
                    throw new TimeoutException("the held request did not run after the retry");
                yield return null;
            }
            Assert.AreEqual("before during during", string.Join(" ", runs.ConvertAll(r => r.Split('@')[0]).ToArray()));
            Assert.AreEqual("none", rig.Head(), "no further dialog");
            Assert.AreEqual(0, rig.Loads.Count, "the player stays where they were");
            List<GameServerPeer.Received> log = GameServerPeer.Log();
            Assert.AreEqual(1, log.Count, "the restarted server took the held request once");
            Assert.AreEqual("", log[0].Problems);
            Assert.AreEqual("2", log[0].Value(ServerTexts.F17), "the held request itself");
        }
    }

    // A table of codes; the update code offers the page only on a channel that has one, and its
    // pop-up stays queued after the page was opened.
    [Test]
    public IEnumerator ServerErrorsReplaceThePlainMessageAndOfferTheUpdatePage()
    {
        using (Rig rig = new Rig(true))
        {
            string[,] cases =
            {
                { ServerErrorCodes.CodeA, "16.60" }, { ServerErrorCodes.CodeB, "16.5" }, { ServerErrorCodes.CodeC, "16.56" },
                { ServerErrorCodes.CodeD, "16.57" }, { "E_OTHER", "16.3" }, { null, "16.3" }
            };
            for (int i = 0; i < cases.GetLength(0); ++i)
            {
                rig.Queue.Push(GUIPopup.NewRequest(null, ServerErrorCodes.TagMessage, "plain", 1, 1, 0, 1f, -1));
                rig.ServerError(false, cases[i, 0]);
                Assert.AreEqual(GUIConnectionStateHandler.TagServerError + " " + cases[i, 1] + " 1 0 True", rig.Head(), cases[i, 0]);
                Assert.AreEqual(1, rig.Queue.queue.Count, "the plain message gave way");
                rig.Queue.RemoveByTag(null);
            }
            rig.ServerError(true, ServerErrorCodes.CodeA);
            Assert.AreEqual("none", rig.Head(), "a good notice");

            GameAssets.ChannelIndex = 1;
            rig.ServerError(false, ServerErrorCodes.CodeUpdate);
            Assert.AreEqual(GUIConnectionStateHandler.TagServerError + " 16.4 1 0 True", rig.Head());
            rig.Press(GUIPopupQueue.SingleButtonName);
            Assert.AreEqual("Home", string.Join(" ", rig.Loads.ToArray()));
            GameAssets.ChannelIndex = 14;
            Assert.IsNull(GUIConnectionStateHandler.UpdatePageUrl(), "a channel outside the table has no page");
            GameAssets.ChannelIndex = -1;
            Assert.IsNull(GUIConnectionStateHandler.UpdatePageUrl());

            GameAssets.ChannelIndex = 0;
            rig.ServerError(false, ServerErrorCodes.CodeUpdate);
            Assert.AreEqual(GUIConnectionStateHandler.TagUpdate + " 16.4 1 0 True", rig.Head());
            rig.Mediator.EnqueueRequest(new RecordingCommand("held", new List<string>()));
            rig.Press(GUIPopupQueue.SingleButtonName);
            Assert.AreEqual("Home Home", string.Join(" ", rig.Loads.ToArray()));
            Assert.AreEqual(0, rig.Mediator.requestQueue.Count);
            Assert.AreEqual(GUIConnectionStateHandler.TagUpdate + " 16.4 1 0 True", rig.Head(), "the update pop-up stays");
            yield return null;
        }
    }

    // Offline nothing is subscribed; a destroyed watcher leaves no handler behind.
    [Test]
    public IEnumerator OnlyServerModeSubscribesAndDestructionUnsubscribes()
    {
        using (Rig rig = new Rig(false))
        {
            rig.State(0);
            rig.ServerError(false, ServerErrorCodes.CodeA);
            Assert.AreEqual("none", rig.Head());
        }
        using (Rig rig = new Rig(true))
        {
            VornaEngine.Object.DestroyImmediate(rig.Watcher);
            rig.State(0);
            rig.ServerError(false, ServerErrorCodes.CodeA);
            Assert.AreEqual("none", rig.Head());
            yield return null;
        }
    }
}
