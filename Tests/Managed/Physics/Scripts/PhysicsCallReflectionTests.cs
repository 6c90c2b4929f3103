using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization;
using VornaEngine;
using VornaTest;

// Every internal call of the physics families (the cloth renderer's two belong to the renderers)
// run once with default arguments, instance calls on a wrapper without an engine object; every
// call has a native implementation. The calls change world settings, so the probe runs only in a
// player run of its own.
[TestFixture]
public class PhysicsCallReflectionTests
{
    static readonly string[] Families = { "PhysicsQuery", "Rigidbody", "Collider", "Joint", "CharacterController", "Cloth" };
    static readonly string[] UnbuiltClasses = { };

    static object DefaultOf(Type type)
    {
        if (type.IsByRef)
            type = type.GetElementType();
        return type.IsValueType ? Activator.CreateInstance(type) : null;
    }

    [Test]
    public void EveryPhysicsCallIsBoundAndBuilt()
    {
        if (Environment.GetEnvironmentVariable("VORNA_PHYSICS_CALL_PROBE") != "1")
            return;
        string table = Path.Combine(Environment.GetEnvironmentVariable("VORNA_SOURCE_DIR"), "Runtime/ScriptBindings/InternalCalls.tsv");
        int rows = 0, run = 0;
        List<string> surprises = new List<string>();
        BindingFlags all = BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Static | BindingFlags.Instance | BindingFlags.DeclaredOnly;
        foreach (string line in File.ReadAllLines(table))
        {
            string[] columns = line.Split('\t');
            if (columns.Length < 3 || Array.IndexOf(Families, columns[1]) < 0)
                continue;
            string name = columns[0].Substring("VornaEngine.".Length);
            string[] parts = name.Split(new[] { "::" }, StringSplitOptions.None);
            if (parts[0] == "ClothRenderer")
                continue;
            rows++;
            bool unbuilt = Array.IndexOf(UnbuiltClasses, parts[0]) >= 0;
            if (unbuilt != (columns[2] == "-"))
            {
                surprises.Add(name + (unbuilt ? " has a native" : " has no native"));
                continue;
            }
            if (unbuilt)
                continue;
            Type type = typeof(Physics).Assembly.GetType("VornaEngine." + parts[0]);
            MethodInfo method = type == null ? null : Array.Find(type.GetMethods(all), m => m.Name == parts[1] &&
                (m.GetMethodImplementationFlags() & MethodImplAttributes.InternalCall) != 0);
            if (method == null)
            {
                surprises.Add(name + " is not declared");
                continue;
            }
            ParameterInfo[] parameters = method.GetParameters();
            object[] arguments = new object[parameters.Length];
            for (int i = 0; i < parameters.Length; i++)
                arguments[i] = DefaultOf(parameters[i].ParameterType);
            object target = method.IsStatic ? null : FormatterServices.GetUninitializedObject(type);
            run++;
            try
            {
                method.Invoke(target, arguments);
            }
            catch (TargetInvocationException e)
            {
                if (e.InnerException is NotImplementedException)
                    surprises.Add(name + ": " + e.InnerException.Message);
            }
        }
        Assert.AreEqual(344, rows, "rows of the physics families");
        Assert.AreEqual(344, run, "calls run");
        Assert.AreEqual(0, surprises.Count, string.Join("; ", surprises.ToArray()));
    }
}
