using VornaEngine;

namespace NetworkScripts
{
    // Drives the master-server, tester and ping calls through their script face.
    public static class NetworkServiceProbe
    {
        public static string MasterServerSettings()
        {
            MasterServer.ipAddress = "127.0.0.1:4000";
            string first = MasterServer.ipAddress + " " + MasterServer.port;
            MasterServer.port = 70000;
            MasterServer.updateRate = 3;
            MasterServer.dedicatedServer = true;
            return first + " " + MasterServer.port + " " + MasterServer.updateRate + " " + MasterServer.dedicatedServer + " " + MasterServer.PollHostList().Length;
        }

        public static string FirstHost()
        {
            HostData[] hosts = MasterServer.PollHostList();
            if (hosts.Length == 0)
                return "none";
            HostData h = hosts[0];
            return hosts.Length + "|" + h.useNat + "|" + h.gameType + "|" + h.gameName + "|" + h.connectedPlayers + "|" + h.playerLimit + "|"
                + string.Join(",", h.ip) + "|" + h.port + "|" + h.passwordProtected + "|" + h.comment + "|" + h.guid;
        }

        public static int ClearedHosts()
        {
            MasterServer.ClearHostList();
            return MasterServer.PollHostList().Length;
        }

        public static string TesterSettings()
        {
            Network.connectionTesterIP = "127.0.0.5";
            Network.connectionTesterPort = 70000;
            Network.natFacilitatorPort = 50100;
            Network.useNat = true;
            return Network.connectionTesterIP + " " + Network.connectionTesterPort + " " + Network.natFacilitatorIP + " " + Network.natFacilitatorPort + " " + Network.useNat;
        }

        public static int PublicTestWithoutServer()
        {
            return (int)Network.TestConnection();
        }

        // Connects to a listed host and tells whether the connection went through the facilitator.
        public static string ConnectToHost(string guid, bool useNat)
        {
            HostData host = new HostData();
            host.guid = guid;
            host.useNat = useNat;
            host.ip = new string[] { "127.0.0.1" };
            host.port = 1;
            Network.useNat = false;
            NetworkConnectionError error = Network.Connect(host);
            bool throughFacilitator = Network.useNat;
            Network.Disconnect(0);
            return (int)error + " " + throughFacilitator;
        }

        public static Ping StartPing(string address)
        {
            return new Ping(address);
        }

        public static string Read(Ping ping)
        {
            return ping.isDone + " " + ping.time + " " + ping.ip;
        }

        public static string Destroyed(Ping ping)
        {
            ping.DestroyPing();
            ping.DestroyPing();
            return Read(ping);
        }
    }
}
