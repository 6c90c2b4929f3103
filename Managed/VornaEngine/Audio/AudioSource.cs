using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Plays an audio clip at its object's position.</summary>
    public partial class AudioSource : Behaviour
    {
        /// <summary>A source; add one with AddComponent.</summary>
        public AudioSource()
        {
        }

        /// <summary>Plays the clip from the start, or from where it was paused.</summary>
        public void Play()
        {
            Play(0);
        }

        /// <summary>Stops the clip.</summary>
        public void Stop()
        {
            INTERNAL_CALL_Stop(this);
        }

        /// <summary>Pauses the clip.</summary>
        public void Pause()
        {
            INTERNAL_CALL_Pause(this);
        }

        /// <summary>Plays a clip once over whatever plays, at the source's volume.</summary>
        /// <param name="clip">the clip to play</param>
        public void PlayOneShot(AudioClip clip)
        {
            PlayOneShot(clip, 1.0f);
        }

        /// <summary>Plays a clip at a world position on a temporary object that goes away when the clip ends.</summary>
        /// <param name="clip">the clip to play</param>
        /// <param name="position">where it sounds</param>
        public static void PlayClipAtPoint(AudioClip clip, Vector3 position)
        {
            PlayClipAtPoint(clip, position, 1.0f);
        }

        // A null clip would leave the temporary object behind for good.
        /// <summary>Plays a clip at a world position and volume on a temporary object that goes away when the clip ends.</summary>
        /// <param name="clip">the clip to play</param>
        /// <param name="position">where it sounds</param>
        /// <param name="volume">from 0 to 1</param>
        public static void PlayClipAtPoint(AudioClip clip, Vector3 position, float volume)
        {
            if (clip == null)
                return;
            GameObject go = new GameObject("One shot audio");
            go.transform.position = position;
            AudioSource source = (AudioSource)go.AddComponent(typeof(AudioSource));
            source.clip = clip;
            source.volume = volume;
            source.Play();
            Destroy(go, clip.length);
        }

        /// <summary>A new array of the latest samples the source plays.</summary>
        /// <param name="numSamples">the array's length, a power of two</param>
        /// <param name="channel">the channel to read</param>
        /// <returns>the samples</returns>
        public float[] GetOutputData(int numSamples, int channel)
        {
            float[] samples = new float[numSamples];
            GetOutputDataHelper(samples, channel);
            return samples;
        }

        /// <summary>Fills an array with the latest samples the source plays.</summary>
        /// <param name="samples">the array to fill, its length a power of two</param>
        /// <param name="channel">the channel to read</param>
        public void GetOutputData(float[] samples, int channel)
        {
            GetOutputDataHelper(samples, channel);
        }

        /// <summary>A new array of the spectrum of what the source plays.</summary>
        /// <param name="numSamples">the array's length, a power of two from 64 to 8192</param>
        /// <param name="channel">the channel to read</param>
        /// <param name="window">the window applied before the transform</param>
        /// <returns>the spectrum's magnitudes</returns>
        public float[] GetSpectrumData(int numSamples, int channel, FFTWindow window)
        {
            float[] samples = new float[numSamples];
            GetSpectrumDataHelper(samples, channel, window);
            return samples;
        }

        /// <summary>Fills an array with the spectrum of what the source plays.</summary>
        /// <param name="samples">the array to fill, its length a power of two from 64 to 8192</param>
        /// <param name="channel">the channel to read</param>
        /// <param name="window">the window applied before the transform</param>
        public void GetSpectrumData(float[] samples, int channel, FFTWindow window)
        {
            GetSpectrumDataHelper(samples, channel, window);
        }
    }
}
