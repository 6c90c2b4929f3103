using System;

namespace VornaEngine
{
    // Base of script objects standing for a native engine structure; the engine sets the pointer.
    public class NativeReference
    {
        private IntPtr nativePointer;

        public NativeReference()
        {
        }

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

        public static bool operator !=(NativeReference x, NativeReference y)
        {
            return !(x == y);
        }

        public static implicit operator bool(NativeReference exists)
        {
            return exists != null;
        }

        public override bool Equals(object o)
        {
            return (o as NativeReference) == this;
        }

        public override int GetHashCode()
        {
            return (int)nativePointer.ToInt64();
        }
    }
}
