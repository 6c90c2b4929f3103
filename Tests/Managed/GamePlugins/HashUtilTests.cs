using System;
using System.Collections.Generic;
using System.IO;
using System.Numerics;
using System.Security.Cryptography;
using System.Text;
using VornaTest;

namespace GamePluginsTests
{
    [TestFixture]
    public class HashUtilTests
    {
        static OpenSslKey Key
        {
            get { return OpenSslKeys.Rsa[0]; }
        }

        static string PublicKeyText
        {
            get { return Convert.ToBase64String(Key.SubjectPublicKeyInfo); }
        }

        static string PrivateKeyText
        {
            get { return Convert.ToBase64String(Key.Pkcs1Private); }
        }

        static ExternalTool Tool
        {
            get { return OpenSslKeys.Tool; }
        }

        static string RandomText(Random random, int length)
        {
            string[] pools = { "abcXYZ019 !~\"'\\", "éüßçñÅ", "αβγΩ", "日本語中文", "\U0001F600\U0001F680" };
            StringBuilder text = new StringBuilder();
            while (text.Length < length)
            {
                string pool = pools[random.Next(pools.Length)];
                if (char.IsHighSurrogate(pool[0]))
                    text.Append(pool, 2 * random.Next(pool.Length / 2), 2);
                else
                    text.Append(pool[random.Next(pool.Length)]);
            }
            return text.ToString();
        }

        [Test]
        public void KnownDigests()
        {
            Assert.AreEqual("900150983cd24fb0d6963f7d28e17f72", HashUtil.ComputeHexDigest("abc"));
            Assert.AreEqual("d41d8cd98f00b204e9800998ecf8427e", HashUtil.ComputeHexDigest(""));
            Assert.AreEqual("0cc175b9c0f1b6a831c399e269772661", HashUtil.ComputeHexDigest("a"));
            Assert.AreEqual("a9993e364706816aba3e25717850c26c9cd0d89d", HashUtil.ComputeSha1HexDigest("abc"));
            Assert.AreEqual("da39a3ee5e6b4b0d3255bfef95601890afd80709", HashUtil.ComputeSha1HexDigest(""));
            using (MD5 md5 = MD5.Create())
                Assert.AreEqual(ExternalTool.Hex(md5.ComputeHash(new byte[] { 0xC3, 0xA9 })), HashUtil.ComputeHexDigest("é"));
            Assert.AreEqual(HashUtil.ComputeHexDigest("abc"), HashUtil.Md5Hex("abc"));
            Assert.AreEqual(HashUtil.ComputeHexDigest("abc"), HashUtil.HexDigestOfText("abc"));
        }

        [Test]
        public void DigestsAgreeWithOpenSsl()
        {
            Random random = new Random(51);
            List<string> texts = new List<string>();
            using (ExternalTool tool = new ExternalTool())
            {
                StringBuilder files = new StringBuilder();
                for (int i = 0; i < 60; i++)
                {
                    string text = RandomText(random, random.Next(0, 200));
                    texts.Add(text);
                    tool.Write("t" + i, Encoding.UTF8.GetBytes(text));
                    files.Append(" t").Append(i);
                }
                foreach (string algorithm in new[] { "md5", "sha1" })
                {
                    string[] lines = tool.OpenSsl("dgst -" + algorithm + " -r" + files).Split(new[] { '\n' }, StringSplitOptions.RemoveEmptyEntries);
                    Assert.AreEqual(texts.Count, lines.Length);
                    for (int i = 0; i < texts.Count; i++)
                    {
                        string expected = lines[i].Substring(0, lines[i].IndexOf(' '));
                        string actual = algorithm == "md5" ? HashUtil.ComputeHexDigest(texts[i]) : HashUtil.ComputeSha1HexDigest(texts[i]);
                        Assert.AreEqual(expected, actual, algorithm + " of text " + i);
                    }
                }
            }
        }

