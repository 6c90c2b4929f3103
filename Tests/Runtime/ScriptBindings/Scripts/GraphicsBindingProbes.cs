using System;
using System.Runtime.CompilerServices;
using VornaEngine;

namespace ExportGeneratedTests
{
    // Internal calls the graphics helper tests register, implemented with those helpers.
    public static class GraphicsFrame
    {
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern Float3[] StridedFloat3s(int count, int stride, bool nullSource);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern GameObject[] GameObjectsOfIDs(int[] instanceIDs);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern int PropertyID(string name);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern LightmapData[] LightmapsOfIDs(int[] instanceIDs);
        // Pairs of texture instance IDs, as the engine records hold them after the conversion.
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern int[] IDsOfLightmaps(LightmapData[] lightmaps);
    }

    public static class GraphicsDriver
    {
        static string Outcome(Func<string> call)
        {
            try
            {
                return call();
            }
            catch (Exception e)
            {
                return e.GetType().FullName + "|" + e.Message;
            }
        }

        public static string Strided(int count, int stride, bool nullSource)
        {
            Float3[] values = GraphicsFrame.StridedFloat3s(count, stride, nullSource);
            string result = values.Length.ToString();
            foreach (Float3 v in values)
                result += " " + v.x + "," + v.y + "," + v.z;
            return result;
        }

        public static string Names(int[] instanceIDs)
        {
            string result = "";
            foreach (GameObject gameObject in GraphicsFrame.GameObjectsOfIDs(instanceIDs))
                result += (System.Object.ReferenceEquals(gameObject, null) ? "null" : gameObject.GetInstanceID().ToString()) + " ";
            return result.TrimEnd();
        }

        public static int PropertyID(string name) { return GraphicsFrame.PropertyID(name); }

        // The wrappers of the managed records, as instance IDs (0 for null).
        public static string Lightmaps(int[] instanceIDs)
        {
            string result = "";
            foreach (LightmapData data in GraphicsFrame.LightmapsOfIDs(instanceIDs))
                result += (data.lightmap == null ? 0 : data.lightmap.GetInstanceID()) + "/" +
                          (data.indirectLightmap == null ? 0 : data.indirectLightmap.GetInstanceID()) + " ";
            return result.TrimEnd();
        }

        // Records made from the wrappers of the given objects, converted back into instance IDs.
        public static string RoundTrip(int[] instanceIDs, bool nullElement, bool nullArray)
        {
            return Outcome(() =>
            {
                LightmapData[] records = null;
                if (!nullArray)
                {
                    records = GraphicsFrame.LightmapsOfIDs(instanceIDs);
                    if (nullElement)
                        records[records.Length - 1] = null;
                }
                return string.Join(" ", Array.ConvertAll(GraphicsFrame.IDsOfLightmaps(records), id => id.ToString()));
            });
        }
    }
}
