using System;
using System.Globalization;
using System.IO;
using System.Security.Cryptography;
using System.Text;

// Digests, RSA (PKCS #1 v1.5) and DES-CBC over texts; byte strings travel as Base64.
public class HashUtil
{
    const string DefaultDesKey = "vN4#q8Lr";
    const string DefaultDesIvHex = "3A91C7E2540BD86F";

    public HashUtil()
    {
    }

    // The key text callers pass to the DES operations ("HashUtil.DesKey" in the settings file).
    public static string DesKey
    {
        get { return DesSettings.Key; }
    }

    // The initialisation vector of both DES operations ("HashUtil.DesIv", 16 hexadecimal digits).
    public static byte[] DesIv
    {
        get { return (byte[])DesSettings.Iv.Clone(); }
    }

    // Read on first DES use, so a bad setting fails the DES operations loudly and nothing else.
    static class DesSettings
    {
        internal static readonly string Key = PluginSettings.Get("HashUtil.DesKey", DefaultDesKey);
        internal static readonly byte[] Iv = ParseIv(PluginSettings.Get("HashUtil.DesIv", DefaultDesIvHex));

        static DesSettings()
        {
            DesKeyBytes(Key);
        }

        static byte[] ParseIv(string hex)
        {
            if (hex.Length != 16)
                throw new FormatException("HashUtil.DesIv must be 16 hexadecimal digits");
            byte[] iv = new byte[8];
            for (int i = 0; i < 8; i++)
            {
                if (!IsHexDigit(hex[2 * i]) || !IsHexDigit(hex[2 * i + 1]))
                    throw new FormatException("HashUtil.DesIv must be 16 hexadecimal digits");
                iv[i] = byte.Parse(hex.Substring(2 * i, 2), NumberStyles.HexNumber, CultureInfo.InvariantCulture);
            }
            return iv;
        }

        static bool IsHexDigit(char c)
        {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        }
    }

    static void CheckArgument(object value, string name)
    {
        if (value == null)
            throw new ArgumentNullException(name);
    }

    public static string ComputeHexDigest(string text)
    {
        using (MD5 md5 = MD5.Create())
            return HexDigest(md5, text, 32);
    }

    public static string ComputeSha1HexDigest(string text)
    {
        using (SHA1 sha1 = SHA1.Create())
            return HexDigest(sha1, text, 40);
    }

    // The names the game's request code and screens call the MD5 digest by.
    public static string Md5Hex(string text)
    {
        return ComputeHexDigest(text);
    }

    public static string HexDigestOfText(string text)
    {
        return ComputeHexDigest(text);
    }

    static string HexDigest(HashAlgorithm algorithm, string text, int width)
    {
        CheckArgument(text, "text");
        byte[] hash = algorithm.ComputeHash(Encoding.UTF8.GetBytes(text));
        StringBuilder hex = new StringBuilder(width);
        foreach (byte b in hash)
            hex.Append(Convert.ToString(b, 16).PadLeft(2, '0'));
        return hex.ToString().PadLeft(width, '0');
    }

    public static RSAParameters ReadPublicKey(string publicKey)
    {
        CheckArgument(publicKey, "publicKey");
        return new DerKeyReader(Convert.FromBase64String(publicKey)).ReadPublicKeyInfo();
    }

    public static RSAParameters ReadPrivateKey(string privateKey)
    {
        CheckArgument(privateKey, "privateKey");
        return new DerKeyReader(Convert.FromBase64String(privateKey)).ReadRsaPrivateKey();
    }

    public static string RsaEncrypt(string text, string publicKey)
    {
        CheckArgument(text, "text");
        CheckArgument(publicKey, "publicKey");
        byte[] message = Encoding.UTF8.GetBytes(Convert.ToBase64String(Encoding.UTF8.GetBytes(text)));
        RSAParameters key = ReadPublicKey(publicKey);
        using (RSACryptoServiceProvider rsa = new RSACryptoServiceProvider())
        {
            rsa.ImportParameters(key);
            return Convert.ToBase64String(rsa.Encrypt(message, false));
        }
    }

