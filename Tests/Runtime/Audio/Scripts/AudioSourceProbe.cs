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

        public static bool StopAndAsk(AudioSource source)
        {
            source.Stop();
            return source.isPlaying;
        }
    }
}
