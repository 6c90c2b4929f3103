using System;
using System.Security.Cryptography;

// Reads one DER-encoded RSA or DSA key into the class library's parameter sets.
public class DerKeyReader
{
    // DER contents of the object identifiers 1.2.840.113549.1.1.1 and 1.2.840.10040.4.1.
    static readonly byte[] RsaEncryptionOid = { 0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01, 0x01 };
    static readonly byte[] DsaOid = { 0x2A, 0x86, 0x48, 0xCE, 0x38, 0x04, 0x01 };

    readonly DerByteReader reader;

    public DerKeyReader(byte[] keyBytes)
    {
        reader = new DerByteReader(keyBytes);
    }

    // Drops the one sign byte DER puts before a value whose top bit is set.
    public static byte[] TrimInteger(byte[] content)
    {
        if (content[0] == 0 && content.Length > 1)
        {
            byte[] trimmed = new byte[content.Length - 1];
            Array.Copy(content, 1, trimmed, 0, trimmed.Length);
            return trimmed;
        }
        return (byte[])content.Clone();
    }

    public static bool BytesEqual(byte[] a, byte[] b)
    {
        if (a.Length != b.Length)
            return false;
        for (int i = 0; i < a.Length; i++)
        {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    byte[] ReadTrimmedInteger()
    {
        return TrimInteger(reader.ReadInteger());
    }

    void ReadOuterSequence()
    {
        int length = reader.ReadSequence();
        if (length != reader.Remaining)
            throw DerByteReader.LengthError("DER SEQUENCE longer than the data", length, reader.Remaining);
    }

    void CheckNotAbove(int length, string prefix)
    {
        if (length > reader.Remaining)
            throw DerByteReader.LengthError(prefix, length, reader.Remaining);
    }

    void CheckNotBelow(int length, string prefix)
    {
        if (length < reader.Remaining)
            throw DerByteReader.LengthError(prefix, length, reader.Remaining);
    }

    void ReadVersion(string prefix)
    {
        byte[] version = reader.ReadInteger();
        if (version[0] != 0)
            throw new Exception(prefix + new BigInt(version).ToRadixString(10));
    }

    void ReadAlgorithm(byte[] oid, string wrongAlgorithmMessage)
    {
        CheckNotAbove(reader.ReadSequence(), "Key algorithm length out of range");
        if (!BytesEqual(reader.ReadObjectId(), oid))
            throw new Exception(wrongAlgorithmMessage);
    }

    void SkipAlgorithmParameters()
    {
        if (reader.IsNextNull())
            reader.ReadNull();
        else
            reader.ReadAny();
    }

    void ReadDsaDomain(ref DSAParameters result)
    {
        ReadAlgorithm(DsaOid, "Key algorithm is not DSA");
        CheckNotAbove(reader.ReadSequence(), "Key parameter length out of range");
        result.P = ReadTrimmedInteger();
        result.Q = ReadTrimmedInteger();
        result.G = ReadTrimmedInteger();
    }

    void ReadRsaPrivateBody(ref RSAParameters result)
    {
        ReadVersion("Unsupported RSA private key version ");
        result.Modulus = ReadTrimmedInteger();
        result.Exponent = ReadTrimmedInteger();
        result.D = ReadTrimmedInteger();
        result.P = ReadTrimmedInteger();
        result.Q = ReadTrimmedInteger();
        result.DP = ReadTrimmedInteger();
        result.DQ = ReadTrimmedInteger();
        result.InverseQ = ReadTrimmedInteger();
    }

    RSAParameters ReadModulusAndExponent()
    {
        RSAParameters result = new RSAParameters();
        result.Modulus = ReadTrimmedInteger();
        result.Exponent = ReadTrimmedInteger();
        return result;
    }

    // X.509 SubjectPublicKeyInfo holding an RSA key.
    public RSAParameters ReadPublicKeyInfo()
    {
        ReadOuterSequence();
        ReadAlgorithm(RsaEncryptionOid, "Key algorithm is not RSA");
        SkipAlgorithmParameters();
        CheckNotAbove(reader.ReadBitString(), "Key bits length out of range");
        CheckNotBelow(reader.ReadSequence(), "Key length out of range");
        return ReadModulusAndExponent();
    }

    // PKCS #1 RSAPublicKey.
    public RSAParameters ReadRsaPublicKey()
    {
        ReadOuterSequence();
        return ReadModulusAndExponent();
    }

    // PKCS #1 RSAPrivateKey.
    public RSAParameters ReadRsaPrivateKey()
    {
        RSAParameters result = new RSAParameters();
        ReadOuterSequence();
        ReadRsaPrivateBody(ref result);
        return result;
    }

    // PKCS #8 PrivateKeyInfo holding an RSA key.
    public RSAParameters ReadPrivateKeyInfo()
    {
        RSAParameters result = new RSAParameters();
        ReadOuterSequence();
        ReadVersion("Unsupported private key info version ");
        ReadAlgorithm(RsaEncryptionOid, "Key algorithm is not RSA");
        SkipAlgorithmParameters();
        CheckNotAbove(reader.ReadOctetString(), "Key octet string length out of range");
        CheckNotBelow(reader.ReadSequence(), "Key length out of range");
        ReadRsaPrivateBody(ref result);
        return result;
    }

    // X.509 SubjectPublicKeyInfo holding a DSA key.
    public DSAParameters ReadDsaPublicKeyInfo()
    {
        DSAParameters result = new DSAParameters();
        ReadOuterSequence();
        ReadDsaDomain(ref result);
        reader.ReadBitString();
        result.Y = ReadTrimmedInteger();
        return result;
    }

    // PKCS #8 PrivateKeyInfo holding a DSA key.
    public DSAParameters ReadDsaPrivateKeyInfo()
    {
        DSAParameters result = new DSAParameters();
        ReadOuterSequence();
        if (reader.ReadInteger()[0] != 0)
            throw new Exception("Unsupported DSA private key version");
        ReadDsaDomain(ref result);
        reader.ReadOctetString();
        result.X = ReadTrimmedInteger();
        return result;
    }
}
