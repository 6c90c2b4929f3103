using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class DiagnosticComponentTests
{
    [Test]
    public IEnumerator TheScreenshotComponentRemovesItselfOnWakeUp()
    {
        GameObject holder = new GameObject("Screenshots");
        try
        {
            holder.AddComponent<ScreenshotTaker>();
            yield return null;
            Assert.IsTrue(holder.GetComponent<ScreenshotTaker>() == null);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(holder);
        }
    }

    [Test]
    public IEnumerator TheSerializerCheckWritesAndReadsItsRecordBack()
    {
        GameObject holder = new GameObject("Serializer Check");
        LogCapture logs = new LogCapture(LogType.Log);
        try
        {
            holder.AddComponent<SerializerCheck>();
            yield return null;
            yield return null;
            Assert.AreEqual(2, logs.Messages.Count, string.Join(" | ", logs.Messages.ToArray()));
            Assert.IsTrue(logs.Messages[0].StartsWith("C:"), logs.Messages[0]);
            Assert.IsTrue(logs.Messages[0].Contains("s:6:\"sample\""), logs.Messages[0]);
            Assert.AreEqual("sample 101 True 1.5 2.25", logs.Messages[1]);
        }
        finally
        {
            logs.Dispose();
            VornaEngine.Object.DestroyImmediate(holder);
        }
    }
}
