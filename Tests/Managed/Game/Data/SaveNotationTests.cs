using System;
using System.Collections.Generic;
using System.Globalization;
using VornaTest;

// A record holding every kind of value the notation carries, with its writer and reader.
class AllKinds : ISaveRecord
{
    public bool flag;
    public char letter;
    public sbyte tiny;
    public short small;
    public int number;
    public long large;
    public byte octet;
    public ushort word;
    public uint unsignedNumber;
    public ulong unsignedLarge;
    public float single;
    public double real;
    public decimal money;
    public DateTime time;
    public string text;
    public AllKinds child;
    public List<int> ints;
    public List<long> longs;
    public List<string> texts;
    public int[] slots;
    public long[] wide;
    public string[] labels;
    public List<AllKinds> children;
    public AllKinds[] childSlots;

    public void Serialize(SaveSerializer w)
    {
        w.WriteFlag(flag);
        w.WriteChar(letter);
        w.WriteSByte(tiny);
        w.WriteShort(small);
        w.WriteInt(number);
        w.WriteLong(large);
        w.WriteByte(octet);
        w.WriteUShort(word);
        w.WriteUInt(unsignedNumber);
        w.WriteULong(unsignedLarge);
        w.WriteFloat(single, "R");
        w.WriteDouble(real, "R");
        w.WriteDecimal(money, null);
        w.WriteDateTime(time);
        w.WriteString(text);
        w.WriteRecord(child);
        w.WriteList(ints, null);
        w.WriteList(longs, null);
        w.WriteStringList(texts);
        w.WriteList(slots, null);
        w.WriteList(wide, null);
        w.WriteStringList(labels);
        w.WriteRecordList(children);
        w.WriteRecordList(childSlots);
    }

    public static AllKinds Read(SaveDeserializer r)
    {
        AllKinds k = new AllKinds();
        k.flag = r.ReadFlag();
        k.letter = r.ReadChar();
        k.tiny = r.ReadSByte();
        k.small = r.ReadShort();
        k.number = r.ReadInt();
        k.large = r.ReadLong();
        k.octet = r.ReadByte();
        k.word = r.ReadUShort();
        k.unsignedNumber = r.ReadUInt();
        k.unsignedLarge = r.ReadULong();
        k.single = r.ReadFloat();
        k.real = r.ReadDouble();
        k.money = r.ReadDecimal();
        k.time = r.ReadDateTime();
        k.text = r.ReadString();
        k.child = r.ReadRecord<AllKinds>(Read);
        k.ints = r.ReadIntList();
        k.longs = r.ReadList<long>();
        k.texts = r.ReadStringList();
        k.slots = r.ReadIntArray(-1);
        k.wide = r.ReadArray<long>(-1);
        k.labels = r.ReadStringArray(-1);
        k.children = r.ReadRecordList<AllKinds>(Read);
        k.childSlots = r.ReadRecordArray<AllKinds>(Read, -1);
        return k;
    }

    public static string Write(ISaveRecord record)
    {
        SaveSerializer w = new SaveSerializer();
        w.WriteRecord(record);
        return w.ToString();
    }
}

[TestFixture]
public class SaveNotationTests
{
    static AllKinds AtLimits(bool high)
    {
        AllKinds k = new AllKinds();
        k.flag = high;
        k.letter = high ? '"' : '\\';
        k.tiny = high ? sbyte.MaxValue : sbyte.MinValue;
        k.small = high ? short.MaxValue : short.MinValue;
        k.number = high ? int.MaxValue : int.MinValue;
        k.large = high ? long.MaxValue : long.MinValue;
        k.octet = high ? byte.MaxValue : byte.MinValue;
        k.word = high ? ushort.MaxValue : ushort.MinValue;
        k.unsignedNumber = high ? uint.MaxValue : uint.MinValue;
        k.unsignedLarge = high ? ulong.MaxValue : ulong.MinValue;
        k.single = high ? float.MaxValue : -1.17549435E-38f;
        k.real = high ? 0.1 + 0.2 : -double.Epsilon;
        k.money = high ? decimal.MaxValue : -0.0000000000000000000000000001m;
        k.time = SaveFormat.Epoch.AddSeconds(high ? 1000000000 : -1000000000);
        return k;
    }

