using System;
using System.Collections;
using System.Diagnostics;
using System.IO;
using System.Text;
using VornaTest;

namespace GamePluginsTests
{
    [Serializable]
    public class P
    {
        int x = 7;
        public string name = "p";
        protected int level = 2;

        public int X
        {
            get { return x; }
        }
    }

    [Serializable]
    public class Record
    {
        public int id;
        public ArrayList items;
        public int[] scores;
        public Child child;
        public object anything;
        [NonSerialized] public int skipped = 9;
        public bool woken;

        void __wakeup()
        {
            woken = true;
        }
    }

    [Serializable]
    public class Child
    {
        public string label;
        public string[][] grid;
    }

    // Making one leaves a file behind, so a test can see whether bytes made one.
    [Serializable]
    public class Marker
    {
        public static readonly string Path = System.IO.Path.Combine(System.IO.Path.GetTempPath(),
            "vorna-php-marker-" + Process.GetCurrentProcess().Id);

        public Marker()
        {
            File.WriteAllText(Path, "made");
        }
    }

    [Serializable]
    public class SameHash
    {
        public int value;

        public override int GetHashCode()
        {
            return 1;
        }

        public override bool Equals(object other)
        {
            return other is SameHash;
        }
    }

    [Serializable]
    public class Registered
    {
        public int value;
    }

    [Serializable]
    public class Holder
    {
        public object content;
    }

    [Serializable]
    public class Custom : IPhpCustomSerializable
    {
        public string data = "";

        public byte[] Serialize()
        {
            return Encoding.ASCII.GetBytes(data);
        }

        public void Unserialize(byte[] bytes)
        {
            data = Encoding.ASCII.GetString(bytes);
        }
    }

    [TestFixture]
    public class PhpSerializerTests
    {
        static string Write(object value)
        {
            return Encoding.UTF8.GetString(PhpSerializer.Serialize(value));
        }

        static object Read(string text)
        {
            return PhpSerializer.Deserialize(Encoding.UTF8.GetBytes(text));
        }

        [Test]
        public void AListOfANumberAndATextGoesBothWays()
        {
            const string text = "a:2:{i:0;i:1;i:1;s:2:\"ab\";}";
            Assert.AreEqual(text, Write(new ArrayList { 1, "ab" }));
            ArrayList list = (ArrayList)Read(text);
            Assert.AreEqual(2, list.Count);
            Assert.AreEqual((byte)1, list[0]);
            Assert.AreEqual("ab", list[1]);
        }

        [Test]
        public void KeysOutOfOrderGiveAHashTable()
        {
            Hashtable table = (Hashtable)Read("a:2:{i:0;s:1:\"a\";i:2;s:1:\"b\";}");
            Assert.AreEqual("a", table[0]);
            Assert.AreEqual("b", table[2]);
            Hashtable named = (Hashtable)Read("a:1:{s:1:\"k\";b:1;}");
            Assert.AreEqual(true, named["k"]);
        }

        [Test]
        public void ASharedListIsWrittenOnceAndReadBackShared()
        {
            ArrayList inner = new ArrayList { "x" };
            string text = Write(new ArrayList { inner, inner });
            Assert.AreEqual("a:2:{i:0;a:1:{i:0;s:1:\"x\";}i:1;R:2;}", text);
            ArrayList outer = (ArrayList)Read(text);
            Assert.IsTrue(ReferenceEquals(outer[0], outer[1]));
            Assert.AreEqual("x", ((ArrayList)outer[0])[0]);
        }

        [Test]
        public void AListInsideItselfReadsBackSharingItself()
        {
            ArrayList list = new ArrayList();
            list.Add(list);
            string text = Write(list);
            Assert.AreEqual("a:1:{i:0;R:1;}", text);
            ArrayList back = (ArrayList)Read(text);
            Assert.IsTrue(ReferenceEquals(back, back[0]));
        }

        [Test]
        public void NumbersReadBackAsTheSmallestTypeThatHoldsThem()
        {
            object[][] cases =
            {
                new object[] { "i:300;", (ushort)300 },
                new object[] { "i:-5;", (sbyte)-5 },
                new object[] { "i:-300;", (short)-300 },
                new object[] { "i:70000;", 70000 },
                new object[] { "d:4294967296;", 4294967296UL },
                new object[] { "d:-4294967296;", -4294967296L },
                new object[] { "d:7;", 7U },
                new object[] { "d:1.5;", 1.5m },
                new object[] { "d:1e10;", 1e10f },
                new object[] { "d:NAN;", double.NaN },
                new object[] { "d:-INF;", double.NegativeInfinity },
                new object[] { "b:1;", true },
                new object[] { "N;", null },
            };
            foreach (object[] c in cases)
                Assert.AreEqual(c[1], Read((string)c[0]), (string)c[0]);
            Assert.AreEqual("d:4294967296;", Write(4294967296L));
            Assert.AreEqual("d:INF;", Write(float.PositiveInfinity));
            Assert.AreEqual("s:1:\"c\";", Write('c'));
            PhpSerializerException notNumber = Assert.Throws<PhpSerializerException>(() => Read("i:x;"));
            Assert.AreEqual("Expected an integer before offset 4, found \"x\"", notNumber.Message);
            Assert.IsTrue(notNumber.InnerException is FormatException);
            PhpSerializerException tooLarge = Assert.Throws<PhpSerializerException>(() => Read("i:99999999999;"));
            Assert.IsTrue(tooLarge.InnerException is OverflowException);
        }