        [Test]
        public void MissingTextsAreArgumentErrors()
        {
            Action[] calls =
            {
                () => HashUtil.ComputeHexDigest(null),
                () => HashUtil.ComputeSha1HexDigest(null),
                () => HashUtil.RsaEncrypt(null, PublicKeyText),
                () => HashUtil.RsaEncrypt("x", null),
                () => HashUtil.RsaVerify(null, "AA==", PublicKeyText),
                () => HashUtil.RsaVerify("x", null, PublicKeyText),
                () => HashUtil.RsaVerify("x", "AA==", null),
                () => HashUtil.RsaDecrypt(null, PrivateKeyText),
                () => HashUtil.RsaDecrypt("AA==", null),
                () => HashUtil.ReadPublicKey(null),
                () => HashUtil.ReadPrivateKey(null),
                () => HashUtil.DesEncrypt(null, HashUtil.DesKey),
                () => HashUtil.DesEncrypt("x", null),
                () => HashUtil.DesDecrypt(null, HashUtil.DesKey),
                () => HashUtil.DesDecrypt("AA==", null),
            };
            for (int i = 0; i < calls.Length; i++)
                Assert.Throws<ArgumentNullException>(calls[i], "call " + i);
        }

        [Test]
        public void ReadsKeyTexts()
        {
            RSAParameters open = HashUtil.ReadPublicKey(PublicKeyText);
            Assert.AreEqual(OpenSslKeys.FromHex(Key.ModulusHex), open.Modulus);
            RSAParameters secret = HashUtil.ReadPrivateKey(PrivateKeyText);
            Assert.AreEqual(OpenSslKeys.FromHex(Key.ModulusHex), secret.Modulus);
            Assert.AreEqual(Key.Values["coefficient"], secret.InverseQ);
            Assert.Throws<FormatException>(() => HashUtil.ReadPublicKey("not base64!"));
            Assert.Throws<Exception>(() => HashUtil.ReadPublicKey(PrivateKeyText));
        }

        [Test]
        public void RsaEncryptDecryptsWithOpenSsl()
        {
            string[] texts = { "", "hello", "900150983cd24fb0d6963f7d28e17f72", "déjà vu", new string('x', 87) };
            List<string> commands = new List<string>();
            for (int i = 0; i < texts.Length; i++)
            {
                string cipher = HashUtil.RsaEncrypt(texts[i], PublicKeyText);
                Assert.AreEqual(128, Convert.FromBase64String(cipher).Length);
                Tool.Write("rsa-ct" + i, Convert.FromBase64String(cipher));
                commands.Add("openssl pkeyutl -decrypt -inkey " + Key.PemPath + " -in rsa-ct" + i + " -out rsa-pt" + i);
            }
            Tool.Script(commands.ToArray());
            for (int i = 0; i < texts.Length; i++)
            {
                string expected = Convert.ToBase64String(Encoding.UTF8.GetBytes(texts[i]));
                Assert.AreEqual(expected, Encoding.ASCII.GetString(Tool.Read("rsa-pt" + i)), "text " + i);
            }
        }

        [Test]
        public void RsaRoundTrip()
        {
            string first = HashUtil.RsaEncrypt("same text", PublicKeyText);
            string second = HashUtil.RsaEncrypt("same text", PublicKeyText);
            Assert.AreNotEqual(first, second);
            Assert.AreEqual("same text", HashUtil.RsaDecrypt(first, PrivateKeyText));
            Assert.AreEqual("same text", HashUtil.RsaDecrypt(second, PrivateKeyText));
            Assert.AreEqual("caf??", HashUtil.RsaDecrypt(HashUtil.RsaEncrypt("café", PublicKeyText), PrivateKeyText));
        }

