using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The values a network view synchronises: written when the stream is writing, read into the references when it is reading.</summary>
    public sealed partial class BitStream
    {
        internal IntPtr m_Ptr;

        private void Serializeq(ref Quaternion value, float maximumDelta)
        {
            INTERNAL_CALL_Serializeq(this, ref value, maximumDelta);
        }

        private void Serializev(ref Vector3 value, float maximumDelta)
        {
            INTERNAL_CALL_Serializev(this, ref value, maximumDelta);
        }

        private void Serializen(ref NetworkViewID viewID)
        {
            INTERNAL_CALL_Serializen(this, ref viewID);
        }

        /// <summary>Writes or reads a bool.</summary>
        /// <param name="value">the value written, or the place read into</param>
        public void Serialize(ref bool value)
        {
            int t = value ? 1 : 0;
            Serializeb(ref t);
            value = t != 0;
        }

        /// <summary>Writes or reads a char.</summary>
        /// <param name="value">the value written, or the place read into</param>
        public void Serialize(ref char value)
        {
            Serializec(ref value);
        }

        /// <summary>Writes or reads a short.</summary>
        /// <param name="value">the value written, or the place read into</param>
        public void Serialize(ref short value)
        {
            Serializes(ref value);
        }

        /// <summary>Writes or reads an int.</summary>
        /// <param name="value">the value written, or the place read into</param>
        public void Serialize(ref int value)
        {
            Serializei(ref value);
        }

        /// <summary>Writes or reads a float.</summary>
        /// <param name="value">the value written, or the place read into</param>
        public void Serialize(ref float value)
        {
            Serialize(ref value, 1e-05f);
        }

        /// <summary>Writes or reads a float, sending it only when it changed by more than maxDelta.</summary>
        /// <param name="value">the value written, or the place read into</param>
        /// <param name="maxDelta">the smallest change sent</param>
        public void Serialize(ref float value, float maxDelta)
        {
            Serializef(ref value, maxDelta);
        }

        /// <summary>Writes or reads a rotation.</summary>
        /// <param name="value">the value written, or the place read into</param>
        public void Serialize(ref Quaternion value)
        {
            Serialize(ref value, 1e-05f);
        }

        /// <summary>Writes or reads a rotation, sending it only when it changed by more than maxDelta.</summary>
        /// <param name="value">the value written, or the place read into</param>
        /// <param name="maxDelta">the smallest change sent</param>
        public void Serialize(ref Quaternion value, float maxDelta)
        {
            Serializeq(ref value, maxDelta);
        }

        /// <summary>Writes or reads a vector.</summary>
        /// <param name="value">the value written, or the place read into</param>
        public void Serialize(ref Vector3 value)
        {
            Serialize(ref value, 1e-05f);
        }

        /// <summary>Writes or reads a vector, sending it only when it changed by more than maxDelta.</summary>
        /// <param name="value">the value written, or the place read into</param>
        /// <param name="maxDelta">the smallest change sent</param>
        public void Serialize(ref Vector3 value, float maxDelta)
        {
            Serializev(ref value, maxDelta);
        }

        /// <summary>Writes or reads a player.</summary>
        /// <param name="value">the value written, or the place read into</param>
        public void Serialize(ref NetworkPlayer value)
        {
            int index = value.index;
            Serializei(ref index);
            value.index = index;
        }

        /// <summary>Writes or reads a view id.</summary>
        /// <param name="viewID">the value written, or the place read into</param>
        public void Serialize(ref NetworkViewID viewID)
        {
            Serializen(ref viewID);
        }
    }
}
