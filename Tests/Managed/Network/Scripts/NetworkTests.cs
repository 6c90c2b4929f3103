using System;
using System.Collections;
using System.IO;
using VornaEngine;
using VornaTest;

// The level's ship: its view observes its transform; the server hears the client's hits.
public class Ship : MonoBehaviour
{
    public GameObject crate;
    public static int hits;
    public static int lastHit;
    public static int lastSender = -1;
    public static double lastTimestamp;

    [RPC]
    void Hit(int n, NetworkMessageInfo info)
    {
        hits++;
        lastHit = n;
        lastSender = int.Parse(info.sender.ToString());
        lastTimestamp = info.timestamp;
    }
}

// The prefab the server instantiates over the network; every copy tells who made it.
public class Crate : MonoBehaviour
{
    public static int instantiations;
    public static int lastSender = -1;

    void OnNetworkInstantiate(NetworkMessageInfo info)
    {
        instantiations++;
        lastSender = int.Parse(info.sender.ToString());
    }
}

static class Files
{
    public static string Port(int session)
    {
        return Environment.GetEnvironmentVariable("VORNA_NETWORK_PORT_FILE") + (session == 0 ? "" : "." + session);
    }

    public static void Write(string file, string text)
    {
        File.WriteAllText(file + ".tmp", text);
        File.Move(file + ".tmp", file);
    }
}

// Two players on 127.0.0.1: the server case runs in one, the client case in the other; the
// server writes its port to the file VORNA_NETWORK_PORT_FILE names.
[TestFixture]
public class NetworkServerTests
{
    const float Patience = 20.0f;

    [Test]
    public IEnumerator ServesOneClientThatMovesWithItsShipAndCallsIt()
    {
        Assert.AreEqual(NetworkConnectionError.NoError, Network.InitializeServer(4, 0, false));
        Files.Write(Files.Port(0), Network.player.port.ToString());
        NetworkView ship = GameObject.Find("Ship").networkView;
        Assert.IsTrue(ship.isMine, "the server owns the scene's view");

        float end = Time.realtimeSinceStartup + Patience;
        while (Network.connections.Length == 0 && Time.realtimeSinceStartup < end)
            yield return null;
        Assert.AreEqual(1, Network.connections.Length);
        int frame = 0;
        while (Ship.hits == 0 && Time.realtimeSinceStartup < end)
        {
            ship.transform.localPosition = new Vector3(1 + frame++ * 0.01f, 2, 3);
            yield return null;
        }
        Assert.AreEqual(1, Ship.hits);
        Assert.AreEqual(7, Ship.lastHit);
        Assert.AreEqual(1, Ship.lastSender);
        Assert.IsTrue(Math.Abs(Ship.lastTimestamp - Network.time) < 0.5, "the call's time stamp is in the server's clock");
        while (Network.connections.Length > 0 && Time.realtimeSinceStartup < end)
            yield return null;
        Assert.AreEqual(0, Network.connections.Length);
        Network.Disconnect();
    }

    [Test]
    public IEnumerator InstantiatesForLaterPlayersUntilItsCallsAreRemoved()
    {
        Assert.AreEqual(NetworkConnectionError.NoError, Network.InitializeServer(4, 0, false));
        GameObject prefab = ((Ship)GameObject.Find("Ship").GetComponent(typeof(Ship))).crate;
        Assert.IsNotNull(prefab);
        GameObject clone = (GameObject)Network.Instantiate(prefab, new Vector3(0, 5, 0), Quaternion.identity, 0);
        Assert.IsNotNull(clone);
        Assert.AreEqual(1, Crate.instantiations);
        Assert.AreEqual(0, Crate.lastSender);
        NetworkViewID first = clone.networkView.viewID;
        Assert.AreEqual("AllocatedID: 1", first.ToString());
        Assert.AreEqual("AllocatedID: 2", clone.transform.Find("Lid").networkView.viewID.ToString());
        Files.Write(Files.Port(1), Network.player.port.ToString());

        float end = Time.realtimeSinceStartup + Patience;
        for (int session = 0; session < 2; session++)
        {
            while (Network.connections.Length == 0 && Time.realtimeSinceStartup < end)
                yield return null;
            Assert.AreEqual(1, Network.connections.Length, "joined, session " + session);
            while (Network.connections.Length > 0 && Time.realtimeSinceStartup < end)
                yield return null;
            Assert.AreEqual(0, Network.connections.Length, "left, session " + session);
            if (session == 0)
            {
                Network.RemoveRPCs(first);
                Files.Write(Files.Port(1) + ".removed", "");
            }
        }
        Network.Disconnect();
    }
}

