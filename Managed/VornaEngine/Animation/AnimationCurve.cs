using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>A curve of keys, evaluated at any time; it owns its engine curve from the constructor to the finalizer.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public sealed partial class AnimationCurve
    {
        internal IntPtr m_Ptr;

        /// <summary>Makes a curve through the given keys.</summary>
        /// <param name="keys">the keys, in time order</param>
        public AnimationCurve(params Keyframe[] keys)
        {
            Init(keys);
        }

        /// <summary>Makes a curve without keys.</summary>
        public AnimationCurve()
        {
            Init(null);
        }

        /// <summary>Frees the engine curve.</summary>
        ~AnimationCurve()
        {
            Cleanup();
        }

        /// <summary>The keys of the curve, copied; setting replaces them all.</summary>
        public Keyframe[] keys
        {
            get { return GetKeys(); }
            set { SetKeys(value); }
        }

        /// <summary>Adds a key; returns its index, or -1 when a key of the same time is there.</summary>
        /// <param name="key">the key to add</param>
        /// <returns>the new key's index, or -1</returns>
        public int AddKey(Keyframe key)
        {
            return AddKey_Internal(key);
        }

        int AddKey_Internal(Keyframe key)
        {
            return INTERNAL_CALL_AddKey_Internal(this, ref key);
        }

        /// <summary>Moves the key at the index to a new time and value; returns the key's new index.</summary>
        /// <param name="index">the key to move</param>
        /// <param name="key">its new time and value</param>
        /// <returns>the key's index after the move</returns>
        public int MoveKey(int index, Keyframe key)
        {
            return INTERNAL_CALL_MoveKey(this, index, ref key);
        }

        /// <summary>The key at the index.</summary>
        /// <param name="index">from 0 to length - 1</param>
        public Keyframe this[int index]
        {
            get { return GetKey_Internal(index); }
        }

        Keyframe GetKey_Internal(int index)
        {
            Keyframe result;
            GetKey_Internal(index, out result);
            return result;
        }

        /// <summary>A straight line from one time and value to another.</summary>
        /// <param name="timeStart">the first key's time</param>
        /// <param name="valueStart">the first key's value</param>
        /// <param name="timeEnd">the last key's time</param>
        /// <param name="valueEnd">the last key's value</param>
        public static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
        {
            float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
            Keyframe[] keys = { new Keyframe(timeStart, valueStart, 0.0F, tangent), new Keyframe(timeEnd, valueEnd, tangent, 0.0F) };
            return new AnimationCurve(keys);
        }

        /// <summary>An S-shaped ease in and out from one time and value to another.</summary>
        /// <param name="timeStart">the first key's time</param>
        /// <param name="valueStart">the first key's value</param>
        /// <param name="timeEnd">the last key's time</param>
        /// <param name="valueEnd">the last key's value</param>
        public static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
        {
            Keyframe[] keys = { new Keyframe(timeStart, valueStart, 0.0F, 0.0F), new Keyframe(timeEnd, valueEnd, 0.0F, 0.0F) };
            return new AnimationCurve(keys);
        }
    }
}
