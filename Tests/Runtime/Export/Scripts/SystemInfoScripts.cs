using System;
using System.Reflection;
using VornaEngine;

namespace ExportScripts
{
    // Calls of the engine API's preference, profiler, layer, cache and reproduction classes.
    public static class SystemInfoCalls
    {

        // Writes the key with the kind ("int", "float", "string"), then reads it as each kind.
        public static string WriteAndRead(string kind, string key)
        {
            object written = kind == "int" ? CallText.Private(typeof(PlayerPrefs), "TrySetInt", key, 7)
                           : kind == "float" ? CallText.Private(typeof(PlayerPrefs), "TrySetFloat", key, 2.5f)
                           : CallText.Private(typeof(PlayerPrefs), "TrySetSetString", key, "text");
            return written + " " + PlayerPrefs.HasKey(key) + " " + PlayerPrefs.GetInt(key, -1) + " " +
                   PlayerPrefs.GetFloat(key, -1.5f).ToString("R") + " " + PlayerPrefs.GetString(key, "none");
        }

        // The device answers, one "name=value" a line.
        public static string DeviceFacts()
        {
            return "os=" + SystemInfo.operatingSystem + "\nprocessor=" + SystemInfo.processorType +
                   "\nprocessors=" + SystemInfo.processorCount + "\nmemory=" + SystemInfo.systemMemorySize +
                   "\nname=" + SystemInfo.deviceName + "\nmodel=" + SystemInfo.deviceModel +
                   "\nid=" + SystemInfo.deviceUniqueIdentifier + "\ntype=" + SystemInfo.deviceType + " " + (int)SystemInfo.deviceType +
                   "\nsensors=" + SystemInfo.supportsAccelerometer + " " + SystemInfo.supportsLocationService + " " +
                   SystemInfo.supportsVibration + " " + SystemInfo.supportsGyroscope;
        }

        public static string GraphicsFacts()
        {
            return SystemInfo.graphicsDeviceName + "|" + SystemInfo.graphicsDeviceVendor + "|" + SystemInfo.graphicsDeviceVersion + "|" +
                   SystemInfo.graphicsMemorySize + " " + SystemInfo.graphicsDeviceVendorID + " " + SystemInfo.graphicsDeviceID + " " +
                   SystemInfo.graphicsShaderLevel + " " + SystemInfo.graphicsPixelFillrate + " " + SystemInfo.supportsVertexPrograms;
        }

        public static string RenderTargetFacts()
        {
            string formats = "";
            foreach (int format in new int[] { -1, 0, 1, 3, 7, 10, 11, 1000 })
                formats += SystemInfo.SupportsRenderTextureFormat(format) ? "1" : "0";
            return SystemInfo.supportsRenderTextures + " " + SystemInfo.supportsShadows + " " + SystemInfo.supportsImageEffects + " " +
                   SystemInfo.supportedRenderTargetCount + " " + formats;
        }

        public static string HasKey(string key) { return PlayerPrefs.HasKey(key).ToString(); }
        public static void DeleteKey(string key) { PlayerPrefs.DeleteKey(key); }
        public static void DeleteAll() { PlayerPrefs.DeleteAll(); }

        public static string Call(string name)
        {
            switch (name)
            {
                case "LayerToName 32": return CallText.Outcome(() => "[" + LayerMask.LayerToName(32) + "]");
                case "LayerToName -1": return CallText.Outcome(() => "[" + LayerMask.LayerToName(-1) + "]");
                case "LayerToName 31": return CallText.Outcome(() => "[" + LayerMask.LayerToName(31) + "]");
                case "LayerToName 0": return CallText.Outcome(() => "[" + LayerMask.LayerToName(0) + "]");
                case "NameToLayer Default": return CallText.Outcome(() => LayerMask.NameToLayer("Default"));
                case "NameToLayer Nope": return CallText.Outcome(() => LayerMask.NameToLayer("Nope"));
                case "Profiler enabled": return CallText.Outcome(() => { Profiler.enabled = true; return Profiler.enabled; });
                case "Profiler binary log": return CallText.Outcome(() => { Profiler.enableBinaryLog = true; return Profiler.enableBinaryLog; });
                case "Profiler log file": return CallText.Outcome(() => { Profiler.logFile = "x"; return Profiler.logFile; });
                case "Profiler supported": return CallText.Outcome(() => Profiler.supported);
                case "Profiler samples": return CallText.Outcome(() => { Profiler.BeginSample("a"); Profiler.EndSample(); Profiler.AddFramesFromFile("f"); return Profiler.usedHeapSize + Profiler.GetRuntimeMemorySize(null); });
                case "Reproduction": return CallText.Outcome(() => { VornaEngineInternal.Reproduction.CaptureScreenshot(); return "returned"; });
                case "DeleteFromCache": return CallText.Outcome(() => Caching.DeleteFromCache("http://x/y.bundle"));
                case "GetVersionFromCache": return CallText.Outcome(() => Caching.GetVersionFromCache("http://x/y.bundle"));
            }
            return "unknown call " + name;
        }
    }
}
