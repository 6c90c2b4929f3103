using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;

// Reads the save notation token by token; every malformation raises SaveFormatError.
public class SaveDeserializer
{
    readonly string text;
    readonly int length;
    int position;
    int tokenStart;
    bool separatorExpected;

    // The save file's version, for the record readers.
    public int FormatVersion;

    public SaveDeserializer(string text)
    {
        if (text == null)
            throw new ArgumentNullException("text");
        this.text = text;
        length = text.Length;
    }

    public int Position
    {
        get { return position; }
    }

    public bool IsAtEnd()
    {
        return position >= length;
    }

    public bool ReadFlag()
    {
        Start();
        RequireMore();
        bool value;
        if (MatchWord(SaveFormat.TrueWord, true))
            value = true;
        else if (MatchWord(SaveFormat.FalseWord, true))
            value = false;
        else
            throw Error(GameTexts.SaveBadBoolean, position);
        separatorExpected = true;
        return value;
    }

    public char ReadChar()
    {
        Start();
        Expect('"', false, false);
        char value = NextQuotedChar();
        Expect('"', false, true);
        separatorExpected = true;
        return value;
    }

    public string ReadToken()
    {
        Start();
        RequireMore();
        if (text[position] == '"')
        {
            separatorExpected = false;
            return ReadString();
        }
        int end = text.IndexOfAny(SaveFormat.TokenTerminators, position);
        if (end < 0)
            end = length;
        string token = text.Substring(position, end - position);
        position = end;
        SkipWhitespace();
        separatorExpected = true;
        return token;
    }

    public sbyte ReadSByte() { return Convert(s => sbyte.Parse(s, NumberStyles.Integer, CultureInfo.InvariantCulture)); }
    public short ReadShort() { return Convert(s => short.Parse(s, NumberStyles.Integer, CultureInfo.InvariantCulture)); }
    public int ReadInt() { return Convert(s => int.Parse(s, NumberStyles.Integer, CultureInfo.InvariantCulture)); }
    public long ReadLong() { return Convert(s => long.Parse(s, NumberStyles.Integer, CultureInfo.InvariantCulture)); }
    public byte ReadByte() { return Convert(s => byte.Parse(s, NumberStyles.Integer, CultureInfo.InvariantCulture)); }
    public ushort ReadUShort() { return Convert(s => ushort.Parse(s, NumberStyles.Integer, CultureInfo.InvariantCulture)); }
    public uint ReadUInt() { return Convert(s => uint.Parse(s, NumberStyles.Integer, CultureInfo.InvariantCulture)); }
    public ulong ReadULong() { return Convert(s => ulong.Parse(s, NumberStyles.Integer, CultureInfo.InvariantCulture)); }
    public float ReadFloat() { return Convert(s => float.Parse(s, CultureInfo.InvariantCulture)); }
    public double ReadDouble() { return Convert(s => double.Parse(s, CultureInfo.InvariantCulture)); }
    public decimal ReadDecimal() { return Convert(s => decimal.Parse(s, CultureInfo.InvariantCulture)); }

    // A 32-bit number that must lie from min to max: one outside is a format error at its position.
    public int ReadInt(int min, int max)
    {
        int value = ReadInt();
        if (value < min || value > max)
            throw Error(GameDataTexts.LoadOutOfRange, tokenStart, value);
        return value;
    }

    // A 32-bit number that must not lie below min (a format error at its position); one above
    // max is read as max with a warning.
    public int ReadIntAtMost(int min, int max)
    {
        int value = ReadInt(min, int.MaxValue);
        if (value <= max)
            return value;
        VornaEngine.Debug.LogWarning(Format(GameDataTexts.LoadValueClamped, tokenStart, value, max));
        return max;
    }

    // A 64-bit number that must lie from min to max: one outside is a format error at its position.
    public long ReadLong(long min, long max)
    {
        long value = ReadLong();
        if (value < min || value > max)
            throw Error(GameDataTexts.LoadOutOfRange, tokenStart, value);
        return value;
    }

    // Where the last value read began.
    public int TokenStart
    {
        get { return tokenStart; }
    }

    public T Read<T>()
    {
        return Convert(s => (T)System.Convert.ChangeType(s, typeof(T), CultureInfo.InvariantCulture));
    }

    public DateTime ReadDateTime()
    {
        long seconds = ReadLong();
        try
        {
            return SaveFormat.Epoch.AddTicks(checked(seconds * SaveFormat.TicksPerSecond));
        }
        catch (Exception e)
        {
            throw new SaveFormatError(Format(GameTexts.SaveConversionFailed, tokenStart), e);
        }
    }

    public string ReadString()
    {
        Start();
        if (MatchWord(SaveFormat.NullWord, true))
        {
            separatorExpected = true;
            return null;
        }
        Expect('"', false, false);
        StringBuilder value = new StringBuilder();
        while (true)
        {
            RequireMore();
            if (text[position] == '"')
                break;
            value.Append(NextQuotedChar());
        }
        Expect('"', false, true);
        separatorExpected = true;
        return value.ToString();
    }

    public static string ReadStringItem(SaveDeserializer reader)
    {
        return reader.ReadString();
    }

