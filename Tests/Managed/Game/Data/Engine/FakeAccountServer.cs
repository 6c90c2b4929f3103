using System;
using System.Collections.Generic;
using System.IO;
using System.Net.Sockets;
using System.Text;
using VornaTest;

// The fake account and score server of the CTest fixture game_account_server
// (VORNA_ACCOUNT_SERVER names its folder): its addresses, its public key and its request log.
public static class FakeAccountServer
{
    public sealed class Request
    {
        public string Path;
        public readonly List<KeyValuePair<string, string>> Fields = new List<KeyValuePair<string, string>>();
        public readonly Dictionary<string, string> Decrypted = new Dictionary<string, string>();
        public readonly List<string> Verdicts = new List<string>();
        public string Reply;

        public string Field(string name)
        {
            foreach (KeyValuePair<string, string> field in Fields)
                if (field.Key == name)
                    return field.Value;
            return null;
        }
    }

    static Dictionary<string, string> ports;

    public static bool Available
    {
        get { return Environment.GetEnvironmentVariable("VORNA_ACCOUNT_SERVER") != null; }
    }

    static string Folder
    {
        get { return Environment.GetEnvironmentVariable("VORNA_ACCOUNT_SERVER"); }
    }

    static string Port(string which)
    {
        if (ports == null)
        {
            ports = new Dictionary<string, string>();
            foreach (string line in File.ReadAllLines(Path.Combine(Folder, "ports")))
            {
                int equals = line.IndexOf('=');
                if (equals > 0)
                    ports[line.Substring(0, equals)] = line.Substring(equals + 1);
            }
        }
        return ports[which];
    }

    public static string BaseAddress
    {
        get { return "http://127.0.0.1:" + Port("port") + "/account/"; }
    }

    // An address on another loopback host, which the client must refuse over plain HTTP.
    public static string OtherHostAddress
    {
        get { return "http://127.0.0.2:" + Port("other") + "/account/"; }
    }

    public static string PublicKey
    {
        get { return File.ReadAllText(Path.Combine(Folder, "public.b64")).Trim(); }
    }

    // A GET of a control path; the reply body.
    public static string Control(string target)
    {
        using (TcpClient client = new TcpClient("127.0.0.1", int.Parse(Port("port"))))
        using (NetworkStream stream = client.GetStream())
        {
            byte[] request = Encoding.ASCII.GetBytes("GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
            stream.Write(request, 0, request.Length);
            MemoryStream response = new MemoryStream();
            stream.CopyTo(response);
            string text = Encoding.UTF8.GetString(response.ToArray());
            int end = text.IndexOf("\r\n\r\n", StringComparison.Ordinal);
            Assert.IsTrue(end >= 0, "no answer from the account server for " + target);
            return text.Substring(end + 4);
        }
    }

    public static void Reset()
    {
        Control("/__reset");
    }

    public static void AddAccount(string name, string password)
    {
        Control("/__account?name=" + Uri.EscapeDataString(name) + "&password=" + Uri.EscapeDataString(password));
    }

    public static void Script(string path, string reply)
    {
        Control("/__script?path=" + Uri.EscapeDataString(path) + "&reply=" + Uri.EscapeDataString(reply));
    }

    public static void Busy(bool on)
    {
        Control("/__busy?on=" + (on ? "1" : "0"));
    }

    public static List<Request> Requests(string path)
    {
        List<Request> requests = new List<Request>();
        foreach (string line in Control("/__log?path=" + Uri.EscapeDataString(path)).Split('\n'))
        {
            if (line.StartsWith("REQUEST ", StringComparison.Ordinal))
                requests.Add(new Request { Path = line.Substring(8) });
            else if (line.Length > 2 && requests.Count > 0)
            {
                Request last = requests[requests.Count - 1];
                string rest = line.Substring(2);
                int equals = rest.IndexOf('=');
                if (line[0] == 'F')
                    last.Fields.Add(new KeyValuePair<string, string>(rest.Substring(0, equals), rest.Substring(equals + 1)));
                else if (line[0] == 'D')
                    last.Decrypted[rest.Substring(0, equals)] = rest.Substring(equals + 1);
                else if (line[0] == 'V')
                    last.Verdicts.Add(rest);
                else if (line[0] == 'R')
                    last.Reply = rest;
            }
        }
        return requests;
    }
}
