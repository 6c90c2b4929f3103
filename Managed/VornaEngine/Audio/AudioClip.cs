using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class AudioClip : Object
    {
        public delegate void PCMReaderCallback(float[] data);

        public delegate void PCMSetPositionCallback(int position);

        PCMReaderCallback pcmReaderCallback;
        PCMSetPositionCallback pcmSetPositionCallback;

        public AudioClip()
        {
        }

        event PCMReaderCallback m_PCMReaderCallback
        {
            add { pcmReaderCallback = (PCMReaderCallback)System.Delegate.Combine(pcmReaderCallback, value); }
            remove { pcmReaderCallback = (PCMReaderCallback)System.Delegate.Remove(pcmReaderCallback, value); }
        }

        event PCMSetPositionCallback m_PCMSetPositionCallback
        {
            add { pcmSetPositionCallback = (PCMSetPositionCallback)System.Delegate.Combine(pcmSetPositionCallback, value); }
            remove { pcmSetPositionCallback = (PCMSetPositionCallback)System.Delegate.Remove(pcmSetPositionCallback, value); }
        }

        public static AudioClip Create(string name, int lengthSamples, int channels, int frequency, bool _3D, bool stream)
        {
            return Create(name, lengthSamples, channels, frequency, _3D, stream, null, null);
        }

        public static AudioClip Create(string name, int lengthSamples, int channels, int frequency, bool _3D, bool stream, PCMReaderCallback pcmreadercallback)
        {
            return Create(name, lengthSamples, channels, frequency, _3D, stream, pcmreadercallback, null);
        }

        public static AudioClip Create(string name, int lengthSamples, int channels, int frequency, bool _3D, bool stream, PCMReaderCallback pcmreadercallback, PCMSetPositionCallback pcmsetpositioncallback)
        {
            AudioClip clip = Construct_Internal();
            if (pcmreadercallback != null)
                clip.m_PCMReaderCallback += pcmreadercallback;
            if (pcmsetpositioncallback != null)
                clip.m_PCMSetPositionCallback += pcmsetpositioncallback;
            clip.Init_Internal(name, lengthSamples, channels, frequency, _3D, stream);
            return clip;
        }

        void InvokePCMReaderCallback_Internal(float[] data)
        {
            if (pcmReaderCallback != null)
                pcmReaderCallback(data);
        }

        void InvokePCMSetPositionCallback_Internal(int position)
        {
            if (pcmSetPositionCallback != null)
                pcmSetPositionCallback(position);
        }
    }
}
