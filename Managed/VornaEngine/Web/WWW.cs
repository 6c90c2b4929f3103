using System;
using System.Collections.Generic;
using System.Collections;
using System.IO;
using System.Runtime.CompilerServices;
using System.Text;

namespace VornaEngine
{
    /// <summary>One HTTP download or upload; a coroutine that yields it resumes once it is done.</summary>
    public sealed partial class WWW : IDisposable
    {
        // The engine's download; the first field, null after disposal.
        internal IntPtr nativeRequest;

        /// <summary>Starts a GET request of the URL.</summary>
        /// <param name="url">the address, http, https or file</param>
        public WWW(string url)
        {
            InitWWW(url, null, null);
        }

        /// <summary>Starts a POST request of the form's data and headers.</summary>
        /// <param name="url">the address</param>
        /// <param name="form">the fields and files to send</param>
        public WWW(string url, WWWForm form)
        {
            string[] flattened = FlattenHeaders(form.headers);
            InitWWW(url, form.data, flattened);
        }

        /// <summary>Starts a POST request of the given body.</summary>
        /// <param name="url">the address</param>
        /// <param name="postData">the request body</param>
        public WWW(string url, byte[] postData)
        {
            InitWWW(url, postData, null);
        }

        /// <summary>Starts a POST request of the given body and headers.</summary>
        /// <param name="url">the address</param>
        /// <param name="postData">the request body</param>
        /// <param name="headers">header names and values</param>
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

        /// <summary>Cancels the download if it is running and frees it now.</summary>
        public void Dispose()
        {
            DestroyWWW(true);
        }

        /// <summary>Frees the download once no script holds it.</summary>
        ~WWW()
        {
            DestroyWWW(false);
        }

        /// <summary>The string with URL-unsafe characters escaped as UTF-8 %XX sequences; null stays null.</summary>
        /// <param name="s">the text to escape</param>
        public static string EscapeURL(string s)
        {
            return EscapeURL(s, Encoding.UTF8);
        }

        /// <summary>The string with URL-unsafe characters escaped as %XX sequences of the encoding; null stays null.</summary>
        /// <param name="s">the text to escape</param>
        /// <param name="e">the encoding of the escaped bytes</param>
        public static string EscapeURL(string s, Encoding e)
        {
            if (s == null)
                return null;
            if (s == "")
                return "";
            return WWWCodec.URLEncode(s, e);
        }

        /// <summary>The string with %XX sequences and + decoded as UTF-8.</summary>
        /// <param name="s">the text to decode</param>
        public static string UnEscapeURL(string s)
        {
            return UnEscapeURL(s, Encoding.UTF8);
        }

        /// <summary>The string with %XX sequences and + decoded in the given encoding.</summary>
        /// <param name="s">the text to decode</param>
        /// <param name="e">the encoding of the escaped bytes</param>
        public static string UnEscapeURL(string s, Encoding e)
        {
            if (s == null)
                return null;
            if (s.IndexOf('%') == -1 && s.IndexOf('+') == -1)
                return s;
            return WWWCodec.URLDecode(s, e);
        }

        /// <summary>The response's headers, names in upper case, the status line as "STATUS"; throws VornaException before the download is done.</summary>
        public Dictionary<string, string> responseHeaders
        {
            get
            {
                if (!isDone)
                    throw new VornaException("WWW is not finished downloading yet");
                return ParseResponseHeaders(responseHeadersString);
            }
        }

        /// <summary>The body as text, in the charset of the content type or else UTF-8; throws VornaException before the download is done.</summary>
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

        /// <summary>The body as text; the same as text.</summary>
        public string data
        {
            get { return text; }
        }

        /// <summary>The body decoded as a new readable texture (PNG or JPEG).</summary>
        public Texture2D texture
        {
            get { return GetTexture(false); }
        }

        /// <summary>The body decoded as a new texture that scripts cannot read back.</summary>
        public Texture2D textureNonReadable
        {
            get { return GetTexture(true); }
        }

        /// <summary>The body as a 3D audio clip.</summary>
        public AudioClip audioClip
        {
            get { return GetAudioClip(true); }
        }

        /// <summary>The body as an audio clip.</summary>
        /// <param name="threeD">whether the clip plays positioned in space</param>
        public AudioClip GetAudioClip(bool threeD)
        {
            return GetAudioClip(threeD, false);
        }

        /// <summary>The body as an audio clip, optionally streamed.</summary>
        /// <param name="threeD">whether the clip plays positioned in space</param>
        /// <param name="stream">whether the clip plays while it downloads</param>
        public AudioClip GetAudioClip(bool threeD, bool stream)
        {
            return GetAudioClip(threeD, stream, 0);
        }

        /// <summary>Downloads the URL and returns its texture; the texture is empty until the download is done.</summary>
        /// <param name="url">the address</param>
        public static Texture2D TextureFromURL(string url)
        {
            return new WWW(url).texture;
        }

        /// <summary>Starts a download that the cache answers when it holds this URL at this version.</summary>
        /// <param name="url">the address</param>
        /// <param name="version">the wanted version; a different cached version is downloaded again</param>
        public static WWW LoadFromCacheOrDownload(string url, int version)
        {
            return new WWW(url, version);
        }
    }
}
