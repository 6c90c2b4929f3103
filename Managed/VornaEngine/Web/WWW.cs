using System;
using System.Collections.Generic;
using System.Collections;
using System.IO;
using System.Runtime.CompilerServices;
using System.Text;

namespace VornaEngine
{
    // One HTTP download or upload; a coroutine that yields it resumes once it is done.
    public sealed partial class WWW : IDisposable
    {
        // The engine's download; the first field, null after disposal.
        internal IntPtr nativeRequest;

        public WWW(string url)
        {
            InitWWW(url, null, null);
        }

        public WWW(string url, WWWForm form)
        {
            string[] flattened = FlattenHeaders(form.headers);
            InitWWW(url, form.data, flattened);
        }

        public WWW(string url, byte[] postData)
        {
            InitWWW(url, postData, null);
        }

        public WWW(string url, byte[] postData, Hashtable headers)
        {
            string[] flattened = FlattenHeaders(headers);
            InitWWW(url, postData, flattened);
        }

        // name, value, name, value, ...
        private static string[] FlattenHeaders(Hashtable headers)
        {
            if (headers == null)
                return null;
            string[] flattened = new string[headers.Count * 2];
            int i = 0;
            foreach (DictionaryEntry entry in headers)
            {
                flattened[i++] = entry.Key.ToString();
                flattened[i++] = entry.Value.ToString();
            }
            return flattened;
        }

        // Keys in upper case; the status line under "STATUS"; a repeated name keeps its last value.
        private static Dictionary<string, string> ParseResponseHeaders(string input)
        {
            if (input == null)
                throw new ArgumentException("The response header text must not be null.");
            Dictionary<string, string> result = new Dictionary<string, string>();
            using (StringReader reader = new StringReader(input))
            {
                string line = reader.ReadLine();
                if (line != null && line.StartsWith("HTTP", StringComparison.Ordinal))
                {
                    result["STATUS"] = line;
                    line = reader.ReadLine();
                }
                for (; line != null; line = reader.ReadLine())
                {
                    int separator = line.IndexOf(": ", StringComparison.Ordinal);
                    if (separator == -1)
                        continue;
                    result[line.Substring(0, separator).ToUpperInvariant()] = line.Substring(separator + 2);
                }
            }
            return result;
        }

        public void Dispose()
        {
            DestroyWWW(true);
        }

        ~WWW()
        {
            DestroyWWW(false);
        }

        public static string EscapeURL(string s)
        {
            return EscapeURL(s, Encoding.UTF8);
        }

        public static string EscapeURL(string s, Encoding e)
        {
            if (s == null)
                return null;
            if (s == "")
                return "";
            return WWWCodec.URLEncode(s, e);
        }

        public static string UnEscapeURL(string s)
        {
            return UnEscapeURL(s, Encoding.UTF8);
        }

        public static string UnEscapeURL(string s, Encoding e)
        {
            if (s == null)
                return null;
            if (s.IndexOf('%') == -1 && s.IndexOf('+') == -1)
                return s;
            return WWWCodec.URLDecode(s, e);
        }

        public Dictionary<string, string> responseHeaders
        {
            get
            {
                if (!isDone)
                    throw new VornaException("WWW is not finished downloading yet");
                return ParseResponseHeaders(responseHeadersString);
            }
        }

        public string text
        {
            get
            {
                if (!isDone)
                    throw new VornaException("WWW is not ready downloading yet");
                return GetTextEncoding().GetString(bytes);
            }
        }

        // The charset the content type names, else UTF-8.
        private Encoding GetTextEncoding()
        {
            string contentType;
            if (responseHeaders.TryGetValue("CONTENT-TYPE", out contentType))
            {
                int charset = contentType.IndexOf("charset", StringComparison.OrdinalIgnoreCase);
                if (charset > -1)
                {
                    int equals = contentType.IndexOf('=', charset);
                    if (equals > -1)
                    {
                        string name = contentType.Substring(equals + 1).Trim().Trim('\'', '"').Trim();
                        try
                        {
                            return Encoding.GetEncoding(name);
                        }
                        catch (Exception)
                        {
                            Debug.Log("Unsupported encoding: '" + name + "'");
                        }
                    }
                }
            }
            return Encoding.UTF8;
        }

        public string data
        {
            get { return text; }
        }

        public Texture2D texture
        {
            get { return GetTexture(false); }
        }

        public Texture2D textureNonReadable
        {
            get { return GetTexture(true); }
        }

        public AudioClip audioClip
        {
            get { return GetAudioClip(true); }
        }

        public AudioClip GetAudioClip(bool threeD)
        {
            return GetAudioClip(threeD, false);
        }

        public AudioClip GetAudioClip(bool threeD, bool stream)
        {
            return GetAudioClip(threeD, stream, 0);
        }

        public static Texture2D TextureFromURL(string url)
        {
            return new WWW(url).texture;
        }

        public static WWW LoadFromCacheOrDownload(string url, int version)
        {
            return new WWW(url, version);
        }
    }
}
