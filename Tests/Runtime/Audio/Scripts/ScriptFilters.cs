using System;
using System.Threading;
using VornaEngine;

namespace AudioScripts
{
    // Halves every sample and notes what the last block looked like.
    public class HalvingFilter : MonoBehaviour
    {
        public static int mainThread;
        public static int calls;
        public static int lastChannels;
        public static int lastLength;
        public static int offMainThreadCalls;

        public static void MarkMainThread()
        {
            mainThread = Thread.CurrentThread.ManagedThreadId;
            calls = 0;
            lastChannels = 0;
            lastLength = 0;
            offMainThreadCalls = 0;
        }

        void OnAudioFilterRead(float[] data, int channels)
        {
            calls++;
            lastChannels = channels;
            lastLength = data.Length;
            if (Thread.CurrentThread.ManagedThreadId != mainThread)
                offMainThreadCalls++;
            for (int i = 0; i < data.Length; i++)
                data[i] *= 0.5f;
        }
    }

    // Once armed, collects inside one block, a moment after it says it holds the block, so that
    // the main thread is waiting for the block by then.
    public class CollectingFilter : MonoBehaviour
    {
        // 0 idle, 1 armed, 2 in the block, 3 collected.
        public static volatile int state;

        public static void Arm()
        {
            state = 1;
        }

        void OnAudioFilterRead(float[] data, int channels)
        {
            if (state != 1)
                return;
            state = 2;
            Thread.Sleep(100);
            GC.Collect();
            state = 3;
        }
    }

    public class ThrowingFilter : MonoBehaviour
    {
        void OnAudioFilterRead(float[] data, int channels)
        {
            for (int i = 0; i < data.Length; i++)
                data[i] = 0.0f;
            throw new InvalidOperationException("filter failed");
        }
    }
}
