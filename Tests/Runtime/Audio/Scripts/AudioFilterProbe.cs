using VornaEngine;

namespace AudioScripts
{
    // Sets filter, zone and microphone properties through their script face; the test reads the
    // values the scripts read back.
    public static class AudioFilterProbe
    {
        public static float[] EchoDelays(AudioEchoFilter echo)
        {
            echo.delay = 250.7f;
            float truncated = echo.delay;
            echo.delay = -5.0f;
            return new float[] { truncated, echo.delay };
        }

        public static float[] ZoneValues(AudioReverbZone zone)
        {
            zone.reflectionsDelay = 0.25f;
            zone.HFReference = 500.0f;
            zone.room = 500;
            zone.reverbPreset = AudioReverbPreset.User;
            zone.reverb = 2500;
            return new float[] { zone.reflectionsDelay, zone.HFReference, zone.room, (float)zone.reverbPreset, zone.reverb };
        }

        public static bool SetterRaisesOnADestroyedFilter(AudioEchoFilter echo)
        {
            try
            {
                echo.delay = 100.0f;
                return false;
            }
            catch (System.NullReferenceException)
            {
                return true;
            }
        }

        public static string[] Devices()
        {
            return Microphone.devices;
        }

        public static int RecordOneSecond(string device)
        {
            AudioClip clip = Microphone.Start(device, true, 1, 44100);
            return object.ReferenceEquals(clip, null) ? -1 : clip.samples;
        }
    }
}
