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
                MethodInfo found = null;
                foreach (MethodInfo candidate in target.GetType().GetMethods(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic))
                    if (candidate.Name == method && candidate.GetParameters().Length == arguments.Length)
                        found = candidate;
                object result = found.Invoke(target, arguments);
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

        public static string RunTrees(TerrainData data)
        {
            System.Type type = typeof(VornaEngine.Object).Assembly.GetType("VornaEngine.TreeRenderer");
            string log;
            try
            {
                System.Activator.CreateInstance(type, new object[] { null, new Vector3(0, 0, 0), 5 });
                log = "made";
            }
            catch (TargetInvocationException e)
            {
                log = e.InnerException.GetType().Name;
            }
            object renderer = System.Activator.CreateInstance(type, new object[] { data, new Vector3(1, 2, 3), 5 });
            log += " " + Invoke(renderer, "get_lightmapIndex");
            Invoke(renderer, "set_lightmapIndex", 300);
            log += " " + Invoke(renderer, "get_lightmapIndex");
            log += " " + Invoke(renderer, "ReloadTrees");
            log += " " + Invoke(renderer, "RemoveTrees", new Vector3(0.5f, 0.5f, 0), 2.0f, -1);
            log += " " + Invoke(renderer, "InvalidateImposters");
            log += " " + Invoke(renderer, "InjectTree", new TreeInstance());
            log += " " + Invoke(renderer, "Render", null, null, 50.0f, 100.0f, 5.0f, 50, 0);
            log += " " + Invoke(renderer, "RenderShadowCasters", null, null, 50.0f, 50, 0);
            log += " " + Invoke(renderer, "Cleanup");
            log += " " + Invoke(renderer, "Cleanup");
            log += " " + Invoke(renderer, "get_lightmapIndex");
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