        [Test]
        public void NumbersIgnoreTheCurrentCulture()
        {
            Assert.AreEqual("d:0.5;", Write(0.5));
            Assert.AreEqual("d:0.5;", Write(0.5f));
            Assert.AreEqual("d:1.25;", Write(1.25m));
            Assert.AreEqual(0.5m, Read("d:0.5;"));
        }

        [Test]
        public void MemberNamesAreMangledByVisibility()
        {
            string text = Write(new P());
            Assert.AreEqual("O:1:\"P\":3:{s:4:\"\0P\0x\";i:7;s:4:\"name\";s:1:\"p\";s:8:\"\0*\0level\";i:2;}", text);
            P back = (P)PhpSerializer.Deserialize(Encoding.UTF8.GetBytes(text.Replace("i:7;", "i:8;")), typeof(P));
            Assert.AreEqual(8, back.X);
        }

        [Test]
        public void ATypedRecordWithNestedListsReadsBack()
        {
            Record record = new Record
            {
                id = 70000,
                items = new ArrayList { 1, new ArrayList { "a" } },
                scores = new[] { 3, 300 },
                child = new Child { label = "c", grid = new[] { new[] { "a", "b" } } },
                anything = new Registered()
            };
            byte[] bytes = PhpSerializer.Serialize(record);
            Assert.IsFalse(Encoding.UTF8.GetString(bytes).Contains("skipped"));
            Record back = (Record)PhpSerializer.Deserialize(bytes, typeof(Record));
            Assert.AreEqual(70000, back.id);
            Assert.AreEqual((byte)1, back.items[0]);
            Assert.AreEqual("a", ((ArrayList)back.items[1])[0]);
            Assert.AreEqual(new[] { 3, 300 }, back.scores);
            Assert.AreEqual("c", back.child.label);
            Assert.AreEqual("b", back.child.grid[0][1]);
            Assert.IsTrue(back.woken);
            // A type outside the record's fields stays a table of its members until it is allowed.
            Assert.IsTrue(back.anything is Hashtable);
            PhpSerializer.AllowType(typeof(Registered));
            back = (Record)PhpSerializer.Deserialize(bytes, typeof(Record));
            Assert.IsTrue(back.anything is Registered);
            // The untyped forms make no objects.
            Assert.IsTrue(PhpSerializer.Deserialize(bytes) is Hashtable);
        }

        [Test]
        public void BytesNamingAClassNeverRunItsCode()
        {
            File.Delete(Marker.Path);
            Assert.IsNotNull(new Marker());
            Assert.IsTrue(File.Exists(Marker.Path));
            File.Delete(Marker.Path);
            string marker = "O:6:\"Marker\":0:{}";
            Assert.IsTrue(Read(marker) is Hashtable);
            Assert.Throws<PhpSerializerException>(() => Read("C:6:\"Marker\":0:{}"));
            Holder holder = (Holder)PhpSerializer.Deserialize(Encoding.UTF8.GetBytes("O:6:\"Holder\":1:{s:7:\"content\";" + marker + "}"), typeof(Holder));
            Assert.IsTrue(holder.content is Hashtable);
            Assert.Throws<PhpSerializerException>(() => PhpSerializer.Deserialize(Encoding.UTF8.GetBytes("C:6:\"Marker\":0:{}"), typeof(Holder)));
            Assert.IsFalse(File.Exists(Marker.Path));
        }

        [Test]
        public void CustomClassesWriteTheirOwnBytes()
        {
            string text = Write(new Custom { data = "xyz" });
            Assert.AreEqual("C:6:\"Custom\":3:{xyz}", text);
            Custom back = (Custom)PhpSerializer.Deserialize(Encoding.UTF8.GetBytes(text), typeof(Custom));
            Assert.AreEqual("xyz", back.data);
        }

        [Test]
        public void ObjectsWithEqualHashCodesAreWrittenApart()
        {
            SameHash a = new SameHash { value = 1 };
            SameHash b = new SameHash { value = 2 };
            string text = Write(new ArrayList { a, b, a });
            Assert.AreEqual("a:3:{i:0;O:8:\"SameHash\":1:{s:5:\"value\";i:1;}i:1;O:8:\"SameHash\":1:{s:5:\"value\";i:2;}i:2;r:2;}", text);
        }

