using System;
using System.Collections.Generic;
using System.Security.Cryptography;
using System.Text;
using VornaTest;

namespace GamePluginsTests
{
    [TestFixture]
    public class DerKeyReaderTests
    {
        static void FailsWith(string fragment, Action read)
        {
            var e = Assert.Throws<Exception>(read);
            Assert.IsTrue(e.Message.Contains(fragment), "'" + e.Message + "' lacks '" + fragment + "'");
        }

        static void SameRsa(OpenSslKey key, RSAParameters p, bool full)
        {
            Assert.AreEqual(OpenSslKeys.FromHex(key.ModulusHex), p.Modulus, "modulus");
            Assert.AreEqual(key.Values["modulus"], p.Modulus, "modulus");
            Assert.AreEqual(key.Values["publicExponent"], p.Exponent, "exponent");
            if (!full)
            {
                Assert.IsNull(p.D);
                return;
            }
            Assert.AreEqual(key.Values["privateExponent"], p.D, "D");
            Assert.AreEqual(key.Values["prime1"], p.P, "P");
            Assert.AreEqual(key.Values["prime2"], p.Q, "Q");
            Assert.AreEqual(key.Values["exponent1"], p.DP, "DP");
            Assert.AreEqual(key.Values["exponent2"], p.DQ, "DQ");
            Assert.AreEqual(key.Values["coefficient"], p.InverseQ, "InverseQ");
        }

        [Test]
        public void TrimInteger()
        {
            Assert.AreEqual(new byte[] { 0xFF }, DerKeyReader.TrimInteger(new byte[] { 0x00, 0xFF }));
            Assert.AreEqual(new byte[] { 0x00 }, DerKeyReader.TrimInteger(new byte[] { 0x00 }));
            Assert.AreEqual(new byte[] { 0x00, 0x01 }, DerKeyReader.TrimInteger(new byte[] { 0x00, 0x00, 0x01 }));
            byte[] plain = { 0x12, 0x34 };
            byte[] copy = DerKeyReader.TrimInteger(plain);
            Assert.AreEqual(plain, copy);
            Assert.IsFalse(ReferenceEquals(plain, copy));
            Assert.Throws<IndexOutOfRangeException>(() => DerKeyReader.TrimInteger(new byte[0]));
            Assert.IsTrue(DerKeyReader.BytesEqual(new byte[] { 1, 2 }, new byte[] { 1, 2 }));
            Assert.IsFalse(DerKeyReader.BytesEqual(new byte[] { 1, 2 }, new byte[] { 1, 2, 3 }));
            Assert.IsFalse(DerKeyReader.BytesEqual(new byte[] { 1, 2 }, new byte[] { 1, 3 }));
        }

        [Test]
        public void ReadsOpenSslRsaKeysInEveryLayout()
        {
            foreach (OpenSslKey key in OpenSslKeys.Rsa)
            {
                SameRsa(key, new DerKeyReader(key.Pkcs1Private).ReadRsaPrivateKey(), true);
                SameRsa(key, new DerKeyReader(key.Pkcs8Private).ReadPrivateKeyInfo(), true);
                SameRsa(key, new DerKeyReader(key.SubjectPublicKeyInfo).ReadPublicKeyInfo(), false);
                SameRsa(key, new DerKeyReader(key.Pkcs1Public).ReadRsaPublicKey(), false);

                // The class library takes the parameter sets as they are read.
                using (RSACryptoServiceProvider publicKey = new RSACryptoServiceProvider())
                using (RSACryptoServiceProvider privateKey = new RSACryptoServiceProvider())
                {
                    publicKey.ImportParameters(new DerKeyReader(key.SubjectPublicKeyInfo).ReadPublicKeyInfo());
                    privateKey.ImportParameters(new DerKeyReader(key.Pkcs1Private).ReadRsaPrivateKey());
                    byte[] message = Encoding.ASCII.GetBytes("round trip");
                    Assert.AreEqual(message, privateKey.Decrypt(publicKey.Encrypt(message, false), false));
                }
            }
        }

        [Test]
        public void ReadsOpenSslDsaKeys()
        {
            OpenSslKey key = OpenSslKeys.Dsa;
            DSAParameters open = new DerKeyReader(key.SubjectPublicKeyInfo).ReadDsaPublicKeyInfo();
            DSAParameters secret = new DerKeyReader(key.Pkcs8Private).ReadDsaPrivateKeyInfo();
            foreach (DSAParameters p in new[] { open, secret })
            {
                Assert.AreEqual(key.Values["P"], p.P, "P");
                Assert.AreEqual(key.Values["Q"], p.Q, "Q");
                Assert.AreEqual(key.Values["G"], p.G, "G");
            }
            Assert.AreEqual(key.Values["pub"], open.Y, "Y");
            Assert.IsNull(open.X);
            Assert.AreEqual(key.Values["priv"], secret.X, "X");
            Assert.IsNull(secret.Y);
        }