        // A 1,024-bit key holds k - 11 = 117 bytes: 87 text bytes (116 Base64 characters) fit, 88 do not.
        [Test]
        public void RsaSizeLimit()
        {
            HashUtil.RsaEncrypt(new string('a', 87), PublicKeyText);
            HashUtil.RsaEncrypt(new string('é', 43) + "a", PublicKeyText);
            Assert.Catch<CryptographicException>(() => HashUtil.RsaEncrypt(new string('a', 88), PublicKeyText));
            Assert.Catch<CryptographicException>(() => HashUtil.RsaEncrypt(new string('é', 44), PublicKeyText));
            Assert.Throws<FormatException>(() => HashUtil.RsaEncrypt("x", "%%%"));
            Assert.Throws<Exception>(() => HashUtil.RsaEncrypt("x", Convert.ToBase64String(new byte[] { 0x30, 0x00 })));
        }

        [Test]
        public void RsaVerifyAcceptsOpenSslSignatures()
        {
            string text = "{\"reply\":\"ok\",\"value\":\"déjà\"}";
            Tool.Write("signed.txt", Encoding.UTF8.GetBytes(text));
            Tool.OpenSsl("dgst -sha1 -sign " + Key.PemPath + " -out signed.sig signed.txt");
            string signature = Convert.ToBase64String(Tool.Read("signed.sig"));
            Assert.IsTrue(HashUtil.RsaVerify(text, signature, PublicKeyText));
            Assert.IsFalse(HashUtil.RsaVerify(text + " ", signature, PublicKeyText));

            char[] changed = signature.ToCharArray();
            int at = changed.Length / 2;
            changed[at] = changed[at] == 'A' ? 'B' : 'A';
            Assert.IsFalse(HashUtil.RsaVerify(text, new string(changed), PublicKeyText));
            Assert.IsFalse(HashUtil.RsaVerify(text, Convert.ToBase64String(new byte[5]), PublicKeyText));
            Assert.IsFalse(HashUtil.RsaVerify(text, Convert.ToBase64String(new byte[200]), PublicKeyText));
            Assert.Throws<FormatException>(() => HashUtil.RsaVerify(text, "not base64!", PublicKeyText));
            // No signature, one byte short, or the modulus itself.
            byte[] whole = Convert.FromBase64String(signature);
            Assert.IsFalse(HashUtil.RsaVerify(text, "", PublicKeyText));
            Assert.IsFalse(HashUtil.RsaVerify(text, Convert.ToBase64String(whole, 1, whole.Length - 1), PublicKeyText));
            Assert.IsFalse(HashUtil.RsaVerify(text, Convert.ToBase64String(new byte[whole.Length + 1]), PublicKeyText));
            byte[] ones = new byte[whole.Length];
            for (int i = 0; i < ones.Length; i++)
                ones[i] = 0xFF;
            Assert.IsFalse(HashUtil.RsaVerify(text, Convert.ToBase64String(ones), PublicKeyText));
        }

        // A PKCS #1 type 1 block over the bare SHA-1 hash, without the DigestInfo, is refused.
        [Test]
        public void RsaVerifyHasNoLenientForm()
        {
            string text = "lenient";
            byte[] hash;
            using (SHA1 sha1 = SHA1.Create())
                hash = sha1.ComputeHash(Encoding.UTF8.GetBytes(text));
            Tool.Write("bare.hash", hash);
            Tool.OpenSsl("pkeyutl -sign -inkey " + Key.PemPath + " -in bare.hash -out bare.sig");
            Assert.IsFalse(HashUtil.RsaVerify(text, Convert.ToBase64String(Tool.Read("bare.sig")), PublicKeyText));
        }

        static string RawEncrypt(byte[] block)
        {
            RSAParameters open = HashUtil.ReadPublicKey(PublicKeyText);
            BigInteger m = new BigInteger(Reverse(block, 1));
            BigInteger n = new BigInteger(Reverse(open.Modulus, 1));
            BigInteger e = new BigInteger(Reverse(open.Exponent, 1));
            byte[] c = Reference.Magnitude(BigInteger.ModPow(m, e, n));
            byte[] full = new byte[open.Modulus.Length];
            Array.Copy(c, 0, full, full.Length - c.Length, c.Length);
            return Convert.ToBase64String(full);
        }