    static AllKinds Sample()
    {
        AllKinds k = AtLimits(true);
        k.text = "say \"hi\"\\ \n\r\t\0 [x], {y} nil T F";
        k.child = AtLimits(false);
        k.child.text = "";
        k.child.ints = new List<int>();
        k.child.childSlots = new AllKinds[3];
        k.ints = new List<int> { 0, -1, int.MaxValue };
        k.longs = new List<long> { long.MinValue, 7 };
        k.texts = new List<string> { null, "", ",", "\"" };
        k.slots = new int[] { 5, 0, -5 };
        k.wide = new long[0];
        k.labels = new string[] { "a", null };
        k.children = new List<AllKinds> { AtLimits(false), null };
        k.childSlots = new AllKinds[] { null, AtLimits(true), null };
        return k;
    }

    static void AssertSame(AllKinds expected, AllKinds actual, string where)
    {
        if (expected == null || actual == null)
        {
            Assert.IsTrue(expected == null && actual == null, where + ": one side is absent");
            return;
        }
        Assert.AreEqual(expected.flag, actual.flag, where);
        Assert.AreEqual(expected.letter, actual.letter, where);
        Assert.AreEqual(expected.tiny, actual.tiny, where);
        Assert.AreEqual(expected.small, actual.small, where);
        Assert.AreEqual(expected.number, actual.number, where);
        Assert.AreEqual(expected.large, actual.large, where);
        Assert.AreEqual(expected.octet, actual.octet, where);
        Assert.AreEqual(expected.word, actual.word, where);
        Assert.AreEqual(expected.unsignedNumber, actual.unsignedNumber, where);
        Assert.AreEqual(expected.unsignedLarge, actual.unsignedLarge, where);
        Assert.AreEqual(expected.single, actual.single, where);
        Assert.AreEqual(expected.real, actual.real, where);
        Assert.AreEqual(expected.money, actual.money, where);
        Assert.AreEqual(expected.time, actual.time, where);
        Assert.AreEqual(expected.text, actual.text, where);
        AssertSame(expected.child, actual.child, where + ".child");
        Assert.AreEqual(expected.ints == null ? null : expected.ints.ToArray(), actual.ints == null ? null : actual.ints.ToArray(), where);
        Assert.AreEqual(expected.longs == null ? null : expected.longs.ToArray(), actual.longs == null ? null : actual.longs.ToArray(), where);
        Assert.AreEqual(expected.texts == null ? null : expected.texts.ToArray(), actual.texts == null ? null : actual.texts.ToArray(), where);
        Assert.AreEqual(expected.slots, actual.slots, where);
        Assert.AreEqual(expected.wide, actual.wide, where);
        Assert.AreEqual(expected.labels, actual.labels, where);
        AssertSameList(expected.children == null ? null : expected.children.ToArray(),
                       actual.children == null ? null : actual.children.ToArray(), where + ".children");
        AssertSameList(expected.childSlots, actual.childSlots, where + ".childSlots");
    }

    static void AssertSameList(AllKinds[] expected, AllKinds[] actual, string where)
    {
        Assert.AreEqual(expected == null, actual == null, where);
        if (expected == null)
            return;
        Assert.AreEqual(expected.Length, actual.Length, where);
        for (int i = 0; i < expected.Length; i++)
            AssertSame(expected[i], actual[i], where + "[" + i + "]");
    }

    [Test]
    public void EveryKindOfValueReadsBackEqual()
    {
        AllKinds sample = Sample();
        string text = AllKinds.Write(sample);
        SaveDeserializer reader = new SaveDeserializer(text);
        AllKinds back = reader.ReadRecord<AllKinds>(AllKinds.Read);
        Assert.IsTrue(reader.IsAtEnd());
        AssertSame(sample, back, "sample");
        Assert.AreEqual(text, AllKinds.Write(back));
        // Absent against empty: an empty list is "[0]", an absent one the null word.
        Assert.IsNotNull(back.child.ints);
        Assert.AreEqual(0, back.child.ints.Count);
        Assert.IsNull(back.child.longs);
        Assert.AreEqual("", back.child.text);
    }

