using VornaEngine;

namespace TerrainDrawingScripts
{
    // Drives wind zones and trees through their script face; the test reads what the engine stored.
    public static class WindZoneProbe
    {
        public static float[] SetAndRead(WindZone zone)
        {
            float[] before = new float[] { zone.mode, zone.radius, zone.windMain, zone.windTurbulence, zone.windPulseMagnitude, zone.windPulseFrequency };
            zone.mode = 7;
            zone.radius = -3.0f;
            zone.windMain = 2.5f;
            zone.windTurbulence = 0.25f;
            zone.windPulseMagnitude = 9.0f;
            zone.windPulseFrequency = 0.125f;
            float[] after = new float[] { zone.mode, zone.radius, zone.windMain, zone.windTurbulence, zone.windPulseMagnitude, zone.windPulseFrequency };
            float[] both = new float[12];
            before.CopyTo(both, 0);
            after.CopyTo(both, 6);
            return both;
        }

        public static bool DataReadsNullAfterItWasSet(Tree tree, Object value)
        {
            tree.data = value;
            return object.ReferenceEquals(tree.data, null);
        }

        public static string ReadRadius(WindZone zone)
        {
            try
            {
                return zone.radius.ToString();
            }
            catch (System.NullReferenceException)
            {
                return "NullReferenceException";
            }
        }

        public static string ReadData(Tree tree)
        {
            try
            {
                return object.ReferenceEquals(tree.data, null) ? "null" : "object";
            }
            catch (System.NullReferenceException)
            {
                return "NullReferenceException";
            }
        }
    }
}