        [Test]
        public void WrongAlgorithms()
        {
            OpenSslKey rsa = OpenSslKeys.Rsa[0];
            OpenSslKey dsa = OpenSslKeys.Dsa;
            FailsWith("not DSA", () => new DerKeyReader(rsa.SubjectPublicKeyInfo).ReadDsaPublicKeyInfo());
            FailsWith("not DSA", () => new DerKeyReader(rsa.Pkcs8Private).ReadDsaPrivateKeyInfo());
            FailsWith("not RSA", () => new DerKeyReader(dsa.SubjectPublicKeyInfo).ReadPublicKeyInfo());
            FailsWith("not RSA", () => new DerKeyReader(dsa.Pkcs8Private).ReadPrivateKeyInfo());
        }

        // Offset of the version INTEGER's content: after the outer SEQUENCE header and 02 01.
        static int VersionOffset(byte[] der)
        {
            int header = (der[1] & 0x80) == 0 ? 2 : 2 + (der[1] & 0x7F);
            Assert.AreEqual((byte)0x02, der[header]);
            Assert.AreEqual((byte)0x01, der[header + 1]);
            return header + 2;
        }

        [Test]
        public void WrongVersionsCarryTheirValue()
        {
            OpenSslKey key = OpenSslKeys.Rsa[0];
            byte[] pkcs1 = (byte[])key.Pkcs1Private.Clone();
            pkcs1[VersionOffset(pkcs1)] = 1;
            var e = Assert.Throws<Exception>(() => new DerKeyReader(pkcs1).ReadRsaPrivateKey());
            Assert.AreEqual("Unsupported RSA private key version 1", e.Message);
            pkcs1[VersionOffset(pkcs1)] = 0xC8;
            e = Assert.Throws<Exception>(() => new DerKeyReader(pkcs1).ReadRsaPrivateKey());
            Assert.AreEqual("Unsupported RSA private key version 200", e.Message);

            byte[] pkcs8 = (byte[])key.Pkcs8Private.Clone();
            pkcs8[VersionOffset(pkcs8)] = 3;
            e = Assert.Throws<Exception>(() => new DerKeyReader(pkcs8).ReadPrivateKeyInfo());
            Assert.AreEqual("Unsupported private key info version 3", e.Message);

            byte[] dsa = (byte[])OpenSslKeys.Dsa.Pkcs8Private.Clone();
            dsa[VersionOffset(dsa)] = 1;
            e = Assert.Throws<Exception>(() => new DerKeyReader(dsa).ReadDsaPrivateKeyInfo());
            Assert.AreEqual("Unsupported DSA private key version", e.Message);

            byte[] twoByteVersion = DerBuilder.Sequence(DerBuilder.Integer(0x01, 0x00), DerBuilder.Integer(5));
            e = Assert.Throws<Exception>(() => new DerKeyReader(twoByteVersion).ReadRsaPrivateKey());
            Assert.AreEqual("Unsupported RSA private key version 256", e.Message);
            byte[] emptyVersion = DerBuilder.Sequence(DerBuilder.Integer());
            Assert.Throws<IndexOutOfRangeException>(() => new DerKeyReader(emptyVersion).ReadRsaPrivateKey());
        }

        [Test]
        public void OuterSequenceMustCoverTheData()
        {
            byte[] body = DerBuilder.Sequence(DerBuilder.Integer(0x00, 0xC3), DerBuilder.Integer(3));
            RSAParameters p = new DerKeyReader(body).ReadRsaPublicKey();
            Assert.AreEqual(new byte[] { 0xC3 }, p.Modulus);
            Assert.AreEqual(new byte[] { 3 }, p.Exponent);

            FailsWith("SEQUENCE longer than the data (length 7, remaining 8)",
                () => new DerKeyReader(DerBuilder.Concat(body, new byte[] { 0 })).ReadRsaPublicKey());

            byte[] extra = DerBuilder.Sequence(DerBuilder.Integer(0x00, 0xC3), DerBuilder.Integer(3), DerBuilder.Integer(9));
            Assert.AreEqual(new byte[] { 3 }, new DerKeyReader(extra).ReadRsaPublicKey().Exponent);
        }