    [Test]
    public void EmptyAndAbsentValuesHaveTheirOwnForms()
    {
        SaveSerializer w = new SaveSerializer();
        w.WriteString(null);
        w.WriteString("");
        w.WriteList(new List<int>(), null);
        w.WriteList((List<int>)null, null);
        w.WriteRecord(null);
        w.WriteFlag(true);
        w.WriteFlag(false);
        string n = SaveFormat.NullWord;
        Assert.AreEqual(n + ",\"\",[0]," + n + "," + n + "," + SaveFormat.TrueWord + "," + SaveFormat.FalseWord, w.ToString());
    }

    [Test]
    public void AQuoteInsideAStringIsEscaped()
    {
        SaveSerializer w = new SaveSerializer();
        w.WriteString("a\"b");
        string text = w.ToString();
        Assert.AreEqual(6, text.Length);
        Assert.AreEqual("\"a\\", text.Substring(0, 3));
        Assert.AreEqual("a\"b", new SaveDeserializer(text).ReadString());
        // A backslash before a letter that is no escape letter stands for the letter.
        Assert.AreEqual("aqb", new SaveDeserializer("\"a\\qb\"").ReadString());
        Assert.AreEqual('q', new SaveDeserializer("\"\\q\"").ReadChar());
    }

    [Test]
    public void AnArrayKeepsTheRequestedSize()
    {
        SaveDeserializer reader = new SaveDeserializer("[2,7,8],[7,1,2,3,4,5,6,7],9");
        Assert.AreEqual(new[] { 7, 8, 0, 0, 0 }, reader.ReadIntArray(5));
        Assert.AreEqual(new[] { 1, 2, 3, 4, 5 }, reader.ReadIntArray(5));
        Assert.AreEqual(9, reader.ReadInt());
        Assert.IsTrue(reader.IsAtEnd());

        string n = SaveFormat.NullWord;
        reader = new SaveDeserializer(n + "," + n + ",[3,\"a\",\"b\",\"c\"],[3,1,2,3]," + n);
        Assert.AreEqual(new int[4], reader.ReadIntArray(4));
        Assert.IsNull(reader.ReadIntArray(-1));
        Assert.AreEqual(new[] { "a", "b" }, reader.ReadStringArray(2));
        Assert.AreEqual(new long[] { 1, 2 }, reader.ReadArray<long>(2));
        Assert.AreEqual(new AllKinds[2], reader.ReadRecordArray<AllKinds>(AllKinds.Read, 2));
    }

    [Test]
    public void ANegativeCountReadsAsAbsentAndLeavesTheRest()
    {
        SaveDeserializer reader = new SaveDeserializer("[-2],5");
        Assert.IsNull(reader.ReadIntList());
        SaveFormatError error = Assert.Throws<SaveFormatError>(() => reader.ReadInt());
        Assert.AreEqual(string.Format(CultureInfo.InvariantCulture, GameTexts.SaveMismatch, 3, ',', ']'), error.Message);
    }

    [Test]
    public void WhitespaceIsTakenOnlyWhereTheNotationAllowsIt()
    {
        string compact = "{1,\"a\",[2,3,4],{" + SaveFormat.TrueWord + "}}";
        string spaced = "{ 1 ,\t\"a\"\r\n, [ 2 , 3,4 ] , {\n" + SaveFormat.TrueWord + " } } ";
        foreach (string text in new[] { compact, spaced })
        {
            SaveDeserializer r = new SaveDeserializer(text);
            Assert.IsTrue(r.BeginRecord(), text);
            Assert.AreEqual(1, r.ReadInt(), text);
            Assert.AreEqual("a", r.ReadString(), text);
            Assert.AreEqual(new[] { 3, 4 }, r.ReadIntList().ToArray(), text);
            Assert.IsTrue(r.BeginRecord(), text);
            Assert.IsTrue(r.ReadFlag(), text);
            r.EndRecord();
            r.EndRecord();
            Assert.IsTrue(r.IsAtEnd(), text);
        }
        SaveFormatError error = Assert.Throws<SaveFormatError>(() => new SaveDeserializer(" " + compact).BeginRecord());
        Assert.AreEqual(string.Format(CultureInfo.InvariantCulture, GameTexts.SaveRecordExpected, 0), error.Message);
        // Nor before an opening quote.
        Assert.Throws<SaveFormatError>(() => new SaveDeserializer(" \"a\"").ReadString());
        Assert.Throws<SaveFormatError>(() => new SaveDeserializer(" [0]").BeginList());
    }

