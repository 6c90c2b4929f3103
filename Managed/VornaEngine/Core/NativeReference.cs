using System;

namespace VornaEngine
{
    /// <summary>Base of script objects standing for a native engine structure; the engine sets the pointer.</summary>
    public class NativeReference
    {
        private IntPtr nativePointer;

        /// <summary>A reference to no structure yet.</summary>
        public NativeReference()
        {
        }

        /// <summary>Whether both refer to the same structure; a reference to none equals null.</summary>
        /// <param name="x">a reference</param>
        /// <param name="y">another reference</param>
        public static bool operator ==(NativeReference x, NativeReference y)
        {
            object left = x;
            object right = y;
            if (left == null && right == null)
                return true;
            if (right == null)
                return x.nativePointer == IntPtr.Zero;
            if (left == null)
                return y.nativePointer == IntPtr.Zero;
            return x.nativePointer == y.nativePointer;
        }

        /// <summary>Whether the two refer to different structures.</summary>
        /// <param name="x">a reference</param>
        /// <param name="y">another reference</param>
        public static bool operator !=(NativeReference x, NativeReference y)
        {
            return !(x == y);
        }

        /// <summary>Whether the reference refers to a structure.</summary>
        /// <param name="exists">the reference</param>
        public static implicit operator bool(NativeReference exists)
        {
            return exists != null;
        }

        /// <summary>Whether the object refers to the same structure.</summary>
        /// <param name="o">the object compared</param>
        public override bool Equals(object o)
        {
            return (o as NativeReference) == this;
        }

        /// <summary>The hash of the structure's address.</summary>
        public override int GetHashCode()
        {
            return (int)nativePointer.ToInt64();
        }
    }
}
