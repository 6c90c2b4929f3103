using System;
using System.Collections.Generic;
using System.Text;
using GamePluginsTests;

// Signed texts made with an openssl key of this run, served to the local reply source in place of
// the resources; counts the reads per asset name. Dispose puts the resources and the key back.
public sealed class SignedAssets : IDisposable
{
    readonly Func<string, string> savedRead = LocalDataResponder.ReadAsset;
    readonly Func<int, bool> savedCredited = LocalDataResponder.IsPackCredited;
    readonly string savedKey = GameAssets.ServerPublicKey;
    public readonly Dictionary<string, string> Texts = new Dictionary<string, string>();
    public readonly Dictionary<string, int> Reads = new Dictionary<string, int>();

    public SignedAssets()
    {
        GameAssets.ServerPublicKey = PublicKey;
        RequestUtil.ForgetServerKey();
        LocalDataResponder.ReadAsset = name =>
        {
            int count;
            Reads.TryGetValue(name, out count);
            Reads[name] = count + 1;
            string text;
            return Texts.TryGetValue(name, out text) ? text : null;
        };
    }

    static ExternalTool s_Tool;
    static string s_PublicKey;

    // One 1024-bit key made by openssl genrsa for the run.
    static ExternalTool Tool
    {
        get
        {
            if (s_Tool == null)
            {
                s_Tool = new ExternalTool();
                AppDomain.CurrentDomain.ProcessExit += (sender, e) => s_Tool.Dispose();
                s_Tool.Script("openssl genrsa -out key.pem 1024 2>/dev/null",
                    "openssl rsa -in key.pem -pubout -outform DER -out key.der 2>/dev/null");
                s_PublicKey = Convert.ToBase64String(s_Tool.Read("key.der"));
            }
            return s_Tool;
        }
    }

    public static string PublicKey
    {
        get { ExternalTool t = Tool; return s_PublicKey; }
    }

    // "|" + openssl dgst -sha1 -sign key body | base64 -w0 + separator + body.
    public static string Sign(string body)
    {
        ExternalTool tool = Tool;
        tool.Write("body.txt", Encoding.UTF8.GetBytes(body));
        tool.OpenSsl("dgst -sha1 -sign key.pem -out body.sig body.txt");
        return "|" + Convert.ToBase64String(tool.Read("body.sig")) + LocalServiceTexts.SignatureSeparator + body;
    }

    public void Add(string asset, string body)
    {
        Texts[asset] = Sign(body);
    }

    public int ReadsOf(string asset)
    {
        int count;
        return Reads.TryGetValue(asset, out count) ? count : 0;
    }

    public void Dispose()
    {
        LocalDataResponder.ReadAsset = savedRead;
        LocalDataResponder.IsPackCredited = savedCredited;
        GameAssets.ServerPublicKey = savedKey;
        RequestUtil.ForgetServerKey();
    }
}
