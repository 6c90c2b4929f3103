using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The ears of the scene: sound is heard from its object's position.</summary>
    public sealed partial class AudioListener : Behaviour
    {
        /// <summary>A listener; add one with AddComponent.</summary>
        public AudioListener()
        {
        }

        /// <summary>A new array of the latest samples the listener hears.</summary>
        /// <param name="numSamples">the array's length, a power of two</param>
        /// <param name="channel">the channel to read</param>
        /// <returns>the samples</returns>
        public static float[] GetOutputData(int numSamples, int channel)
        {
            float[] samples = new float[numSamples];
            GetOutputDataHelper(samples, channel);
            return samples;
        }

        /// <summary>Fills an array with the latest samples the listener hears.</summary>
        /// <param name="samples">the array to fill, its length a power of two</param>
        /// <param name="channel">the channel to read</param>
        public static void GetOutputData(float[] samples, int channel)
        {
            GetOutputDataHelper(samples, channel);
        }

        /// <summary>A new array of the spectrum of what the listener hears.</summary>
        /// <param name="numSamples">the array's length, a power of two from 64 to 8192</param>
        /// <param name="channel">the channel to read</param>
        /// <param name="window">the window applied before the transform</param>
        /// <returns>the spectrum's magnitudes</returns>
        public static float[] GetSpectrumData(int numSamples, int channel, FFTWindow window)
        {
            float[] samples = new float[numSamples];
            GetSpectrumDataHelper(samples, channel, window);
            return samples;
        }

        /// <summary>Fills an array with the spectrum of what the listener hears.</summary>
        /// <param name="samples">the array to fill, its length a power of two from 64 to 8192</param>
        /// <param name="channel">the channel to read</param>
        /// <param name="window">the window applied before the transform</param>
        public static void GetSpectrumData(float[] samples, int channel, FFTWindow window)
        {
            GetSpectrumDataHelper(samples, channel, window);
        }
    }
}
