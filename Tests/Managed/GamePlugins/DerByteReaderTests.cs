using System;
using VornaTest;

namespace GamePluginsTests
{
    [TestFixture]
    public class DerByteReaderTests
    {
        static DerByteReader Over(params byte[] bytes)
        {
            return new DerByteReader(bytes);
        }

        static void FailsWith(string fragment, Action read)
        {
            var e = Assert.Throws<Exception>(read);
            Assert.IsTrue(e.Message.Contains(fragment), "'" + e.Message + "' lacks '" + fragment + "'");
        }

        [Test]
        public void LengthFields()
        {
            Assert.AreEqual(128, Over(0x81, 0x80).ReadLength());
            Assert.AreEqual(0, Over(0x80).ReadLength());
            Assert.AreEqual(0x7F, Over(0x7F).ReadLength());
            Assert.AreEqual(0x010203, Over(0x83, 1, 2, 3).ReadLength());
            Assert.AreEqual(unchecked((int)0xFF000001), Over(0x84, 0xFF, 0, 0, 1).ReadLength());
            FailsWith("too many bytes: 5", () => Over(0x85, 1, 2, 3, 4, 5).ReadLength());
            FailsWith("(length 1, remaining 0)", () => Over(0x82, 1).ReadLength());
        }

        [Test]
        public void PositionAndShortage()
        {
            DerByteReader reader = Over(1, 2, 3, 4, 5);
            Assert.AreEqual(0, reader.Position);
            Assert.AreEqual(new byte[] { 1, 2 }, reader.ReadBytes(2));
            Assert.AreEqual(2, reader.Position);
            Assert.AreEqual(3, reader.Remaining);
            Assert.AreEqual((byte)3, reader.ReadByte());
            FailsWith("(length 5, remaining 2)", () => reader.ReadBytes(5));
            Assert.AreEqual(2, reader.Remaining);
            Assert.AreEqual(0, reader.ReadBytes(0).Length);
            FailsWith("(length 1, remaining 0)", () => Over().ReadByte());
        }

        [Test]
        public void NextTagTests()
        {
            DerByteReader reader = Over(0x05, 0x00);
            Assert.IsTrue(reader.IsNextNull());
            Assert.IsFalse(reader.IsNextSequence());
            Assert.IsFalse(reader.IsNextInteger());
            Assert.AreEqual(0, reader.Position);
            Assert.IsTrue(Over(0x30).IsNextSequence());
            Assert.IsTrue(Over(0x04).IsNextOctetString());
            Assert.IsTrue(Over(0x03).IsNextBitString());
            Assert.IsTrue(Over(0x02).IsNextInteger());
            Assert.Throws<ArgumentOutOfRangeException>(() => Over().IsNextNull());
            Assert.Throws<ArgumentOutOfRangeException>(() => Over().IsNextInteger());
        }

        [Test]
        public void TypedReads()
        {
            DerByteReader reader = Over(0x30, 0x08, 0x02, 0x02, 0x00, 0xFF, 0x05, 0x00, 0x06, 0x00);
            Assert.AreEqual(8, reader.ReadSequence());
            Assert.AreEqual(new byte[] { 0x00, 0xFF }, reader.ReadInteger());
            reader.ReadNull();
            Assert.AreEqual(0, reader.ReadObjectId().Length);
            Assert.AreEqual(0, reader.Remaining);

            Assert.AreEqual(2, Over(0x04, 0x02, 1, 2).ReadOctetString());
            Assert.AreEqual(new byte[] { 9, 9 }, Over(0x17, 0x02, 9, 9).ReadAny());

            FailsWith("Expected DER INTEGER, found tag 4", () => Over(0x04, 0x00).ReadInteger());
            FailsWith("Expected DER SEQUENCE, found tag 49", () => Over(0x31, 0x00).ReadSequence());
            FailsWith("Expected DER NULL, found tag 2", () => Over(0x02, 0x00).ReadNull());
            FailsWith("NULL with non-zero length 1", () => Over(0x05, 0x01, 0x00).ReadNull());
            FailsWith("SEQUENCE longer than the data (length 3, remaining 2)", () => Over(0x30, 0x03, 1, 2).ReadSequence());
            FailsWith("INTEGER longer than the data (length 9, remaining 1)", () => Over(0x02, 0x09, 1).ReadInteger());
            FailsWith("OCTET STRING longer than the data", () => Over(0x04, 0x05).ReadOctetString());
            FailsWith("OBJECT IDENTIFIER longer than the data", () => Over(0x06, 0x05).ReadObjectId());
            FailsWith("(length 4, remaining 1)", () => Over(0x30, 0x04, 1).ReadAny());
        }

        [Test]
        public void BitStrings()
        {
            DerByteReader reader = Over(0x03, 0x02, 0x00, 0xAB);
            Assert.AreEqual(1, reader.ReadBitString());
            Assert.AreEqual((byte)0xAB, reader.ReadByte());
            FailsWith("unused bits", () => Over(0x03, 0x02, 0x01, 0xAB).ReadBitString());
            FailsWith("ended in the middle", () => Over(0x03, 0x00).ReadBitString());
        }

        [Test]
        public void NegativeLengthsFailWithoutReading()
        {
            byte[] negative = { 0x84, 0x80, 0x00, 0x00, 0x00 };
            Assert.Throws<OverflowException>(() => Over(DerBuilder.Concat(new byte[] { 0x02 }, negative)).ReadInteger());
            Assert.Throws<OverflowException>(() => Over(DerBuilder.Concat(new byte[] { 0x17 }, negative)).ReadAny());
            Assert.AreEqual(int.MinValue, Over(DerBuilder.Concat(new byte[] { 0x30 }, negative)).ReadSequence());
        }

        [Test]
        public void TheInputIsCopied()
        {
            byte[] data = { 0x02, 0x01, 0x07 };
            DerByteReader reader = Over(data);
            data[2] = 0x09;
            Assert.AreEqual(new byte[] { 0x07 }, reader.ReadInteger());
        }
    }
}
