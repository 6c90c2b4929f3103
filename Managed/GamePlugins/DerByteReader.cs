using System;
using System.Collections.Generic;
using System.Globalization;

// Forward-only reader of DER tag-length-value elements over a copy of the input bytes.
public class DerByteReader
{
    public const byte IntegerTag = 0x02;
    public const byte BitStringTag = 0x03;
    public const byte OctetStringTag = 0x04;
    public const byte NullTag = 0x05;
    public const byte ObjectIdTag = 0x06;
    public const byte SequenceTag = 0x30;

    const string PastEndMessage = "DER data ended in the middle of an element";

    readonly List<byte> remaining;
    readonly int initialLength;

    public DerByteReader(byte[] data)
    {
        remaining = new List<byte>(data);
        initialLength = data.Length;
    }

    public int Position
    {
        get { return initialLength - remaining.Count; }
    }

    public int Remaining
    {
        get { return remaining.Count; }
    }

    // "(length L, remaining R)": the two-number text of the shortage and length errors.
    internal static string LengthPair(int length, int left)
    {
        return string.Format(CultureInfo.InvariantCulture, "(length {0}, remaining {1})", length, left);
    }

    internal static Exception LengthError(string prefix, int length, int left)
    {
        return new Exception(prefix + " " + LengthPair(length, left));
    }

    public byte ReadByte()
    {
        if (remaining.Count == 0)
            throw LengthError("DER data too short", 1, 0);
        return ReadBytes(1)[0];
    }

    public byte[] ReadBytes(int count)
    {
        if (count > remaining.Count)
            throw LengthError("DER data too short", count, remaining.Count);
        byte[] result = new byte[count];
        Guarded(() =>
        {
            remaining.CopyTo(0, result, 0, count);
            remaining.RemoveRange(0, count);
            return 0;
        });
        return result;
    }

    // Turns a read beyond the end of the list into the reader's own past-the-end error.
    static T Guarded<T>(Func<T> read)
    {
        try
        {
            return read();
        }
        catch (ArgumentOutOfRangeException)
        {
            throw new Exception(PastEndMessage);
        }
    }

    public int ReadLength()
    {
        return Guarded(() =>
        {
            int first = ReadByte();
            if ((first & 0x80) == 0)
                return first;
            int count = first & 0x7F;
            if (count > 4)
                throw new Exception("DER length field has too many bytes: " + count.ToString(CultureInfo.InvariantCulture));
            int length = 0;
            for (int i = 0; i < count; i++)
                length = (length << 8) + ReadByte();
            return length;
        });
    }

    public byte[] ReadAny()
    {
        return Guarded(() =>
        {
            ReadByte();
            int length = ReadLength();
            if (length > remaining.Count)
                throw LengthError("DER data too short", length, remaining.Count);
            return ReadBytes(length);
        });
    }

    // The next-tag tests look at the first remaining byte; on empty data the list raises its own error.
    public bool IsNextNull()
    {
        return remaining[0] == NullTag;
    }

    public bool IsNextSequence()
    {
        return remaining[0] == SequenceTag;
    }

    public bool IsNextOctetString()
    {
        return remaining[0] == OctetStringTag;
    }

    public bool IsNextBitString()
    {
        return remaining[0] == BitStringTag;
    }

    public bool IsNextInteger()
    {
        return remaining[0] == IntegerTag;
    }

    void ExpectTag(byte expected, string kind)
    {
        byte tag = ReadByte();
        if (tag != expected)
            throw new Exception("Expected DER " + kind + ", found tag " + tag.ToString(CultureInfo.InvariantCulture));
    }

    int ReadContentLength(string kind)
    {
        int length = ReadLength();
        if (length > remaining.Count)
            throw LengthError("DER " + kind + " longer than the data", length, remaining.Count);
        return length;
    }

    public void ReadNull()
    {
        Guarded(() =>
        {
            ExpectTag(NullTag, "NULL");
            byte length = ReadByte();
            if (length != 0)
                throw new Exception("DER NULL with non-zero length " + length.ToString(CultureInfo.InvariantCulture));
            return 0;
        });
    }

    public int ReadSequence()
    {
        return Guarded(() =>
        {
            ExpectTag(SequenceTag, "SEQUENCE");
            return ReadContentLength("SEQUENCE");
        });
    }

    public int ReadOctetString()
    {
        return Guarded(() =>
        {
            ExpectTag(OctetStringTag, "OCTET STRING");
            return ReadContentLength("OCTET STRING");
        });
    }

    public int ReadBitString()
    {
        return Guarded(() =>
        {
            ExpectTag(BitStringTag, "BIT STRING");
            int length = ReadLength();
            byte unusedBits = remaining[0];
            remaining.RemoveAt(0);
            length--;
            if (unusedBits != 0)
                throw new Exception("DER BIT STRING with unused bits is not supported");
            return length;
        });
    }

    public byte[] ReadInteger()
    {
        return Guarded(() =>
        {
            ExpectTag(IntegerTag, "INTEGER");
            return ReadBytes(ReadContentLength("INTEGER"));
        });
    }

    public byte[] ReadObjectId()
    {
        return Guarded(() =>
        {
            ExpectTag(ObjectIdTag, "OBJECT IDENTIFIER");
            return ReadBytes(ReadContentLength("OBJECT IDENTIFIER"));
        });
    }
}
