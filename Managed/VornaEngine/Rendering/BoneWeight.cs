using System;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>The bones that move one vertex of a skinned mesh, up to four, and their weights.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct BoneWeight
    {
        float m_Weight0;
        float m_Weight1;
        float m_Weight2;
        float m_Weight3;
        int m_BoneIndex0;
        int m_BoneIndex1;
        int m_BoneIndex2;
        int m_BoneIndex3;

        /// <summary>The weight of the first bone.</summary>
        public float weight0 { get { return m_Weight0; } set { m_Weight0 = value; } }
        /// <summary>The weight of the second bone.</summary>
        public float weight1 { get { return m_Weight1; } set { m_Weight1 = value; } }
        /// <summary>The weight of the third bone.</summary>
        public float weight2 { get { return m_Weight2; } set { m_Weight2 = value; } }
        /// <summary>The weight of the fourth bone.</summary>
        public float weight3 { get { return m_Weight3; } set { m_Weight3 = value; } }
        /// <summary>The index of the first bone.</summary>
        public int boneIndex0 { get { return m_BoneIndex0; } set { m_BoneIndex0 = value; } }
        /// <summary>The index of the second bone.</summary>
        public int boneIndex1 { get { return m_BoneIndex1; } set { m_BoneIndex1 = value; } }
        /// <summary>The index of the third bone.</summary>
        public int boneIndex2 { get { return m_BoneIndex2; } set { m_BoneIndex2 = value; } }
        /// <summary>The index of the fourth bone.</summary>
        public int boneIndex3 { get { return m_BoneIndex3; } set { m_BoneIndex3 = value; } }

        Vector4 Weights
        {
            get { return new Vector4(m_Weight0, m_Weight1, m_Weight2, m_Weight3); }
        }

        bool SameBones(BoneWeight other)
        {
            return m_BoneIndex0 == other.m_BoneIndex0 && m_BoneIndex1 == other.m_BoneIndex1 &&
                   m_BoneIndex2 == other.m_BoneIndex2 && m_BoneIndex3 == other.m_BoneIndex3;
        }

        static int Bits(float f)
        {
            return BitConverter.ToInt32(BitConverter.GetBytes(f), 0);
        }

        /// <summary>The hash of the indices and weights.</summary>
        public override int GetHashCode()
        {
            return m_BoneIndex0 ^ (m_BoneIndex1 << 2) ^ (m_BoneIndex2 >> 2) ^ (m_BoneIndex3 >> 1) ^
                   (Bits(m_Weight0) << 5) ^ (Bits(m_Weight1) << 4) ^ (Bits(m_Weight2) >> 4) ^ (Bits(m_Weight3) >> 3);
        }

        /// <summary>Whether the object is a BoneWeight of the same indices and weights.</summary>
        /// <param name="other">the object compared</param>
        public override bool Equals(object other)
        {
            if (!(other is BoneWeight))
                return false;
            BoneWeight rhs = (BoneWeight)other;
            return SameBones(rhs) && Weights.Equals(rhs.Weights);
        }

        /// <summary>Whether both have the same indices and weights.</summary>
        /// <param name="lhs">a weight</param>
        /// <param name="rhs">another weight</param>
        public static bool operator ==(BoneWeight lhs, BoneWeight rhs)
        {
            return lhs.SameBones(rhs) && lhs.Weights == rhs.Weights;
        }

        /// <summary>Whether the two differ in an index or weight.</summary>
        /// <param name="lhs">a weight</param>
        /// <param name="rhs">another weight</param>
        public static bool operator !=(BoneWeight lhs, BoneWeight rhs)
        {
            return !(lhs == rhs);
        }
    }
}