    public bool BeginRecord()
    {
        Start();
        RequireMore();
        if (text[position] == '{')
        {
            Expect('{', true, true);
            separatorExpected = false;
            return true;
        }
        if (MatchWord(SaveFormat.NullWord, true))
        {
            separatorExpected = true;
            return false;
        }
        throw Error(GameTexts.SaveRecordExpected, position);
    }

    public void EndRecord()
    {
        Expect('}', true, true);
        separatorExpected = true;
    }

    public T ReadRecord<T>(SaveRecordReader<T> reader) where T : class
    {
        if (!BeginRecord())
            return null;
        T record = reader(this);
        EndRecord();
        return record;
    }

    // The count, or -1 for the null word.
    public int BeginList()
    {
        Start();
        RequireMore();
        if (text[position] == '[')
        {
            Expect('[', true, true);
            separatorExpected = false;
            return ReadInt();
        }
        if (MatchWord(SaveFormat.NullWord, true))
        {
            separatorExpected = true;
            return -1;
        }
        throw Error(GameTexts.SaveListExpected, position);
    }

    public void EndList()
    {
        Expect(']', true, true);
        separatorExpected = true;
    }

    public List<int> ReadIntList()
    {
        return ReadListOf(r => r.ReadInt());
    }

    public List<string> ReadStringList()
    {
        return ReadListOf(r => r.ReadString());
    }

    public List<T> ReadList<T>()
    {
        return ReadListOf(r => r.Read<T>());
    }

    public List<T> ReadRecordList<T>(SaveRecordReader<T> reader) where T : class
    {
        return ReadListOf(r => r.ReadRecord(reader));
    }

    public int[] ReadIntArray(int size)
    {
        return ReadArrayOf(size, r => r.ReadInt(), r => r.ReadInt());
    }

    public string[] ReadStringArray(int size)
    {
        return ReadArrayOf(size, r => r.ReadString(), r => r.ReadString());
    }

    public T[] ReadArray<T>(int size)
    {
        return ReadArrayOf(size, r => r.Read<T>(), r => r.ReadToken());
    }

    public T[] ReadRecordArray<T>(SaveRecordReader<T> reader, int size) where T : class
    {
        return ReadArrayOf(size, r => r.ReadRecord(reader), r => r.ReadRecord(reader));
    }

    List<T> ReadListOf<T>(Func<SaveDeserializer, T> element)
    {
        int count = BeginList();
        if (count < 0)
            return null;
        // Every element takes at least one character: a count beyond the text never allocates.
        List<T> list = new List<T>(Math.Min(count, length - position));
        for (int i = 0; i < count; i++)
            list.Add(element(this));
        EndList();
        return list;
    }

    T[] ReadArrayOf<T, TSkipped>(int size, Func<SaveDeserializer, T> element, Func<SaveDeserializer, TSkipped> skip)
    {
        int count = BeginList();
        if (count < 0)
            return size >= 0 ? new T[size] : null;
        if (size < 0)
        {
            List<T> all = new List<T>(Math.Min(count, length - position));
            for (int i = 0; i < count; i++)
                all.Add(element(this));
            EndList();
            return all.ToArray();
        }
        T[] array = new T[size];
        int kept = Math.Min(count, size);
        for (int i = 0; i < kept; i++)
            array[i] = element(this);
        for (int i = kept; i < count; i++)
            skip(this);
        EndList();
        return array;
    }

    T Convert<T>(Func<string, T> parse)
    {
        string token = ReadToken();
        try
        {
            return parse(token);
        }
        catch (Exception e)
        {
            throw new SaveFormatError(Format(GameTexts.SaveConversionFailed, tokenStart), e);
        }
    }

    void Start()
    {
        if (separatorExpected)
            Expect(',', true, true);
        tokenStart = position;
    }

    void SkipWhitespace()
    {
        while (position < length)
        {
            char c = text[position];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                return;
            position++;
        }
    }

    void Expect(char expected, bool skipBefore, bool skipAfter)
    {
        if (skipBefore)
            SkipWhitespace();
        RequireMore();
        char found = text[position];
        if (found != expected)
            throw Error(GameTexts.SaveMismatch, position, expected, found);
        position++;
        if (skipAfter)
            SkipWhitespace();
    }

    bool MatchWord(string word, bool consume)
    {
        RequireMore();
        if (length - position < word.Length || string.CompareOrdinal(text, position, word, 0, word.Length) != 0)
            return false;
        int after = position + word.Length;
        if (after < length && SaveFormat.WordDelimiters.IndexOf(text[after]) < 0)
            return false;
        if (consume)
        {
            position = after;
            SkipWhitespace();
        }
        return true;
    }

    // One character between quotes: itself, or the character an escape pair stands for.
    char NextQuotedChar()
    {
        RequireMore();
        char c = text[position++];
        if (c != '\\')
            return c;
        RequireMore();
        char letter = text[position++];
        int escape = SaveFormat.EscapeLetters.IndexOf(letter);
        return escape >= 0 ? SaveFormat.EscapedChars[escape] : letter;
    }

    void RequireMore()
    {
        if (position >= length)
            throw new SaveFormatError(GameTexts.SaveEndOfText);
    }

    static SaveFormatError Error(string message, params object[] values)
    {
        return new SaveFormatError(Format(message, values));
    }

    static string Format(string message, params object[] values)
    {
        return string.Format(CultureInfo.InvariantCulture, message, values);
    }
}
