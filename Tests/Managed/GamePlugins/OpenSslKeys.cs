using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;

namespace GamePluginsTests
{
    // Keys made by openssl once per run, in every DER layout the key reader knows, with the values
    // openssl itself prints for them.
    public sealed class OpenSslKey
    {
        public byte[] Pkcs1Private, Pkcs8Private, SubjectPublicKeyInfo, Pkcs1Public;
        public string PemPath;
        public string ModulusHex;
        public Dictionary<string, byte[]> Values;
    }

    public static class OpenSslKeys
    {
        static readonly object gate = new object();
        static ExternalTool tool;
        static OpenSslKey[] rsa;
        static OpenSslKey dsa;

        public static ExternalTool Tool
        {
            get
            {
                lock (gate)
                {
                    if (tool == null)
                    {
                        tool = new ExternalTool();
                        AppDomain.CurrentDomain.ProcessExit += (sender, e) => tool.Dispose();
                    }
                    return tool;
                }
            }
        }

        // A 1024-bit and a 1536-bit RSA key.
        public static OpenSslKey[] Rsa
        {
            get
            {
                lock (gate)
                {
                    if (rsa == null)
                        rsa = new[] { MakeRsa(1024), MakeRsa(1536) };
                    return rsa;
                }
            }
        }

        public static OpenSslKey Dsa
        {
            get
            {
                lock (gate)
                {
                    if (dsa == null)
                        dsa = MakeDsa();
                    return dsa;
                }
            }
        }

        static OpenSslKey MakeRsa(int bits)
        {
            ExternalTool t = Tool;
            string name = "rsa" + bits;
            t.Script(
                "openssl genrsa -out " + name + ".pem " + bits + " 2>/dev/null",
                "openssl rsa -in " + name + ".pem -traditional -outform DER -out " + name + "-pkcs1.der",
                "openssl pkcs8 -topk8 -nocrypt -in " + name + ".pem -outform DER -out " + name + "-pkcs8.der",
                "openssl rsa -in " + name + ".pem -pubout -outform DER -out " + name + "-spki.der",
                "openssl rsa -in " + name + ".pem -RSAPublicKey_out -outform DER -out " + name + "-pub1.der",
                "openssl rsa -in " + name + ".pem -modulus -noout > " + name + ".modulus",
                "openssl rsa -in " + name + ".pem -text -noout > " + name + ".txt");
            OpenSslKey key = new OpenSslKey();
            key.PemPath = t.PathOf(name + ".pem");
            key.Pkcs1Private = t.Read(name + "-pkcs1.der");
            key.Pkcs8Private = t.Read(name + "-pkcs8.der");
            key.SubjectPublicKeyInfo = t.Read(name + "-spki.der");
            key.Pkcs1Public = t.Read(name + "-pub1.der");
            key.ModulusHex = ReadText(name + ".modulus").Trim().Substring("Modulus=".Length);
            key.Values = ParseText(ReadText(name + ".txt"));
            return key;
        }

        static OpenSslKey MakeDsa()
        {
            ExternalTool t = Tool;
            t.Script(
                "openssl genpkey -genparam -algorithm DSA -pkeyopt dsa_paramgen_bits:1024 -out dsa-param.pem",
                "openssl genpkey -paramfile dsa-param.pem -out dsa.pem",
                "openssl pkcs8 -topk8 -nocrypt -in dsa.pem -outform DER -out dsa-pkcs8.der",
                "openssl pkey -in dsa.pem -pubout -outform DER -out dsa-spki.der",
                "openssl pkey -in dsa.pem -text -noout > dsa.txt");
            OpenSslKey key = new OpenSslKey();
            key.PemPath = t.PathOf("dsa.pem");
            key.Pkcs8Private = t.Read("dsa-pkcs8.der");
            key.SubjectPublicKeyInfo = t.Read("dsa-spki.der");
            key.Values = ParseText(ReadText("dsa.txt"));
            return key;
        }

        static string ReadText(string name)
        {
            return Encoding.ASCII.GetString(Tool.Read(name));
        }

        // Reads "label:" blocks of colon-separated hexadecimal bytes and "label: 65537 (0x10001)" lines.
        static Dictionary<string, byte[]> ParseText(string text)
        {
            Dictionary<string, byte[]> values = new Dictionary<string, byte[]>();
            string label = null;
            StringBuilder hex = new StringBuilder();
            foreach (string raw in text.Split('\n'))
            {
                if (raw.Length > 0 && char.IsWhiteSpace(raw[0]) && label != null)
                {
                    hex.Append(raw.Trim().Replace(":", ""));
                    continue;
                }
                Flush(values, label, hex);
                label = null;
                string line = raw.Trim();
                int colon = line.IndexOf(':');
                if (colon <= 0)
                    continue;
                string rest = line.Substring(colon + 1).Trim();
                if (rest.Length == 0)
                {
                    label = line.Substring(0, colon);
                }
                else if (char.IsDigit(rest[0]) && rest.Contains("("))
                {
                    ulong number = ulong.Parse(rest.Substring(0, rest.IndexOf(' ')), CultureInfo.InvariantCulture);
                    values[line.Substring(0, colon)] = Reference.Magnitude(number);
                }
            }
            Flush(values, label, hex);
            return values;
        }

        static void Flush(Dictionary<string, byte[]> values, string label, StringBuilder hex)
        {
            if (label != null && hex.Length > 0)
                values[label] = Reference.Magnitude(System.Numerics.BigInteger.Parse("0" + hex, NumberStyles.HexNumber));
            hex.Length = 0;
        }

        public static byte[] FromHex(string hex)
        {
            return Reference.Magnitude(System.Numerics.BigInteger.Parse("0" + hex, NumberStyles.HexNumber));
        }
    }
}