[TestFixture]
public class NetworkClientTests
{
    const float Patience = 20.0f;

    [Test]
    public IEnumerator JoinsSeesTheShipMoveAndCallsTheServer()
    {
        string file = Environment.GetEnvironmentVariable("VORNA_NETWORK_PORT_FILE");
        float end = Time.realtimeSinceStartup + Patience;
        while (!File.Exists(file) && Time.realtimeSinceStartup < end)
            yield return null;
        int port = int.Parse(File.ReadAllText(file));
        Assert.AreEqual(NetworkConnectionError.NoError, Network.Connect("127.0.0.1", port));
        while (!Network.isClient && Time.realtimeSinceStartup < end)
            yield return null;
        Assert.IsTrue(Network.isClient);
        Assert.AreEqual("1", Network.player.ToString());

        NetworkView ship = GameObject.Find("Ship").networkView;
        while (ship.transform.localPosition.x < 1 && Time.realtimeSinceStartup < end)
            yield return null;
        Assert.AreEqual(2.0f, ship.transform.localPosition.y);
        Assert.IsFalse(ship.isMine);
        ship.RPC("Hit", RPCMode.Server, 7);
        float linger = Time.realtimeSinceStartup + 1.0f;
        while (Time.realtimeSinceStartup < linger)
            yield return null;
        Network.Disconnect();
        Assert.IsFalse(Network.isClient);
    }

    [Test]
    public IEnumerator GetsTheBufferedInstantiateThenNothingOnceItIsRemoved()
    {
        float end = Time.realtimeSinceStartup + Patience;
        while (!File.Exists(Files.Port(1)) && Time.realtimeSinceStartup < end)
            yield return null;
        int port = int.Parse(File.ReadAllText(Files.Port(1)));
        Assert.AreEqual(NetworkConnectionError.NoError, Network.Connect("127.0.0.1", port));
        while (Crate.instantiations == 0 && Time.realtimeSinceStartup < end)
            yield return null;
        Assert.AreEqual(1, Crate.instantiations);
        Assert.AreEqual(0, Crate.lastSender);
        GameObject clone = GameObject.Find("Crate(Clone)");
        Assert.IsNotNull(clone);
        Assert.AreEqual("AllocatedID: 1", clone.networkView.viewID.ToString());
        Assert.AreEqual("AllocatedID: 2", clone.transform.Find("Lid").networkView.viewID.ToString());
        Assert.AreEqual(5.0f, clone.transform.position.y);
        Network.Disconnect();

        while (!File.Exists(Files.Port(1) + ".removed") && Time.realtimeSinceStartup < end)
            yield return null;
        Assert.AreEqual(NetworkConnectionError.NoError, Network.Connect("127.0.0.1", port));
        while (!Network.isClient && Time.realtimeSinceStartup < end)
            yield return null;
        Assert.IsTrue(Network.isClient);
        float linger = Time.realtimeSinceStartup + 1.0f;
        while (Time.realtimeSinceStartup < linger)
            yield return null;
        Assert.AreEqual(1, Crate.instantiations, "no instantiate after its calls were removed");
        Network.Disconnect();
    }
}
