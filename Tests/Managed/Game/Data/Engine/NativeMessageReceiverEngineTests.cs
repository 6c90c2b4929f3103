using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class NativeMessageReceiverEngineTests
{
    sealed class Handler : INativeMessageHandler
    {
        public readonly List<string> calls = new List<string>();
        public void OnTable(Dictionary<string, string> table) { calls.Add(table == null ? "table null" : "table " + table.Count); }
        public void OnText1(string text) { calls.Add("1 " + text); }
        public void OnText2(string text) { calls.Add("2 " + text); }
        public void OnText3(string text) { calls.Add("3 " + text); }
    }

    [Test]
    public IEnumerator TheReceiverIsFoundByNameAndHandsItsMessagesOn()
    {
        NativeMessageReceiver receiver = NativeMessageReceiver.GetInstance();
        try
        {
            Assert.IsTrue(NativeMessageReceiver.GetInstance() == receiver);
            GameObject found = GameObject.Find(NativeMessageReceiver.ObjectName);
            Assert.IsTrue(found == receiver.gameObject);
            found.SendMessage("OnTableMessage", "a=1&b=2");
            Handler handler = new Handler();
            receiver.SetHandler(handler);
            found.SendMessage("OnTableMessage", "a=1&b=2");
            receiver.OnTableMessage(null);
            found.SendMessage("OnTextMessage1", "x");
            found.SendMessage("OnTextMessage2", "y");
            found.SendMessage("OnTextMessage3", "z");
            Assert.AreEqual(new[] { "table 2", "table null", "1 x", "2 y", "3 z" }, handler.calls.ToArray());
            GameObject second = new GameObject("Second Receiver", typeof(NativeMessageReceiver));
            yield return null;
            Assert.IsTrue(second == null, "a second receiver removes itself");
            Assert.IsTrue(NativeMessageReceiver.GetInstance() == receiver);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(receiver.gameObject);
        }
    }
}
