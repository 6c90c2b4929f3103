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
