using VornaEngine;

namespace AudioScripts
{
    // Drives a source through its script face; the test reads what the engine stored.
    public static class AudioSourceProbe
    {
        public static float[] SetAndRead(AudioSource source)
        {
            source.volume = 3.0f;
            source.priority = 300;
            source.spread = 720.0f;
            source.rolloffMode = AudioRolloffMode.Linear;
            float factor = source.rolloffFactor;
            return new float[] { source.volume, source.priority, source.spread, (float)source.rolloffMode, factor };
        }

        public static bool PlayLater(AudioSource source, AudioClip clip)
        {
            source.clip = clip;
            source.Play(44100);
            return source.isPlaying && object.ReferenceEquals(source.clip, clip);
        }

        // A mono 48 kHz clip made and filled by the script; its figures as the script reads them.
        public static AudioClip MadeClip(float[] figures)
        {
            AudioClip clip = AudioClip.Create("made", 4800, 1, 48000, true, false);
            float[] data = new float[4800];
            for (int i = 0; i < data.Length; i++)
                data[i] = 0.25f;
            clip.SetData(data, 0);
            float[] back = new float[2];
            clip.GetData(back, 100);
            figures[0] = clip.samples;
            figures[1] = clip.channels;
            figures[2] = clip.frequency;
            figures[3] = clip.length;
            figures[4] = back[1];
            figures[5] = AudioSettings.outputSampleRate;
            return clip;
        }

        public static bool StopAndAsk(AudioSource source)
        {
            source.Stop();
            return source.isPlaying;
        }
    }
}