    [Test]
    public void TimesKeepWholeSecondsTruncatedTowardZero()
    {
        DateTime epoch = SaveFormat.Epoch;
        Assert.AreEqual(DateTimeKind.Local, epoch.Kind);
        Assert.AreEqual(new DateTime(2000, 1, 1), new DateTime(epoch.Ticks));
        var cases = new[]
        {
            new { time = new DateTime(2000, 1, 1, 0, 0, 30, 900, DateTimeKind.Local), text = "30", seconds = 30L },
            new { time = epoch.AddMilliseconds(-500), text = "0", seconds = 0L },
            new { time = epoch.AddMilliseconds(-1500), text = "-1", seconds = -1L },
            new { time = epoch.AddDays(-400), text = "-34560000", seconds = -34560000L },
        };
        foreach (var c in cases)
        {
            SaveSerializer w = new SaveSerializer();
            w.WriteDateTime(c.time);
            Assert.AreEqual(c.text, w.ToString());
            DateTime back = new SaveDeserializer(w.ToString()).ReadDateTime();
            Assert.AreEqual(DateTimeKind.Local, back.Kind);
            Assert.AreEqual(c.seconds * 10000000L, (back - epoch).Ticks, c.text);
        }
        Assert.AreEqual(30, new SaveDeserializer("30").ReadDateTime().Second);
        // A count beyond the calendar is a malformation, not a crash.
        Assert.Throws<SaveFormatError>(() => new SaveDeserializer(long.MaxValue.ToString(CultureInfo.InvariantCulture)).ReadDateTime());
        Assert.Throws<SaveFormatError>(() => new SaveDeserializer("400000000000").ReadDateTime());
    }

    [Test]
    public void WordsNeedADelimiterAfterThem()
    {
        string t = SaveFormat.TrueWord, f = SaveFormat.FalseWord, n = SaveFormat.NullWord;
        SaveDeserializer r = new SaveDeserializer(t + "," + f + " ]");
        Assert.IsTrue(r.ReadFlag());
        Assert.IsFalse(r.ReadFlag());
        Assert.Throws<SaveFormatError>(() => new SaveDeserializer(t + "1").ReadFlag());
        Assert.Throws<SaveFormatError>(() => new SaveDeserializer(f + f).ReadFlag());
        Assert.Throws<SaveFormatError>(() => new SaveDeserializer(n + "x").ReadString());
        Assert.IsNull(new SaveDeserializer(n).ReadString());
        Assert.AreEqual(t + "1", new SaveDeserializer(t + "1").ReadToken());
        Assert.AreNotEqual(t, f);
    }

    [Test]
    public void NumbersUseTheInvariantCulture()
    {
        Assert.AreEqual(1.5, new SaveDeserializer("1.5").ReadDouble());
        Assert.AreEqual(1.5f, new SaveDeserializer("1.5").ReadFloat());
        Assert.AreEqual(1.5m, new SaveDeserializer("1.5").ReadDecimal());
        Assert.AreEqual(-3, new SaveDeserializer("-3").ReadInt());
        Assert.AreEqual(-3L, new SaveDeserializer("-3").Read<long>());
        SaveSerializer w = new SaveSerializer();
        w.WriteDouble(1.5, null);
        w.WriteFloat(-2.25f, null);
        w.WriteDecimal(-3.5m, "F1");
        Assert.AreEqual("1.5,-2.25,-3.5", w.ToString());
    }

    [Test]
    public void AFormattedValueWithATerminatorIsQuoted()
    {
        SaveSerializer w = new SaveSerializer();
        w.WriteDouble(1234.5, "N1");
        w.WriteList(new List<int> { 1000, 2 }, "N0");
        string text = w.ToString();
        Assert.AreEqual("\"1,234.5\",[2,\"1,000\",2]", text);
        SaveDeserializer r = new SaveDeserializer(text);
        Assert.AreEqual(1234.5, r.ReadDouble());
        Assert.AreEqual(2, r.BeginList());
        Assert.AreEqual("1,000", r.ReadToken());
        Assert.AreEqual(2, r.Read<int>());
        r.EndList();
        Assert.IsTrue(r.IsAtEnd());
    }

