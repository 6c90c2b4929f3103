using System.Collections.Generic;
using System.Collections;
using System.Globalization;
using System.IO;
using System.Text;

namespace VornaEngine
{
    /// <summary>Named fields for an HTTP POST: url-encoded, or multipart once a binary field is added.</summary>
    public sealed class WWWForm
    {
        private List<byte[]> formData;
        private List<string> fieldNames;
        private List<string> fileNames;
        private List<string> types;
        private byte[] boundary;
        private bool containsFiles;

        /// <summary>An empty form.</summary>
        public WWWForm()
        {
            formData = new List<byte[]>();
            fieldNames = new List<string>();
            fileNames = new List<string>();
            types = new List<string>();
            boundary = new byte[40];
            for (int i = 0; i < 40; i++)
            {
                // 62 equally likely outcomes: 0-9, A-Z, a-z.
                int c = Random.Range(48, 110);
                if (c > 57)
                    c += 7;
                if (c > 90)
                    c += 6;
                boundary[i] = (byte)c;
            }
        }

        /// <summary>Adds a text field, encoded as UTF-8.</summary>
        /// <param name="fieldName">the field's name</param>
        /// <param name="value">its text</param>
        public void AddField(string fieldName, string value)
        {
            AddField(fieldName, value, Encoding.UTF8);
        }

        /// <summary>Adds a text field in the given encoding.</summary>
        /// <param name="fieldName">the field's name</param>
        /// <param name="value">its text</param>
        /// <param name="e">the encoding of the text</param>
        public void AddField(string fieldName, string value, Encoding e)
        {
            fieldNames.Add(fieldName);
            fileNames.Add(null);
            formData.Add(e.GetBytes(value));
            types.Add("text/plain; charset=\"" + e.WebName + "\"");
        }

        /// <summary>Adds a number field as decimal text.</summary>
        /// <param name="fieldName">the field's name</param>
        /// <param name="i">its value</param>
        public void AddField(string fieldName, int i)
        {
            AddField(fieldName, i.ToString(CultureInfo.InvariantCulture));
        }

        /// <summary>Adds a file; a PNG body is sent as image/png, anything else as application/octet-stream.</summary>
        /// <param name="fieldName">the field's name</param>
        /// <param name="contents">the file's bytes</param>
        /// <param name="fileName">the file name sent</param>
        public void AddBinaryData(string fieldName, byte[] contents, string fileName)
        {
            AddBinaryData(fieldName, contents, fileName, null);
        }

        /// <summary>Adds a file named after the field (.png or .dat).</summary>
        /// <param name="fieldName">the field's name</param>
        /// <param name="contents">the file's bytes</param>
        public void AddBinaryData(string fieldName, byte[] contents)
        {
            AddBinaryData(fieldName, contents, null, null);
        }

        /// <summary>Adds a file; a null name or type is chosen from the contents (PNG or not).</summary>
        /// <param name="fieldName">the field's name</param>
        /// <param name="contents">the file's bytes</param>
        /// <param name="fileName">the file name sent, or null</param>
        /// <param name="mimeType">the content type sent, or null</param>
        public void AddBinaryData(string fieldName, byte[] contents, string fileName, string mimeType)
        {
            containsFiles = true;
            bool isPng = contents.Length > 8 && contents[0] == 0x89 && contents[1] == 0x50 && contents[2] == 0x4E && contents[3] == 0x47 &&
                         contents[4] == 0x0D && contents[5] == 0x0A && contents[6] == 0x1A && contents[7] == 0x0A;
            if (fileName == null)
                fileName = fieldName + (isPng ? ".png" : ".dat");
            if (mimeType == null)
                mimeType = isPng ? "image/png" : "application/octet-stream";
            fieldNames.Add(fieldName);
            fileNames.Add(fileName);
            formData.Add(contents);
            types.Add(mimeType);
        }

        /// <summary>The Content-Type header the form's data needs: multipart with its boundary when it holds files, else URL-encoded.</summary>
        public Hashtable headers
        {
            get
            {
                Hashtable result = new Hashtable();
                if (containsFiles)
                    result["Content-Type"] = "multipart/form-data; boundary=\"" + Encoding.UTF8.GetString(boundary) + "\"";
                else
                    result["Content-Type"] = "application/x-www-form-urlencoded";
                return result;
            }
        }

        /// <summary>The request body: multipart data when the form holds files, else the URL-encoded fields.</summary>
        public byte[] data
        {
            get { return containsFiles ? MultipartData() : UrlEncodedData(); }
        }

        // A name that a quoted header parameter cannot carry as it is goes as an encoded word.
        private static string HeaderWord(string name)
        {
            if (WWWCodec.IsSevenBitClean(name, Encoding.UTF8) && name.IndexOf("=?", System.StringComparison.Ordinal) == -1 &&
                name.IndexOf('"') == -1 && name.IndexOf('\\') == -1)
                return name;
            return "=?" + Encoding.UTF8.HeaderName + "?Q?" + WWWCodec.QPEncode(name, Encoding.UTF8) + "?=";
        }

        private static void Write(MemoryStream stream, byte[] bytes)
        {
            stream.Write(bytes, 0, bytes.Length);
        }

        private byte[] MultipartData()
        {
            byte[] dDash = Encoding.ASCII.GetBytes("--");
            byte[] crlf = Encoding.ASCII.GetBytes("\r\n");
            byte[] contentTypeHeader = Encoding.ASCII.GetBytes("Content-Type: ");
            byte[] dispositionHeader = Encoding.ASCII.GetBytes("Content-Disposition: form-data; name=\"");
            byte[] endQuote = Encoding.ASCII.GetBytes("\"");
            byte[] fileNameField = Encoding.ASCII.GetBytes("; filename=\"");
            using (MemoryStream stream = new MemoryStream(1024))
            {
                for (int i = 0; i < formData.Count; i++)
                {
                    Write(stream, crlf);
                    Write(stream, dDash);
                    Write(stream, boundary);
                    Write(stream, crlf);
                    Write(stream, contentTypeHeader);
                    Write(stream, Encoding.UTF8.GetBytes(types[i]));
                    Write(stream, crlf);
                    Write(stream, dispositionHeader);
                    Write(stream, Encoding.UTF8.GetBytes(HeaderWord(fieldNames[i])));
                    Write(stream, endQuote);
                    if (fileNames[i] != null)
                    {
                        Write(stream, fileNameField);
                        Write(stream, Encoding.UTF8.GetBytes(HeaderWord(fileNames[i])));
                        Write(stream, endQuote);
                    }
                    Write(stream, crlf);
                    Write(stream, crlf);
                    Write(stream, formData[i]);
                }
                Write(stream, crlf);
                Write(stream, dDash);
                Write(stream, boundary);
                Write(stream, dDash);
                Write(stream, crlf);
                return stream.ToArray();
            }
        }

        private byte[] UrlEncodedData()
        {
            using (MemoryStream stream = new MemoryStream(1024))
            {
                for (int i = 0; i < formData.Count; i++)
                {
                    if (i > 0)
                        stream.WriteByte((byte)'&');
                    Write(stream, WWWCodec.URLEncode(Encoding.UTF8.GetBytes(fieldNames[i])));
                    stream.WriteByte((byte)'=');
                    Write(stream, WWWCodec.URLEncode(formData[i]));
                }
                return stream.ToArray();
            }
        }
    }
}
