using System.Reflection;
using VornaEngine;

namespace TerrainDrawingScripts
{
    // Drives a terrain renderer handle through its script calls; the handle class is the engine's own.
    public static class TerrainRendererProbe
    {
        static string Invoke(object target, string method, params object[] arguments)
        {
            try
            {
                object result = target.GetType().GetMethod(method, BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic).Invoke(target, arguments);
                return result == null ? "ok" : result.ToString();
            }
            catch (TargetInvocationException e)
            {
                return e.InnerException.GetType().Name + "(" + e.InnerException.Message + ")";
            }
        }

        public static string Run(TerrainData data)
        {
            System.Type type = typeof(VornaEngine.Object).Assembly.GetType("VornaEngine.TerrainRenderer");
            object renderer = System.Activator.CreateInstance(type, new object[] { 7, data, new Vector3(1, 2, 3), 5 });
            object other = System.Activator.CreateInstance(type, new object[] { 8, null, new Vector3(0, 0, 0), -1 });
            string log = Invoke(renderer, "get_lightmapIndex");
            Invoke(renderer, "set_lightmapIndex", 9);
            log += " " + Invoke(renderer, "get_lightmapIndex");
            log += " " + (object.ReferenceEquals(type.GetProperty("terrainData").GetValue(renderer, null), data) ? "data" : "other");
            log += " " + (type.GetProperty("terrainData").GetValue(other, null) == null ? "null" : "set");
            log += " " + Invoke(renderer, "SetLightmapSize", 3);
            log += " " + Invoke(renderer, "SetNeighbors", other, null, null, null);
            log += " " + Invoke(renderer, "RenderStep1", null, 0, 5.0f, 100.0f, 0);
            log += " " + Invoke(renderer, "RenderStep2");
            log += " " + Invoke(renderer, "ReloadPrecomputedError");
            log += " " + Invoke(renderer, "ReloadBounds");
            log += " " + Invoke(renderer, "ReloadAll");
            log += " " + Invoke(renderer, "Dispose");
            log += " " + Invoke(renderer, "Dispose");
            log += " " + Invoke(renderer, "get_lightmapIndex");
            log += " " + Invoke(renderer, "RenderStep2");
            Invoke(other, "Dispose");
            return log;
        }

        public static string RunDetails(TerrainData data)
        {
            System.Type type = typeof(VornaEngine.Object).Assembly.GetType("VornaEngine.DetailRenderer");
            object renderer = System.Activator.CreateInstance(type, new object[] { data, new Vector3(1, 2, 3), 5 });
            string log = Invoke(renderer, "get_lightmapIndex");
            Invoke(renderer, "set_lightmapIndex", 300);
            log += " " + Invoke(renderer, "get_lightmapIndex");
            log += " " + Invoke(renderer, "Render", null, 80.0f, 0, 1.0f);
            log += " " + Invoke(renderer, "ReloadDirtyDetails");
            log += " " + Invoke(renderer, "ReloadAllDetails");
            log += " " + Invoke(renderer, "Dispose");
            log += " " + Invoke(renderer, "Dispose");
            log += " " + Invoke(renderer, "ReloadAllDetails");
            return log;
        }
    }
}
