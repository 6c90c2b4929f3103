using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;

// Writes the save notation: values without names, in each record's fixed order, no whitespace.
public class SaveSerializer
{
    readonly StringBuilder text = new StringBuilder(1024);
    bool separatorNeeded;

    void Separate()
    {
        if (separatorNeeded)
            text.Append(',');
    }

    void Bare(string word)
    {
        Separate();
        text.Append(word);
        separatorNeeded = true;
    }

    public void WriteFlag(bool value)
    {
        Bare(value ? SaveFormat.TrueWord : SaveFormat.FalseWord);
    }

    public void WriteChar(char value)
    {
        Separate();
        text.Append('"');
        AppendEscaped(value);
        text.Append('"');
        separatorNeeded = true;
    }

    public void WriteSByte(sbyte value) { WriteValue(value, null); }
    public void WriteShort(short value) { WriteValue(value, null); }
    public void WriteInt(int value) { WriteValue(value, null); }
    public void WriteLong(long value) { WriteValue(value, null); }
    public void WriteByte(byte value) { WriteValue(value, null); }
    public void WriteUShort(ushort value) { WriteValue(value, null); }
    public void WriteUInt(uint value) { WriteValue(value, null); }
    public void WriteULong(ulong value) { WriteValue(value, null); }
    public void WriteFloat(float value, string format) { WriteValue(value, format); }
    public void WriteDouble(double value, string format) { WriteValue(value, format); }
    public void WriteDecimal(decimal value, string format) { WriteValue(value, format); }

    // A formatted text holding a token terminator is written quoted.
    public void WriteValue(IFormattable value, string format)
    {
        Separate();
        string formatted = value.ToString(format, CultureInfo.InvariantCulture);
        if (formatted.IndexOfAny(SaveFormat.TokenTerminators) >= 0)
            AppendQuoted(formatted);
        else
            text.Append(formatted);
        separatorNeeded = true;
    }

    // Whole seconds from the epoch, truncated toward zero.
    public void WriteDateTime(DateTime value)
    {
        WriteLong((value - SaveFormat.Epoch).Ticks / SaveFormat.TicksPerSecond);
    }

    public void WriteString(string value)
    {
        if (value == null)
        {
            Bare(SaveFormat.NullWord);
            return;
        }
        Separate();
        AppendQuoted(value);
        separatorNeeded = true;
    }

    public void WriteRecord(ISaveRecord record)
    {
        if (record == null)
        {
            Bare(SaveFormat.NullWord);
            return;
        }
        Open('{');
        record.Serialize(this);
        Close('}');
    }

    public void WriteList<T>(ICollection<T> values, string format) where T : IFormattable
    {
        if (values == null)
        {
            Bare(SaveFormat.NullWord);
            return;
        }
        OpenList(values.Count);
        foreach (T value in values)
            WriteValue(value, format);
        Close(']');
    }

    public void WriteStringList(ICollection<string> values)
    {
        if (values == null)
        {
            Bare(SaveFormat.NullWord);
            return;
        }
        OpenList(values.Count);
        foreach (string value in values)
            WriteString(value);
        Close(']');
    }

    // An empty slot of an array is written as the null word.
    public void WriteRecordList<T>(ICollection<T> records) where T : ISaveRecord
    {
        if (records == null)
        {
            Bare(SaveFormat.NullWord);
            return;
        }
        OpenList(records.Count);
        foreach (T record in records)
            WriteRecord(record);
        Close(']');
    }

    public override string ToString()
    {
        return text.ToString();
    }

    void OpenList(int count)
    {
        Open('[');
        WriteInt(count);
    }

    void Open(char bracket)
    {
        Separate();
        text.Append(bracket);
        separatorNeeded = false;
    }

    void Close(char bracket)
    {
        text.Append(bracket);
        separatorNeeded = true;
    }

    void AppendQuoted(string value)
    {
        text.Append('"');
        foreach (char c in value)
            AppendEscaped(c);
        text.Append('"');
    }

    void AppendEscaped(char c)
    {
        int escape = SaveFormat.EscapedChars.IndexOf(c);
        if (escape >= 0)
            text.Append('\\').Append(SaveFormat.EscapeLetters[escape]);
        else
            text.Append(c);
    }
}
