using System;
using System.Collections;
using System.IO;
using VornaEngine;
using VornaTest;

// The level's ship: its view observes its transform; the server hears the client's hits.
public class Ship : MonoBehaviour
{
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
        string file = Environment.GetEnvironmentVariable("VORNA_NETWORK_PORT_FILE");
        File.WriteAllText(file + ".tmp", Network.player.port.ToString());
        File.Move(file + ".tmp", file);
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
}
