using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// The native service's block in the playing engine: its components attach, the binding answers as
// a service that is not there, and a manager of a later level gives way to the first one.
[TestFixture]
public class NativePluginTests
{
    [Test]
    public void TheBlocksComponentsAttachAndTheRestOnesDeriveFromTheKit()
    {
        GameObject host = new GameObject("Plugin Block");
        try
        {
            Type[] components =
            {
                typeof(NativePluginTestScreen), typeof(NativePluginLauncher), typeof(NativePluginLifecycle), typeof(NativePluginMarker),
                typeof(NativePluginBridge), typeof(NativePluginAnchor), typeof(NativePluginRestClient), typeof(NativePluginRestRequest)
            };
            foreach (Type type in components)
                Assert.IsNotNull(host.AddComponent(type), type.Name);
            Assert.IsTrue(host.GetComponent<NativePluginRestClient>() is P31RestKit.RestComponent);
            Assert.IsTrue(host.GetComponent<NativePluginRestRequest>() is P31RestKit.RestRequestComponent);
            host.GetComponent<NativePluginLauncher>().Launch();
            host.GetComponent<NativePluginLifecycle>().Begin();
            host.GetComponent<NativePluginTestScreen>().Show();
            Assert.IsNotNull(new NativePluginRequest());
            Assert.IsNotNull(new NativePluginReply());
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(host);
        }
    }

    [Test]
    public void TheBindingAnswersAsAnAbsentService()
    {
        Assert.IsFalse(NativePluginBinding.IsAvailable());
        Assert.IsTrue(NativePluginBinding.IsSupported());
        Assert.AreEqual(0L, NativePluginBinding.GetPlayerValue());
        Assert.AreEqual("", NativePluginBinding.GetPlayerName());
        Assert.AreEqual("", NativePluginBinding.GetServiceVersion());
        using (LogCapture logs = new LogCapture(LogType.Log))
        {
            NativePluginBinding.Start();
            NativePluginBinding.ShowOffers("x", true);
            NativePluginBinding.LogEvent(DateTime.Now, DateTime.Now, 1);
            NativePluginBinding binding = new NativePluginBinding();
            binding.Open();
            binding.Flush();
            Assert.AreEqual(0, logs.Messages.Count);
        }
        GameObject managerObject = new GameObject("Manager", typeof(NativeEventManager));
        try
        {
            Assert.AreEqual(managerObject.GetComponent<NativeEventManager>().GetSettings().Key, NativePluginTestScreen.GetSettingsText());
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(managerObject);
        }
    }

    // VORNA_LATER_LEVEL_RUN=1: the level replaces the scene, so it runs on its own.
    [Test]
    public IEnumerator AManagerOfALaterLevelDestroysItselfAndTheFirstKeepsItsSubscribers()
    {
        if (Environment.GetEnvironmentVariable("VORNA_LATER_LEVEL_RUN") != "1")
            yield break;
        GameObject first = new GameObject("Manager", typeof(NativeEventManager));
        NativeEventManager manager = first.GetComponent<NativeEventManager>();
        string received = null;
        Action<string> handler = text => received = text;
        NativeEventManager.Event5 += handler;
        try
        {
            GameObject runner = GameObject.Find("Test Runner");
            VornaEngine.Object.DontDestroyOnLoad(runner);
            Application.LoadLevel(1);
            for (int frames = 0; GameObject.Find("Later Level Marker") == null; frames++)
            {
                Assert.IsTrue(frames < 100, "the later level did not load");
                yield return null;
            }
            yield return null;
            Assert.IsNull(GameObject.Find("Later Manager"), "the later level's manager destroyed itself");
            Assert.IsTrue(first != null, "the first manager survived the level load");
            Assert.IsTrue(NativeEventManager.instance == manager);
            GameObject.Find("NativeEventManager").SendMessage("Receive5", "after the load");
            Assert.AreEqual("after the load", received);
        }
        finally
        {
            NativeEventManager.Event5 -= handler;
        }
        VornaEngine.Object.Destroy(first);
        yield return null;
        Assert.IsTrue(NativeEventManager.instance == null);
    }
}