        static byte[] Reverse(byte[] bigEndian, int extra)
        {
            byte[] little = new byte[bigEndian.Length + extra];
            for (int i = 0; i < bigEndian.Length; i++)
                little[i] = bigEndian[bigEndian.Length - 1 - i];
            return little;
        }

        static byte[] Block(byte first, byte type, int padding, bool separator, string message)
        {
            byte[] body = Encoding.ASCII.GetBytes(Convert.ToBase64String(Encoding.ASCII.GetBytes(message)));
            List<byte> block = new List<byte> { first, type };
            for (int i = 0; i < padding; i++)
                block.Add((byte)(0x11 + i % 200));
            if (separator)
                block.Add(0);
            block.AddRange(body);
            while (block.Count < 128)
                block.Insert(2, 0x5A);
            return block.ToArray();
        }

        [Test]
        public void RsaDecryptRefusesMalformedBlocks()
        {
            Assert.AreEqual("fine", HashUtil.RsaDecrypt(RawEncrypt(Block(0, 2, 8, true, "fine")), PrivateKeyText));
            byte[][] bad =
            {
                Block(0, 1, 8, true, "type 1"),
                Block(1, 2, 8, true, "first byte"),
                Block(0, 2, 8, false, "no separator"),
                ShortPadding(),
            };
            foreach (byte[] block in bad)
                Assert.Catch<CryptographicException>(() => HashUtil.RsaDecrypt(RawEncrypt(block), PrivateKeyText));

            byte[] valid = Convert.FromBase64String(HashUtil.RsaEncrypt("x", PublicKeyText));
            byte[] shorter = new byte[127];
            Array.Copy(valid, 1, shorter, 0, 127);
            Assert.Catch<CryptographicException>(() => HashUtil.RsaDecrypt(Convert.ToBase64String(shorter), PrivateKeyText));
            byte[] tooLarge = new byte[128];
            for (int i = 0; i < 128; i++)
                tooLarge[i] = 0xFF;
            Assert.Catch<CryptographicException>(() => HashUtil.RsaDecrypt(Convert.ToBase64String(tooLarge), PrivateKeyText));
            Assert.Throws<FormatException>(() => HashUtil.RsaDecrypt("not base64!", PrivateKeyText));
        }

        // 00 02, seven non-zero padding bytes, 00 at index 9, then the message and zero filler.
        static byte[] ShortPadding()
        {
            byte[] block = new byte[128];
            block[1] = 2;
            for (int i = 2; i < 9; i++)
                block[i] = 0x33;
            byte[] body = Encoding.ASCII.GetBytes(Convert.ToBase64String(Encoding.ASCII.GetBytes("short")));
            Array.Copy(body, 0, block, 10, body.Length);
            for (int i = 10 + body.Length; i < 128; i++)
                block[i] = 0x41;
            return block;
        }

        [Test]
        public void DesAgreesWithOpenSsl()
        {
            string[] texts = { "", "1234567", "12345678", "café au lait, " + new string('z', 90) };
            string[] keys = { HashUtil.DesKey, "é12345a" };
            List<string> commands = new List<string>();
            List<string> ciphers = new List<string>();
            foreach (string key in keys)
            {
                foreach (string text in texts)
                {
                    string name = "des" + ciphers.Count;
                    Tool.Write(name, Encoding.UTF8.GetBytes(text));
                    commands.Add("openssl enc -provider legacy -provider default -des-cbc -K " + ExternalTool.Hex(Encoding.UTF8.GetBytes(key)) +
                                 " -iv " + ExternalTool.Hex(HashUtil.DesIv) + " -in " + name + " -out " + name + ".enc");
                    string cipher = HashUtil.DesEncrypt(text, key);
                    Assert.AreEqual(8 * (Encoding.UTF8.GetByteCount(text) / 8 + 1), Convert.FromBase64String(cipher).Length);
                    ciphers.Add(cipher);
                }
            }
            Tool.Script(commands.ToArray());
            for (int i = 0; i < ciphers.Count; i++)
                Assert.AreEqual(Convert.ToBase64String(Tool.Read("des" + i + ".enc")), ciphers[i], "case " + i);
        }

