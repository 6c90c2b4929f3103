using System;
using System.Runtime.CompilerServices;
using System.Threading;
using VornaEngine;

namespace ExportGeneratedTests
{
    public struct Float3
    {
        public float x, y, z;
    }

    public struct Float4
    {
        public float x, y, z, w;
    }

    // Large enough to come back through storage the caller provides.
    public struct Matrix16
    {
        public float m00, m10, m20, m30, m01, m11, m21, m31, m02, m12, m22, m32, m03, m13, m23, m33;
    }

    // A value wrapper: its first declared field holds the native pointer; the runtime lays the
    // reference field out first.
    public class ValueHandle
    {
        internal IntPtr m_Ptr;
        public string label = "handle";
    }

    // An engine-object wrapper class of the tests.
    public class Probe : VornaEngine.Object
    {
    }

    // Internal calls the tests register themselves, implemented with the binding helpers.
    public static class Frame
    {
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void TakeString(string text);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern string MakeEngineText(int which);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern int ResolveGameObject(GameObject gameObject);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern GameObject WrapperOf(int instanceID);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void RaiseVorna(int length);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool Not(bool value);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern int Sum(int[] values);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern float[] MakeFloats(int count);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern Float3[] MakeFloat3s(int count);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern Float4[] MakeFloat4s(int count);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern GameObject[] MakeWrappers(int[] instanceIDs);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern string[] MakeStrings(int count);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern long HandlePointer(ValueHandle handle);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern int CreateProbe(Probe wrapper);
    }

    // Bound by the tests to a generated function of a call that has no native implementation.
    public static class Unbound
    {
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern float Float();
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern Matrix16 Matrix();
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern object Reference(object argument);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void WithArguments(int a, string b, double c, Float4 d);
    }

    // For the reflection check: one call the tests register and one nobody registers.
    public class Declared
    {
        [MethodImpl(MethodImplOptions.InternalCall)] public extern int Registered();
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void NeverRegistered(int value);
        public int NotAnInternalCall() { return 0; }
    }

    // What the native tests run; each returns what it saw for the native side to check.
    public static class Driver
    {
        public static void TakeNull() { Frame.TakeString(null); }
        public static void TakeAscii(int length) { Frame.TakeString(new string('a', length)); }
        public static void TakeText(string text) { Frame.TakeString(text); }

        public static string EngineText(int which)
        {
            string text = Frame.MakeEngineText(which);
            return text == null ? "<null>" : text;
        }

        public static string Describe(Exception e)
        {
            return e.GetType().FullName + "|" + e.Message;
        }

        // What the call returned, or the class and message of what it threw.
        static string Outcome(Func<string> call)
        {
            try
            {
                return call();
            }
            catch (Exception e)
            {
                return Describe(e);
            }
        }

        public static string Resolve(GameObject gameObject)
        {
            return Outcome(() => Frame.ResolveGameObject(gameObject).ToString());
        }

        public static bool SameWrapperTwice(int instanceID)
        {
            GameObject first = Frame.WrapperOf(instanceID);
            GameObject second = Frame.WrapperOf(instanceID);
            return first != null && System.Object.ReferenceEquals(first, second);
        }

        public static string VornaMessage(int length)
        {
            return Outcome(() => { Frame.RaiseVorna(length); return "no exception"; });
        }

        // The byte the native side returned for each byte passed in as a bool.
        public static unsafe string Booleans()
        {
            string result = "";
            for (int raw = 0; raw < 4; raw++)
            {
                byte input = (byte)raw;
                bool value = *(bool*)&input;
                bool answer = Frame.Not(value);
                result += (*(byte*)&answer).ToString();
            }
            return result;
        }

        public static int SumOfNull() { return Frame.Sum(null); }
        public static int SumOf(int count)
        {
            int[] values = new int[count];
            for (int i = 0; i < count; i++)
                values[i] = i + 1;
            return Frame.Sum(values);
        }