    public static bool RsaVerify(string text, string signature, string publicKey)
    {
        CheckArgument(text, "text");
        CheckArgument(signature, "signature");
        CheckArgument(publicKey, "publicKey");
        byte[] hash;
        using (SHA1 sha1 = SHA1.Create())
            hash = sha1.ComputeHash(Encoding.UTF8.GetBytes(text));
        byte[] signatureBytes = Convert.FromBase64String(signature);
        RSAParameters key = ReadPublicKey(publicKey);
        // A signature is exactly as long as the modulus; any other length (none at all too) does not match.
        if (signatureBytes.Length != key.Modulus.Length || CompareBigEndian(signatureBytes, key.Modulus) >= 0)
            return false;
        using (RSACryptoServiceProvider rsa = new RSACryptoServiceProvider())
        {
            rsa.ImportParameters(key);
            return rsa.VerifyHash(hash, CryptoConfig.MapNameToOID("SHA1"), signatureBytes);
        }
    }

    public static string RsaDecrypt(string cipherText, string privateKey)
    {
        CheckArgument(cipherText, "cipherText");
        CheckArgument(privateKey, "privateKey");
        byte[] cipher = Convert.FromBase64String(cipherText);
        RSAParameters key = ReadPrivateKey(privateKey);
        byte[] message;
        using (RSACryptoServiceProvider rsa = new RSACryptoServiceProvider())
        {
            rsa.ImportParameters(key);
            message = DecryptPkcs1(rsa, cipher, key.Modulus);
        }
        byte[] inner = Convert.FromBase64String(Encoding.ASCII.GetString(message));
        return Encoding.ASCII.GetString(inner);
    }

    // RSAES-PKCS1-v1_5 decryption that refuses every malformed block; the class library's own
    // decryption returns bytes for many of them.
    static byte[] DecryptPkcs1(RSACryptoServiceProvider rsa, byte[] cipher, byte[] modulus)
    {
        int k = modulus.Length;
        if (cipher.Length != k || CompareBigEndian(cipher, modulus) >= 0)
            throw new CryptographicException("RSA ciphertext does not fit the key");
        byte[] raw = rsa.DecryptValue(cipher);
        if (raw.Length > k)
            throw new CryptographicException("RSA decryption error");
        byte[] block = new byte[k];
        Array.Copy(raw, 0, block, k - raw.Length, raw.Length);

        if (block[0] != 0 || block[1] != 2)
            throw new CryptographicException("RSA decryption error");
        int separator = Array.IndexOf(block, (byte)0, 2);
        if (separator < 10)
            throw new CryptographicException("RSA decryption error");
        byte[] message = new byte[k - separator - 1];
        Array.Copy(block, separator + 1, message, 0, message.Length);
        return message;
    }

    static int CompareBigEndian(byte[] a, byte[] b)
    {
        for (int i = 0; i < a.Length; i++)
        {
            if (a[i] != b[i])
                return a[i] < b[i] ? -1 : 1;
        }
        return 0;
    }

    static byte[] DesKeyBytes(string key)
    {
        byte[] bytes = Encoding.UTF8.GetBytes(key);
        if (bytes.Length != 8)
            throw new CryptographicException("A DES key text must be 8 UTF-8 bytes");
        if (DES.IsWeakKey(bytes) || DES.IsSemiWeakKey(bytes))
            throw new CryptographicException("The DES key text is a weak or semi-weak key");
        return bytes;
    }

    static byte[] RunDes(bool encrypt, byte[] key, byte[] iv, byte[] data)
    {
        using (DESCryptoServiceProvider des = new DESCryptoServiceProvider())
        {
            des.Mode = CipherMode.CBC;
            des.Padding = PaddingMode.PKCS7;
            using (ICryptoTransform transform = encrypt ? des.CreateEncryptor(key, iv) : des.CreateDecryptor(key, iv))
            using (MemoryStream output = new MemoryStream())
            {
                using (CryptoStream stream = new CryptoStream(output, transform, CryptoStreamMode.Write))
                {
                    stream.Write(data, 0, data.Length);
                    stream.FlushFinalBlock();
                }
                return output.ToArray();
            }
        }
    }

    public static string DesEncrypt(string text, string key)
    {
        CheckArgument(text, "text");
        CheckArgument(key, "key");
        return Convert.ToBase64String(RunDes(true, DesKeyBytes(key), DesSettings.Iv, Encoding.UTF8.GetBytes(text)));
    }

    public static string DesDecrypt(string cipherText, string key)
    {
        CheckArgument(cipherText, "cipherText");
        CheckArgument(key, "key");
        byte[] cipher = Convert.FromBase64String(cipherText);
        byte[] iv = DesSettings.Iv;
        try
        {
            return Encoding.ASCII.GetString(RunDes(false, DesKeyBytes(key), iv, cipher));
        }
        catch (Exception)
        {
            // Mono's decryptor also raises argument errors on some bad paddings.
            return "";
        }
    }
}
