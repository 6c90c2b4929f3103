using System;
using VornaEngine;

namespace AudioScripts
{
    // Stands in for a script clip: the two callback methods the engine looks up on the clip's class.
    // Each read fills the array with the next values of a ramp of 1/65536 steps.
    public class PCMClipStandIn : VornaEngine.Object
    {
        public int reads;
        public int longest;
        public int position = -1;
        float next;

        void InvokePCMReaderCallback_Internal(float[] data)
        {
            reads++;
            if (data.Length > longest)
                longest = data.Length;
            for (int i = 0; i < data.Length; i++)
            {
                next += 1.0f / 65536.0f;
                data[i] = next;
            }
        }

        void InvokePCMSetPositionCallback_Internal(int newPosition)
        {
            position = newPosition;
        }
    }

    public class ThrowingPCMClip : VornaEngine.Object
    {
        void InvokePCMReaderCallback_Internal(float[] data)
        {
            throw new InvalidOperationException("no samples here");
        }

        void InvokePCMSetPositionCallback_Internal(int newPosition)
        {
        }
    }
}