    [Test]
    public void MalformedTextRaisesTheFormatError()
    {
        string n = SaveFormat.NullWord;
        var cases = new[]
        {
            new { text = "", read = (Action<SaveDeserializer>)(r => r.ReadInt()), message = GameTexts.SaveEndOfText },
            new { text = "\"ab", read = (Action<SaveDeserializer>)(r => r.ReadString()), message = GameTexts.SaveEndOfText },
            new { text = "\"a\\", read = (Action<SaveDeserializer>)(r => r.ReadString()), message = GameTexts.SaveEndOfText },
            new { text = "1;2", read = (Action<SaveDeserializer>)(r => { r.ReadToken(); r.ReadToken(); }), message = GameTexts.SaveEndOfText },
            new { text = "1 2", read = (Action<SaveDeserializer>)(r => { r.ReadInt(); r.ReadInt(); }),
                  message = string.Format(CultureInfo.InvariantCulture, GameTexts.SaveMismatch, 2, ',', '2') },
            new { text = "x", read = (Action<SaveDeserializer>)(r => r.ReadFlag()),
                  message = string.Format(CultureInfo.InvariantCulture, GameTexts.SaveBadBoolean, 0) },
            new { text = "[1,x]", read = (Action<SaveDeserializer>)(r => r.ReadList<long>()),
                  message = string.Format(CultureInfo.InvariantCulture, GameTexts.SaveConversionFailed, 3) },
            new { text = "(", read = (Action<SaveDeserializer>)(r => r.BeginRecord()),
                  message = string.Format(CultureInfo.InvariantCulture, GameTexts.SaveRecordExpected, 0) },
            new { text = "{}", read = (Action<SaveDeserializer>)(r => r.BeginList()),
                  message = string.Format(CultureInfo.InvariantCulture, GameTexts.SaveListExpected, 0) },
            new { text = n + "x", read = (Action<SaveDeserializer>)(r => r.BeginList()),
                  message = string.Format(CultureInfo.InvariantCulture, GameTexts.SaveListExpected, 0) },
            new { text = "[2,1", read = (Action<SaveDeserializer>)(r => r.ReadIntList()),
                  message = GameTexts.SaveEndOfText },
        };
        foreach (var c in cases)
        {
            SaveDeserializer reader = new SaveDeserializer(c.text);
            SaveFormatError error = Assert.Throws<SaveFormatError>(() => c.read(reader), c.text);
            Assert.AreEqual(c.message, error.Message, c.text);
        }
        SaveFormatError overflow = Assert.Throws<SaveFormatError>(() => new SaveDeserializer("256").ReadByte());
        Assert.IsTrue(overflow.InnerException is OverflowException, "the cause is kept");
        Assert.IsTrue(Assert.Throws<SaveFormatError>(() => new SaveDeserializer("1x").ReadInt()).InnerException is FormatException);
    }

    [Test]
    public void ARecordReaderErrorPassesThrough()
    {
        SaveDeserializer reader = new SaveDeserializer("{1}");
        Assert.Throws<InvalidOperationException>(() => reader.ReadRecord<AllKinds>(r => { throw new InvalidOperationException(); }));
    }

    // Every cut and every changed character of a saved text either reads or raises the format error.
    [Test]
    public void DamagedTextOnlyEverRaisesTheFormatError()
    {
        string text = AllKinds.Write(Sample());
        for (int cut = 0; cut < text.Length; cut++)
            Assert.Throws<SaveFormatError>(() => new SaveDeserializer(text.Substring(0, cut)).ReadRecord<AllKinds>(AllKinds.Read), "cut at " + cut);
        Random random = new Random(91);
        const string alphabet = ",[]{}\"\\ 0123456789-.TFnil\n";
        for (int round = 0; round < 3000; round++)
        {
            char[] damaged = text.ToCharArray();
            for (int changes = random.Next(1, 4); changes > 0; changes--)
                damaged[random.Next(damaged.Length)] = alphabet[random.Next(alphabet.Length)];
            try
            {
                new SaveDeserializer(new string(damaged)).ReadRecord<AllKinds>(AllKinds.Read);
            }
            catch (SaveFormatError)
            {
            }
        }
        // A huge count in the text allocates nothing before it runs out of text.
        Assert.Throws<SaveFormatError>(() => new SaveDeserializer("[2147483647,1]").ReadIntList());
        Assert.Throws<SaveFormatError>(() => new SaveDeserializer("[2147483647,1]").ReadIntArray(-1));
    }
}
