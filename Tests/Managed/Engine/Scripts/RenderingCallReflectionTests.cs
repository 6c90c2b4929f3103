using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization;
using VornaEngine;
using VornaTest;

// Every rendering internal call run once with default arguments (instance calls on a wrapper
// without an engine object): only the calls that still lack a native implementation raise the
// unbuilt-call exception. The calls change engine settings, so the probe runs only in a player
// run of its own.
[TestFixture]
public class RenderingCallReflectionTests
{
    static readonly string[] Classes = {
        "Camera", "Light", "Renderer", "MeshFilter", "SkinnedMeshRenderer", "Mesh", "Material", "MaterialPropertyBlock", "Shader",
        "Graphics", "GL", "QualitySettings", "RenderSettings", "LightmapSettings", "Screen", "Texture", "Texture2D", "Cubemap",
        "RenderTexture", "Skybox", "GeometryUtility", "LensFlare", "Projector", "OcclusionArea", "OcclusionPortal", "LightProbes",
        "StaticBatchingUtility", "WebCamTexture", "LineRenderer", "TrailRenderer", "ClothRenderer",
        "ParticleSystem", "ParticleSystemRenderer", "ParticleEmitter", "ParticleAnimator", "ParticleRenderer",
    };

    static readonly string[] Unbuilt = {
    };

    static object DefaultOf(Type type)
    {
        if (type.IsByRef)
            type = type.GetElementType();
        return type.IsValueType ? Activator.CreateInstance(type) : null;
    }

    [Test]
    public void OnlyTheUnbuiltCallsRaiseTheUnbuiltCallException()
    {
        if (Environment.GetEnvironmentVariable("VORNA_RENDERING_CALL_PROBE") != "1")
            return;
        List<string> raised = new List<string>();
        List<string> surprises = new List<string>();
        foreach (string className in Classes)
        {
            Type type = typeof(Camera).Assembly.GetType("VornaEngine." + className);
            if (type == null)
            {
                surprises.Add(className + " is not declared");
                continue;
            }
            BindingFlags all = BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Static | BindingFlags.Instance | BindingFlags.DeclaredOnly;
            foreach (MethodInfo method in type.GetMethods(all))
            {
                if ((method.GetMethodImplementationFlags() & MethodImplAttributes.InternalCall) == 0)
                    continue;
                ParameterInfo[] parameters = method.GetParameters();
                object[] arguments = new object[parameters.Length];
                for (int i = 0; i < parameters.Length; i++)
                    arguments[i] = DefaultOf(parameters[i].ParameterType);
                object target = method.IsStatic ? null : FormatterServices.GetUninitializedObject(type);
                string name = type.Name + "::" + method.Name;
                try
                {
                    method.Invoke(target, arguments);
                }
                catch (TargetInvocationException e)
                {
                    if (e.InnerException is NotImplementedException)
                    {
                        raised.Add(name);
                        if (e.InnerException.Message != "The internal call VornaEngine." + name + " has no native implementation in this build")
                            surprises.Add(name + ": " + e.InnerException.Message);
                    }
                }
            }
        }
        raised.Sort(string.CompareOrdinal);
        // Unbuilt calls whose managed types come with their own work are not declared yet.
        List<string> expected = new List<string>();
        foreach (string name in Unbuilt)
        {
            string[] parts = name.Split(new[] { "::" }, StringSplitOptions.None);
            Type type = typeof(Camera).Assembly.GetType("VornaEngine." + parts[0]);
            BindingFlags all = BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Static | BindingFlags.Instance | BindingFlags.DeclaredOnly;
            if (type != null && Array.Exists(type.GetMethods(all), m => m.Name == parts[1] &&
                                             (m.GetMethodImplementationFlags() & MethodImplAttributes.InternalCall) != 0))
                expected.Add(name);
        }
        expected.Sort(string.CompareOrdinal);
        Assert.AreEqual(string.Join(" ", expected.ToArray()), string.Join(" ", raised.ToArray()));
        Assert.AreEqual(0, surprises.Count, string.Join("; ", surprises.ToArray()));
    }
}