        public static string HandlePointers()
        {
            ValueHandle handle = new ValueHandle();
            handle.m_Ptr = new IntPtr(0x1234);
            string result = Frame.HandlePointer(handle).ToString("x");
            handle.m_Ptr = IntPtr.Zero;
            result += "|" + Outcome(() => Frame.HandlePointer(handle).ToString("x"));
            return result + "|" + Outcome(() => Frame.HandlePointer(null).ToString("x"));
        }

        static string CheckArrays(int round, GameObject[] expected, int[] instanceIDs)
        {
            int count = 1 + round % 37;
            float[] floats = Frame.MakeFloats(count);
            if (floats.Length != count)
                return "float count " + floats.Length;
            for (int i = 0; i < count; i++)
                if (floats[i] != i * 0.5f)
                    return "float " + i;
            Float3[] float3s = Frame.MakeFloat3s(count);
            if (float3s.Length != count)
                return "float3 count " + float3s.Length;
            for (int i = 0; i < count; i++)
                if (float3s[i].x != i || float3s[i].y != i * 2 || float3s[i].z != i * 3)
                    return "float3 " + i;
            Float4[] float4s = Frame.MakeFloat4s(count);
            for (int i = 0; i < count; i++)
                if (float4s[i].x != i || float4s[i].w != -i)
                    return "float4 " + i;
            string[] strings = Frame.MakeStrings(count);
            if (strings.Length != count)
                return "string count " + strings.Length;
            for (int i = 0; i < count; i++)
                if (strings[i] != "text " + i)
                    return "string " + i;
            GameObject[] wrappers = Frame.MakeWrappers(instanceIDs);
            if (wrappers.Length != instanceIDs.Length)
                return "wrapper count " + wrappers.Length;
            for (int i = 0; i < wrappers.Length; i++)
                if (!System.Object.ReferenceEquals(wrappers[i], expected[i]))
                    return "wrapper " + i;
            return null;
        }

        // Array calls while another thread collects without pause, for at least the rounds and the
        // collections asked for; "ok" or the first mismatch.
        public static string ArraysUnderCollection(int rounds, int minimumCollections, int[] instanceIDs)
        {
            GameObject[] expected = new GameObject[instanceIDs.Length];
            for (int i = 0; i < instanceIDs.Length; i++)
                expected[i] = Frame.WrapperOf(instanceIDs[i]);
            bool stop = false;
            int collections = 0;
            Thread collector = new Thread(() =>
            {
                while (!Volatile.Read(ref stop))
                {
                    // Mostly the nursery, whose survivors move.
                    GC.Collect(collections % 8 == 7 ? GC.MaxGeneration : 0);
                    Volatile.Write(ref collections, collections + 1);
                    // Back-to-back collections would leave the calls no time to run between them.
                    Thread.Sleep(1);
                }
            });
            collector.Start();
            string failure = null;
            try
            {
                const int kMaximumRounds = 100000;
                for (int round = 0; failure == null && round < kMaximumRounds && (round < rounds || Volatile.Read(ref collections) < minimumCollections); round++)
                {
                    failure = CheckArrays(round, expected, instanceIDs);
                    // Garbage so that every collection has work and moves survivors.
                    object[] garbage = new object[64];
                    for (int i = 0; i < garbage.Length; i++)
                        garbage[i] = new byte[128 + i];
                }
            }
            catch (Exception e)
            {
                failure = Describe(e);
            }
            Volatile.Write(ref stop, true);
            collector.Join();
            if (failure == null && collections < minimumCollections)
                failure = "only " + collections + " collections ran";
            return failure ?? "ok";
        }

        public static int CreateProbe(Probe wrapper) { return Frame.CreateProbe(wrapper); }

        public static string CreateProbeFor(Probe wrapper)
        {
            return Outcome(() => Frame.CreateProbe(wrapper).ToString());
        }

        public static string CallUnbound(int which)
        {
            switch (which)
            {
                case 0: return Outcome(() => "returned " + Unbound.Float());
                case 1: return Outcome(() => "returned " + Unbound.Matrix().m33);
                case 2: return Outcome(() => "returned " + Unbound.Reference("x"));
                default: return Outcome(() => { Unbound.WithArguments(1, "two", 3.0, new Float4()); return "returned"; });
            }
        }
    }
}
