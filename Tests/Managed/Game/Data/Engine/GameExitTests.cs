using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// Counts its quit calls; prints them when asked to.
class CountingListener : IQuitListener
{
    readonly string name;
    readonly List<string> calls;
    public int count;

    public CountingListener(string name, List<string> calls)
    {
        this.name = name;
        this.calls = calls;
    }

    public void OnQuit()
    {
        count++;
        if (calls != null)
            calls.Add(name);
        if (Environment.GetEnvironmentVariable("VORNA_QUIT_RUN") == "1")
            Console.WriteLine("quit listener " + name + " call " + count);
    }
}

class RecordingPrompt : IPopupPrompt
{
    public readonly List<object[]> pushed = new List<object[]>();

    public void Push(object listener, string tag, string text, int flags, int firstButton, int secondButton, float timeout, int picture)
    {
        pushed.Add(new object[] { listener, tag, text, flags, firstButton, secondButton, timeout, picture });
    }
}

[TestFixture]
public class GameExitTests
{
    [Test]
    public IEnumerator ListenersRegisterOnceAndOnlyWithALiveService()
    {
        CountingListener early = new CountingListener("early", null);
        GameExit.Register(early);
        GameExit.Unregister(early);
        GameExit.Quit();
        Assert.AreEqual(0, early.count, "without a live service nothing is told");
        Assert.IsNull(GameExit.GetInstance());

        GameObject service = new GameObject("Exit", typeof(GameExit));
        GameObject copy = new GameObject("Exit Copy", typeof(GameExit));
        try
        {
            Assert.IsTrue(GameExit.GetInstance() == service.GetComponent<GameExit>());
            yield return null;
            Assert.IsTrue(copy == null, "a second service removes itself");
            CountingListener listener = new CountingListener("one", null);
            GameExit.Register(listener);
            GameExit.Register(listener);
            GameExit.Register(null);
            GameExit.Unregister(new CountingListener("stranger", null));
            GameExit.Unregister(null);
            GameExit.Unregister(listener);
            GameExit.Unregister(listener);
            Assert.AreEqual(0, listener.count);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(service);
        }
        Assert.IsNull(GameExit.GetInstance());
    }

    [Test]
    public IEnumerator TheQuitQuestionGoesToThePopupQueue()
    {
        GameObject service = new GameObject("Exit", typeof(GameExit));
        RecordingPrompt prompt = new RecordingPrompt();
        QuitConfirmation confirmation = QuitConfirmation.GetInstance();
        try
        {
            Assert.IsTrue(confirmation == QuitConfirmation.GetInstance());
            Assert.AreEqual(GameTexts.QuitConfirmationObjectName, confirmation.gameObject.name);
            yield return null;
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                QuitConfirmation.PopupQueue = null;
                confirmation.Show();
                Assert.AreEqual(1, errors.Messages.Count);
            }
            QuitConfirmation.PopupQueue = prompt;
            confirmation.Show();
            Assert.AreEqual(1, prompt.pushed.Count);
            object[] request = prompt.pushed[0];
            Assert.IsTrue(ReferenceEquals(confirmation, request[0]));
            Assert.AreEqual(new object[] { GameTexts.QuitPopupTag, GameRoot.GetText(16, 50), 1, 1, 2, 1.0f, -1 },
                            new[] { request[1], request[2], request[3], request[4], request[5], request[6], request[7] });

            // Any other answer only closes the popup.
            CountingListener listener = new CountingListener("watch", null);
            GameExit.Register(listener);
            Assert.IsTrue(confirmation.OnPopupButton(GameTexts.QuitPopupTag, 2));
            Assert.IsTrue(confirmation.OnPopupButton(GameTexts.QuitPopupTag, 0));
            Assert.IsTrue(confirmation.OnPopupButton("Other", 1));
            Assert.IsTrue(confirmation.OnPopupButton(null, 1));
            Assert.AreEqual(0, listener.count);
            GameExit.Unregister(listener);
        }
        finally
        {
            QuitConfirmation.PopupQueue = null;
            VornaEngine.Object.DestroyImmediate(confirmation.gameObject);
            VornaEngine.Object.DestroyImmediate(service);
        }
    }

    // Ends the player: listeners first, in registration order, each once.
    [Test]
    public IEnumerator ButtonOneOfTheQuitQuestionQuits()
    {
        if (Environment.GetEnvironmentVariable("VORNA_QUIT_RUN") != "1")
            yield break;
        new GameObject("Exit", typeof(GameExit));
        QuitConfirmation confirmation = QuitConfirmation.GetInstance();
        yield return null;
        List<string> calls = new List<string>();
        CountingListener first = new CountingListener("1", calls);
        CountingListener second = new CountingListener("2", calls);
        GameExit.Register(first);
        GameExit.Register(second);
        GameExit.Register(first);
        Assert.IsTrue(confirmation.OnPopupButton(GameTexts.QuitPopupTag, 1));
        Assert.AreEqual(new[] { "1", "2" }, calls.ToArray());
        GameExit.Quit();
        Assert.AreEqual(new[] { "1", "2" }, calls.ToArray(), "the list was cleared");
        for (int frames = 0; frames < 100; frames++)
            yield return null;
        Assert.Fail("the player did not quit");
    }
}
