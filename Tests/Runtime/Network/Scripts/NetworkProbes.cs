using System;
using System.Runtime.CompilerServices;
using VornaEngine;

namespace NetworkScripts
{
    public static class Engine
    {
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Log(string text);
    }

    // The methods remote calls reach, each logging what arrived.
    public class Target : MonoBehaviour
    {
        [RPC]
        void Hit(int n, NetworkMessageInfo info)
        {
            Engine.Log("Hit " + n + " sender " + info.sender + " view " + info.networkView.viewID + " at " + info.timestamp.ToString("R"));
        }

        [RPC]
        void Say(string text)
        {
            Engine.Log("Say " + text.Length + " " + text.Substring(0, Math.Min(3, text.Length)));
        }

        [RPC]
        void Mixed(bool b, float f, Vector3 v, Quaternion q, NetworkViewID id, byte[] bytes, NetworkPlayer p)
        {
            Engine.Log("Mixed " + b + " " + f + " " + v.y + " " + q.w + " " + id + " " + bytes.Length + ":" + bytes[bytes.Length - 1] + " " + p);
        }

        void Secret(int n)
        {
            Engine.Log("Secret " + n);
        }
    }

    // A script another declares with another signature.
    public class OtherTarget : MonoBehaviour
    {
        [RPC]
        void Say(int n)
        {
            Engine.Log("Other " + n);
        }
    }

    // State through OnSerializeNetworkView.
    public class Synced : MonoBehaviour
    {
        public int number;
        public string text = "";
        public char letter = 'a';

        void OnSerializeNetworkView(BitStream stream, NetworkMessageInfo info)
        {
            stream.Serialize(ref number);
            stream.Serialize(ref text);
            stream.Serialize(ref letter);
            if (stream.isReading)
                Engine.Log("Synced " + number + " " + text + " " + letter + " from " + info.sender);
        }

        void OnNetworkInstantiate(NetworkMessageInfo info)
        {
            Engine.Log("Instantiated from " + info.sender);
        }
    }

    public static class Calls
    {
        public static void Hit(NetworkView view, int n)
        {
            view.RPC("Hit", RPCMode.Server, n);
        }

        public static void HitBuffered(NetworkView view, int n)
        {
            view.RPC("Hit", RPCMode.AllBuffered, n);
        }

        public static void Say(NetworkView view, string text, int mode)
        {
            view.RPC("Say", (RPCMode)mode, text);
        }

        public static void SayTo(NetworkView view, string text, NetworkPlayer target)
        {
            view.RPC("Say", target, text);
        }

        public static void Mixed(NetworkView view, NetworkViewID id)
        {
            view.RPC("Mixed", RPCMode.Others, true, 2.5f, new Vector3(1, 2, 3), Quaternion.identity, id, new byte[] { 1, 2, 9 }, Network.player);
        }

        public static void Secret(NetworkView view)
        {
            view.RPC("Secret", RPCMode.All, 1);
        }

        public static void Wrong(NetworkView view)
        {
            view.RPC("Hit", RPCMode.Server, "seven");
        }

        public static string Settings()
        {
            Network.proxyPort = 70000;
            int empty = (int)Network.Connect(new string[0], 1);
            return Network.proxyPort + " " + empty + " " + Network.isServer + " " + Network.connections.Length + " " + NetworkViewID.unassigned;
        }

        public static string Group(NetworkView view)
        {
            view.group = 32;
            view.group = 3;
            return view.group + " " + view.stateSynchronization + " " + view.isMine + " " + view.owner;
        }

        public static string UnboundStream()
        {
            int n = 1;
            try
            {
                new BitStream().Serialize(ref n);
            }
            catch (NullReferenceException e)
            {
                return "NullReferenceException '" + e.Message + "'";
            }
            return "none";
        }

        public static string ViewIDText(NetworkViewID id)
        {
            return id.ToString() + " " + id.GetHashCode() + " " + id.Equals(id) + " " + id.Equals(null) + " " + (id == NetworkViewID.unassigned);
        }
    }
}