        [Test]
        public void PublicKeyInfoEdges()
        {
            byte[] rsaKey = DerBuilder.Sequence(DerBuilder.Integer(0x00, 0xC3), DerBuilder.Integer(1, 0, 1));
            byte[] good = DerBuilder.PublicKeyInfo(DerBuilder.Null(), DerBuilder.BitString(0, rsaKey));
            RSAParameters p = new DerKeyReader(good).ReadPublicKeyInfo();
            Assert.AreEqual(new byte[] { 0xC3 }, p.Modulus);
            Assert.AreEqual(new byte[] { 1, 0, 1 }, p.Exponent);

            // Parameters of another kind are skipped as one element.
            byte[] otherParameters = DerBuilder.PublicKeyInfo(DerBuilder.Element(0x04, new byte[] { 7, 7 }), DerBuilder.BitString(0, rsaKey));
            Assert.AreEqual(new byte[] { 0xC3 }, new DerKeyReader(otherParameters).ReadPublicKeyInfo().Modulus);

            // Without parameters the BIT STRING is skipped in their place and then missing.
            byte[] noParameters = DerBuilder.Sequence(DerBuilder.Sequence(DerBuilder.RsaOid), DerBuilder.BitString(0, rsaKey));
            Assert.Throws<Exception>(() => new DerKeyReader(noParameters).ReadPublicKeyInfo());

            byte[] unusedBits = DerBuilder.PublicKeyInfo(DerBuilder.Null(), DerBuilder.BitString(1, rsaKey));
            FailsWith("unused bits", () => new DerKeyReader(unusedBits).ReadPublicKeyInfo());

            byte[] shortKey = DerBuilder.PublicKeyInfo(DerBuilder.Null(),
                DerBuilder.BitString(0, DerBuilder.Sequence(DerBuilder.Integer(5)), DerBuilder.Integer(3)));
            FailsWith("Key length out of range", () => new DerKeyReader(shortKey).ReadPublicKeyInfo());
        }

        static readonly Type[] ReaderFailures =
        {
            typeof(Exception), typeof(ArgumentOutOfRangeException), typeof(IndexOutOfRangeException),
            typeof(OverflowException), typeof(ArithmeticException),
        };

        static void ReadEveryLayout(byte[] data)
        {
            Func<byte[], object>[] reads =
            {
                d => new DerKeyReader(d).ReadPublicKeyInfo(),
                d => new DerKeyReader(d).ReadRsaPublicKey(),
                d => new DerKeyReader(d).ReadRsaPrivateKey(),
                d => new DerKeyReader(d).ReadPrivateKeyInfo(),
                d => new DerKeyReader(d).ReadDsaPublicKeyInfo(),
                d => new DerKeyReader(d).ReadDsaPrivateKeyInfo(),
            };
            foreach (Func<byte[], object> read in reads)
            {
                try
                {
                    read(data);
                }
                catch (Exception e)
                {
                    if (Array.IndexOf(ReaderFailures, e.GetType()) < 0)
                        Assert.Fail("unexpected " + e.GetType().Name + " (" + e.Message + ") on " + ExternalTool.Hex(data));
                }
            }
        }

        // Random and mutated key bytes give the reader's own failures and nothing else.
        [Test]
        public void FuzzedKeysFailCleanly()
        {
            Random random = new Random(41);
            List<byte[]> seeds = new List<byte[]>();
            OpenSslKey rsa = OpenSslKeys.Rsa[0];
            seeds.Add(rsa.Pkcs1Private);
            seeds.Add(rsa.Pkcs8Private);
            seeds.Add(rsa.SubjectPublicKeyInfo);
            seeds.Add(rsa.Pkcs1Public);
            seeds.Add(OpenSslKeys.Dsa.Pkcs8Private);
            seeds.Add(OpenSslKeys.Dsa.SubjectPublicKeyInfo);

            for (int i = 0; i < 600; i++)
            {
                byte[] data = new byte[random.Next(0, 64)];
                random.NextBytes(data);
                if (data.Length > 0 && random.Next(2) == 0)
                    data[0] = 0x30;
                ReadEveryLayout(data);
            }
            for (int i = 0; i < 2400; i++)
            {
                List<byte> data = new List<byte>(seeds[i % seeds.Count]);
                int edits = random.Next(1, 4);
                for (int e = 0; e < edits && data.Count > 0; e++)
                {
                    int at = random.Next(data.Count);
                    switch (random.Next(5))
                    {
                        case 0: data[at] = (byte)random.Next(256); break;
                        case 1: data[at] ^= (byte)(1 << random.Next(8)); break;
                        case 2: data.RemoveAt(at); break;
                        case 3: data.Insert(at, (byte)random.Next(256)); break;
                        default: data.RemoveRange(at, data.Count - at); break;
                    }
                }
                ReadEveryLayout(data.ToArray());
            }
        }
    }
}