        [Test]
        public void DesRoundTripAndFailures()
        {
            string key = HashUtil.DesKey;
            Assert.AreEqual(12, HashUtil.DesEncrypt("", key).Length);
            Assert.AreEqual("account-42", HashUtil.DesDecrypt(HashUtil.DesEncrypt("account-42", key), key));
            Assert.AreEqual("caf??", HashUtil.DesDecrypt(HashUtil.DesEncrypt("café", key), key));

            string[] badKeys = { "1234567", "123456789", "", "\u0001\u0001\u0001\u0001\u0001\u0001\u0001\u0001",
                                 "\u0001\u001F\u0001\u001F\u0001\u000E\u0001\u000E", "\u001F\u001F\u001F\u001F\u000E\u000E\u000E\u000E" };
            string cipher = HashUtil.DesEncrypt("secret", key);
            foreach (string bad in badKeys)
            {
                Assert.Catch<CryptographicException>(() => HashUtil.DesEncrypt("secret", bad), "key of " + bad.Length);
                Assert.AreEqual("", HashUtil.DesDecrypt(cipher, bad));
            }

            Assert.Throws<FormatException>(() => HashUtil.DesDecrypt("not base64!", key));
            Assert.AreEqual("", HashUtil.DesDecrypt(Convert.ToBase64String(new byte[5]), key));
            Assert.AreEqual("", HashUtil.DesDecrypt("", key));
            for (int i = 0; i < 20; i++)
                Assert.IsNotNull(HashUtil.DesDecrypt(cipher, "wrongK" + i.ToString("00")));
        }

        // Stored values come back from outside: any Base64 text under any key gives a text, never a crash.
        [Test]
        public void FuzzedCipherTextsFailCleanly()
        {
            Random random = new Random(52);
            for (int i = 0; i < 400; i++)
            {
                byte[] data = new byte[random.Next(0, 40)];
                random.NextBytes(data);
                byte[] key = new byte[8];
                random.NextBytes(key);
                string keyText = new string(Array.ConvertAll(key, b => (char)(0x21 + b % 94)));
                Assert.IsNotNull(HashUtil.DesDecrypt(Convert.ToBase64String(data), keyText));
            }
            for (int i = 0; i < 40; i++)
            {
                byte[] data = new byte[random.Next(0, 140)];
                random.NextBytes(data);
                string text = Convert.ToBase64String(data);
                Assert.IsFalse(HashUtil.RsaVerify("text", text, PublicKeyText));
                try
                {
                    HashUtil.RsaDecrypt(text, PrivateKeyText);
                    Assert.Fail("decrypted random bytes " + text);
                }
                catch (CryptographicException)
                {
                }
                catch (FormatException)
                {
                }
            }
        }

        [Test]
        public void DesSettingsDefaults()
        {
            Assert.AreEqual(8, Encoding.UTF8.GetByteCount(HashUtil.DesKey));
            Assert.IsFalse(DES.IsWeakKey(Encoding.UTF8.GetBytes(HashUtil.DesKey)));
            Assert.IsFalse(DES.IsSemiWeakKey(Encoding.UTF8.GetBytes(HashUtil.DesKey)));
            byte[] iv = HashUtil.DesIv;
            Assert.AreEqual(8, iv.Length);
            iv[0] ^= 0xFF;
            Assert.AreNotEqual(iv[0], HashUtil.DesIv[0]);
        }
    }
}
