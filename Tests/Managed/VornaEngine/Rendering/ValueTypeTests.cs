using System;
using VornaEngine;
using VornaTest;

namespace VornaEngineRecordedTests
{
    [TestFixture]
    public class ValueTypeTests
    {
        static BoneWeight Weight(float w0, float w1, float w2, float w3, int b0, int b1, int b2, int b3)
        {
            BoneWeight w = new BoneWeight();
            w.weight0 = w0;
            w.weight1 = w1;
            w.weight2 = w2;
            w.weight3 = w3;
            w.boneIndex0 = b0;
            w.boneIndex1 = b1;
            w.boneIndex2 = b2;
            w.boneIndex3 = b3;
            return w;
        }

        static int Bits(float f)
        {
            return BitConverter.ToInt32(BitConverter.GetBytes(f), 0);
        }

        [Test]
        public void BoneWeightsTolerateTinyWeightDifferencesOnlyInTheOperator()
        {
            BoneWeight a = Weight(0.5f, 0.25f, 0.125f, 0.125f, 1, 2, 3, 4);
            BoneWeight b = Weight(0.5f + 1e-7f, 0.25f, 0.125f, 0.125f, 1, 2, 3, 4);
            Assert.IsTrue(a != Weight(0.5f, 0.25f, 0.125f, 0.125f, 1, 2, 3, 5));
            Assert.IsTrue(a == b);
            Assert.IsFalse(a != b);
            Assert.IsFalse(a.Equals(b));
            Assert.IsTrue(a.Equals(Weight(0.5f, 0.25f, 0.125f, 0.125f, 1, 2, 3, 4)));
            Assert.IsFalse(a.Equals(Weight(0.5f, 0.25f, 0.125f, 0.125f, 1, 2, 4, 3)));
            Assert.IsFalse(a.Equals("a weight"));
            Assert.IsFalse(a.Equals(null));
        }

        [Test]
        public void TheBoneWeightHashShiftsTheFloatBitsArithmetically()
        {
            // Negative weights and indices make the arithmetic shifts show.
            BoneWeight w = Weight(-0.5f, 0.75f, -2f, -1e-3f, -3, 7, -9, -1);
            int expected = -3 ^ (7 << 2) ^ (-9 >> 2) ^ (-1 >> 1) ^
                           (Bits(-0.5f) << 5) ^ (Bits(0.75f) << 4) ^ (Bits(-2f) >> 4) ^ (Bits(-1e-3f) >> 3);
            Assert.AreEqual(expected, w.GetHashCode());
            Assert.IsTrue(Bits(-2f) >> 4 < 0);
        }

        [Test]
        public void ParticlePropertiesReachTheirOwnFields()
        {
            Particle p = new Particle();
            p.position = new Vector3(1, 2, 3);
            p.velocity = new Vector3(4, 5, 6);
            p.energy = 7;
            p.startEnergy = 8;
            p.size = 9;
            p.rotation = 10;
            p.angularVelocity = 11;
            p.color = new Color(0.1f, 0.2f, 0.3f, 0.4f);
            Assert.AreEqual(new Vector3(1, 2, 3), p.position);
            Assert.AreEqual(new Vector3(4, 5, 6), p.velocity);
            Assert.AreEqual(new[] { 7f, 8f, 9f, 10f, 11f }, new[] { p.energy, p.startEnergy, p.size, p.rotation, p.angularVelocity });
            Assert.AreEqual(new Color(0.1f, 0.2f, 0.3f, 0.4f), p.color);
        }

        [Test]
        public void ACameraFacesTheUserOnlyWithBitZeroSet()
        {
            int[] flags = { 0, 1, 2, 3, -1, -2 };
            bool[] front = { false, true, false, true, true, false };
            for (int i = 0; i < flags.Length; i++)
            {
                WebCamDevice d = new WebCamDevice();
                d.m_Flags = flags[i];
                d.m_Name = "cam";
                Assert.AreEqual(front[i], d.isFrontFacing, "flags " + flags[i]);
                Assert.AreEqual("cam", d.name);
            }
        }

        [Test]
        public void ThePrimaryLightmapIsTheLightmap()
        {
            LightmapData data = new LightmapData();
            Texture2D first = (Texture2D)System.Runtime.Serialization.FormatterServices.GetUninitializedObject(typeof(Texture2D));
            Texture2D second = (Texture2D)System.Runtime.Serialization.FormatterServices.GetUninitializedObject(typeof(Texture2D));
            data.primaryLightmap = first;
            Assert.IsTrue(ReferenceEquals(first, data.lightmap));
            data.lightmap = second;
            Assert.IsTrue(ReferenceEquals(second, data.primaryLightmap));
            Assert.IsNull((object)data.indirectLightmap);
        }
    }
}
