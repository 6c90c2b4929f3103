using System;
using System.Runtime.CompilerServices;

namespace VornaTest
{
    // Calls of the test host that let recorders stand in for internal calls.
    public static class RecordedCalls
    {
        // Later bindings of a name win while no method of that name has been called yet.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Bind(string name, IntPtr function);

        // The managed object behind a reference a recorder received; null for a zero address.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern object ObjectAt(IntPtr address);

        // The reference a recorder returns for an object; the caller keeps the object alive.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern IntPtr AddressOf(object value);

        // The engine record of a new, empty GUI control-ID list, for an IDList's native pointer.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern IntPtr NewGUIList();

        public static string StringAt(IntPtr address)
        {
            return (string)ObjectAt(address);
        }
    }
}
