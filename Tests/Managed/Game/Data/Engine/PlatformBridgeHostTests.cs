using System.Collections;
using VornaEngine;
using VornaTest;

// A bridge that counts its initialisations.
public class CountingBridge : PlatformBridge
{
    public int initialized;

    public override void Initialize()
    {
        initialized++;
    }
}

[TestFixture]
public class PlatformBridgeHostTests
{
    [Test]
    public IEnumerator ASecondHostRemovesItselfAndTheFirstBridgeStays()
    {
        PlatformBridgeHost host = PlatformBridgeHost.GetInstance();
        try
        {
            Assert.IsTrue(host == PlatformBridgeHost.GetInstance());
            Assert.AreEqual(GameTexts.BridgeHostObjectName, host.gameObject.name);
            PlatformBridge bridge = host.GetBridge();
            Assert.IsTrue(bridge is SimulatedPlatformBridge, "the simulated bridge while the SDK bridge is off");
            Assert.IsTrue(bridge == host.GetBridge());
            GameObject second = new GameObject("Second Host", typeof(PlatformBridgeHost));
            yield return null;
            Assert.IsTrue(second == null);
            Assert.IsTrue(PlatformBridgeHost.GetInstance() == host);
            Assert.IsTrue(host.GetBridge() == bridge);
            Assert.AreEqual(1, host.GetComponents<PlatformBridge>().Length);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(host.gameObject);
        }
    }

    [Test]
    public void AnAddedBridgeIsInitialisedOnce()
    {
        GameObject holder = new GameObject("Holder");
        try
        {
            CountingBridge added = PlatformBridgeHost.GetOrAddComponent<CountingBridge>(holder);
            Assert.AreEqual(1, added.initialized);
            Assert.IsTrue(PlatformBridgeHost.GetOrAddComponent<CountingBridge>(holder) == added);
            Assert.AreEqual(1, added.initialized);
            Transform transform = PlatformBridgeHost.GetOrAddComponent<Transform>(holder);
            Assert.IsTrue(transform == holder.transform);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(holder);
        }
    }
}