        [Test]
        public void NestingStopsAtTheLimit()
        {
            ArrayList deep = new ArrayList();
            ArrayList current = deep;
            for (int i = 0; i < 1001; i++)
            {
                ArrayList next = new ArrayList();
                current.Add(next);
                current = next;
            }
            Assert.Throws<PhpSerializerException>(() => Write(deep));
            StringBuilder text = new StringBuilder();
            for (int i = 0; i < 100000; i++)
                text.Append("a:1:{i:0;");
            Assert.Throws<PhpSerializerException>(() => Read(text.ToString()));
            Type nested = typeof(object);
            for (int i = 0; i < 1002; i++)
                nested = nested.MakeArrayType();
            Assert.Throws<PhpSerializerException>(() => PhpSerializer.ChangeType(deep, nested));
            ArrayList square = new ArrayList { new ArrayList { 1, 2 }, new ArrayList { 3 } };
            int[,] grid = (int[,])PhpSerializer.ChangeType(square, typeof(int[,]));
            Assert.AreEqual(3, grid[1, 0]);
            Assert.AreEqual(0, grid[1, 1]);
            Assert.Throws<InvalidCastException>(() => PhpSerializer.ChangeType(new ArrayList { new ArrayList { 1 }, 2 }, typeof(int[,])));
            Assert.AreEqual("a:2:{i:0;a:2:{i:0;i:1;i:1;i:2;}i:1;a:2:{i:0;i:3;i:1;i:0;}}", Write(grid));
            string within = Write(current);
            Assert.AreEqual("a:0:{}", within);
        }

        [Test]
        public void LengthsBeyondTheDataFailAtOnce()
        {
            foreach (string text in new[] { "s:2000000000:\"", "a:2000000000:{", "U:2000000000:\"", "s:-1:\"\";",
                                             "O:2000000000:\"", "C:1:\"P\":2000000000:{" })
                Assert.Throws<PhpSerializerException>(() => Read(text), text);
        }

        [Test]
        public void TruncatedAndUnknownDataFailsClearly()
        {
            Assert.AreEqual("The serialized data ends too early (at offset 0 of 0)", Assert.Throws<PhpSerializerException>(() => Read("")).Message);
            Assert.AreEqual("Unknown tag 'x' in the serialized data at offset 1", Assert.Throws<PhpSerializerException>(() => Read("x:1;")).Message);
            Assert.AreEqual("Expected four hexadecimal digits before offset 10, found \"zz9z\"",
                            Assert.Throws<PhpSerializerException>(() => Read("U:1:\"\\zz9z\";")).Message);
            Assert.AreEqual("Expected a 32-bit integer before offset 5, found \"1x\"", Assert.Throws<PhpSerializerException>(() => Read("s:1x:\"a\";")).Message);
            Assert.Throws<PhpSerializerException>(() => Read("i:12"));
            Assert.Throws<PhpSerializerException>(() => Read("s:5:\"ab"));
            Assert.Throws<PhpSerializerException>(() => Read("a:1:{b:1;i:0;}"));
            Assert.AreEqual("é", Read("U:1:\"\\00e9\";"));
        }

        [Test]
        public void MutatedTextsGiveOnlyTheListedErrors()
        {
            Record record = new Record { id = 5, items = new ArrayList { 1.5, "x", new Hashtable { { "k", -3 } } }, scores = new[] { 1 },
                                         child = new Child { label = "l" } };
            byte[][] seeds =
            {
                PhpSerializer.Serialize(record),
                PhpSerializer.Serialize(new ArrayList { new ArrayList { 1, 2 }, "ab", true, null, 4294967296L, 0.25 }),
                Encoding.UTF8.GetBytes("a:2:{i:0;a:1:{i:0;R:2;}i:1;r:3;}")
            };
            Random random = new Random(103);
            Stopwatch clock = Stopwatch.StartNew();
            int runs = 0;
            while (clock.ElapsedMilliseconds < 2000)
            {
                byte[] bytes = (byte[])seeds[random.Next(seeds.Length)].Clone();
                if (random.Next(2) == 0)
                    Array.Resize(ref bytes, random.Next(bytes.Length));
                else
                    for (int flips = random.Next(1, 4); flips > 0; flips--)
                        bytes[random.Next(bytes.Length)] = (byte)random.Next(256);
                try
                {
                    PhpSerializer.Deserialize(bytes, typeof(Record));
                }
                catch (PhpSerializerException e)
                {
                    if (e.Message.IndexOf("offset", StringComparison.Ordinal) < 0 && e.Message.IndexOf("does not convert", StringComparison.Ordinal) < 0)
                        Assert.Fail("no offset: " + e.Message + " for " + Convert.ToBase64String(bytes));
                }
                catch (Exception e)
                {
                    Assert.Fail(e.GetType().FullName + ": " + e.Message + " for " + Convert.ToBase64String(bytes));
                }
                runs++;
            }
            Assert.IsTrue(runs > 100, runs + " runs");
        }
    }
}
