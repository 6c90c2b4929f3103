using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class NativeEventTests
{
    [Test]
    public IEnumerator MessagesByNameBecomeEventsOfTheOneManager()
    {
        GameObject first = new GameObject("Manager", typeof(NativeEventManager));
        NativeEventManager manager = first.GetComponent<NativeEventManager>();
        Assert.IsTrue(NativeEventManager.instance == manager);
        Assert.AreEqual("NativeEventManager", first.name);
        KeyValuePair<string, int> settings = manager.GetSettings();
        Assert.AreEqual(48, settings.Key.Length);

        List<string> received = new List<string>();
        Action<string> handler = received.Add;
        NativeEventManager.Event1 += handler;
        try
        {
            GameObject.Find("NativeEventManager").SendMessage("Receive1", "hello");
            // No one listens to the second event: the message is dropped.
            GameObject.Find("NativeEventManager").SendMessage("Receive2", "dropped");
            Assert.AreEqual(new[] { "hello" }, received.ToArray());

            GameObject second = new GameObject("Second", typeof(NativeEventManager));
            yield return null;
            Assert.IsTrue(second == null);
            Assert.IsTrue(NativeEventManager.instance == manager);
            first.SendMessage("Receive1", "again");
            Assert.AreEqual(new[] { "hello", "again" }, received.ToArray());
        }
        finally
        {
            NativeEventManager.Event1 -= handler;
        }
        VornaEngine.Object.Destroy(first);
        yield return null;
        Assert.IsTrue(NativeEventManager.instance == null);
    }

    [Test]
    public void TheListenerLogsWhileEnabled()
    {
        GameObject managerObject = new GameObject("Manager", typeof(NativeEventManager));
        NativeEventManager manager = managerObject.GetComponent<NativeEventManager>();
        GameObject listenerObject = new GameObject("Listener", typeof(NativeEventListener));
        try
        {
            using (LogCapture logs = new LogCapture(LogType.Log))
            {
                manager.Receive3("three");
                manager.Receive6("six");
                listenerObject.GetComponent<NativeEventListener>().enabled = false;
                manager.Receive3("unheard");
                Assert.AreEqual(new[] { "Native event 3: three", "Native event 6: six" }, logs.Messages.ToArray());
            }
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(listenerObject);
            VornaEngine.Object.DestroyImmediate(managerObject);
        }
        Assert.IsTrue(NativeEventManager.instance == null);
    }
}
