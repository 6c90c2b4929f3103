using System;
using System.Collections.Generic;
using System.Reflection;
using System.Reflection.Emit;
using System.Runtime.CompilerServices;
using VornaEngine;
using VornaTest;

// Serializers and tweening libraries reach the engine API through MethodInfo.Invoke and
// delegates: every member whose native call hands back a struct gives the same there as in a
// direct call.
[TestFixture]
public class StructResultTests
{
    const BindingFlags kAll = BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Static | BindingFlags.Instance | BindingFlags.DeclaredOnly;

    static bool IsStruct(Type type)
    {
        return type.IsValueType && !type.IsPrimitive && !type.IsEnum && type != typeof(void) && type != typeof(IntPtr);
    }

    static bool IsInternalCall(MethodInfo method)
    {
        return (method.GetMethodImplementationFlags() & MethodImplAttributes.InternalCall) != 0;
    }

    // The members whose internal call of the same name fills the struct they return through a
    // trailing out parameter (a property's getter is named after its internal call), and any
    // internal call returning a struct itself.
    static List<MethodInfo> StructMembers()
    {
        List<MethodInfo> members = new List<MethodInfo>();
        foreach (Type type in typeof(Material).Assembly.GetTypes())
        {
            foreach (MethodInfo call in type.GetMethods(kAll))
            {
                // One handing its struct back itself is checked as it stands.
                if (IsInternalCall(call) && IsStruct(call.ReturnType))
                    members.Add(call);
                ParameterInfo[] parameters = call.GetParameters();
                if (!IsInternalCall(call) || parameters.Length == 0 || !parameters[parameters.Length - 1].IsOut)
                    continue;
                Type result = parameters[parameters.Length - 1].ParameterType.GetElementType();
                if (!IsStruct(result) || call.ReturnType != typeof(void))
                    continue;
                MethodInfo member = null;
                foreach (MethodInfo candidate in type.GetMethods(kAll))
                {
                    ParameterInfo[] own = candidate.GetParameters();
                    if (candidate.Name != call.Name || candidate.ReturnType != result || own.Length != parameters.Length - 1 || IsInternalCall(candidate))
                        continue;
                    bool same = true;
                    for (int i = 0; i < own.Length; i++)
                        same &= own[i].ParameterType == parameters[i].ParameterType;
                    if (same)
                        member = candidate;
                }
                if (member != null)
                    members.Add(member);
            }
        }
        return members;
    }

    static Material material;
    static Texture2D texture;
    static readonly List<VornaEngine.Object> made = new List<VornaEngine.Object>();

    static T Made<T>(T made_) where T : VornaEngine.Object
    {
        made.Add(made_);
        return made_;
    }

    static object TargetOf(Type type)
    {
        if (type == typeof(Material))
            return material;
        if (type == typeof(Texture2D))
            return texture;
        if (type == typeof(Cubemap))
            return Made(new Cubemap(4, 4, false));
        if (type == typeof(WebCamTexture))
            return Made(new WebCamTexture());
        if (type == typeof(TerrainData))
            return Made(new TerrainData());
        if (type == typeof(AnimationCurve))
            return new AnimationCurve(new Keyframe(1, 2), new Keyframe(3, 4));
        if (type == typeof(Compass))
            return Input.compass;
        if (type == typeof(LocationService))
            return Input.location;
        if (type == typeof(Camera))
            return Camera.main;
        if (type == typeof(Renderer))
            return Made(new GameObject("Struct result renderer", typeof(MeshFilter), typeof(MeshRenderer))).renderer;
        if (type == typeof(GUIElement))
            return Made(new GameObject("Struct result element", typeof(GUITexture))).GetComponent(typeof(GUITexture));
        if (type == typeof(Collider))
            return Made(new GameObject("Struct result collider", typeof(BoxCollider))).collider;
        if (typeof(Component).IsAssignableFrom(type) && !type.IsAbstract)
            return Made(new GameObject("Struct result " + type.Name, type)).GetComponent(type);
        return null;
    }

    static object ArgumentOf(Type type)
    {
        if (type.IsByRef)
            type = type.GetElementType();
        if (type == typeof(int))
            return 1;
        if (type == typeof(float))
            return 0.5f;
        if (type == typeof(string))
            return "_Color";
        if (type == typeof(Vector3))
            return new Vector3(1, 2, 3);
        if (type == typeof(Vector2))
            return new Vector2(0.25f, 0.75f);
        if (type == typeof(Rect))
            return new Rect(1, 2, 30, 40);
        if (type.IsValueType)
            return Activator.CreateInstance(type);
        return TargetOf(type);
    }

    static object Outcome(Func<object> call)
    {
        // Seeded results compare equal across the paths.
        VornaEngine.Random.seed = 5;
        try
        {
            return call();
        }
        catch (Exception e)
        {
            while (e is TargetInvocationException && e.InnerException != null)
                e = e.InnerException;
            return "raised " + e.GetType().Name;
        }
    }

    // A compiled call straight to the member, as a script's own code makes it.
    static object CallDirectly(MethodInfo method, object target, object[] arguments)
    {
        DynamicMethod direct = new DynamicMethod("Direct" + method.Name, typeof(object), new[] { typeof(object), typeof(object[]) },
                                                 typeof(StructResultTests).Module, true);
        ILGenerator il = direct.GetILGenerator();
        if (!method.IsStatic)
        {
            il.Emit(OpCodes.Ldarg_0);
            il.Emit(OpCodes.Castclass, method.DeclaringType);
        }
        ParameterInfo[] parameters = method.GetParameters();
        for (int i = 0; i < parameters.Length; i++)
        {
            Type type = parameters[i].ParameterType;
            Type value = type.IsByRef ? type.GetElementType() : type;
            il.Emit(OpCodes.Ldarg_1);
            il.Emit(OpCodes.Ldc_I4, i);
            il.Emit(OpCodes.Ldelem_Ref);
            il.Emit(value.IsValueType ? OpCodes.Unbox_Any : OpCodes.Castclass, value);
            if (type.IsByRef)
            {
                LocalBuilder local = il.DeclareLocal(value);
                il.Emit(OpCodes.Stloc, local);
                il.Emit(OpCodes.Ldloca, local);
            }
        }
        il.Emit(method.IsStatic ? OpCodes.Call : OpCodes.Callvirt, method);
        il.Emit(OpCodes.Box, method.ReturnType);
        il.Emit(OpCodes.Ret);
        return ((Func<object, object[], object>)direct.CreateDelegate(typeof(Func<object, object[], object>)))(target, arguments);
    }

    static Type FuncTypeOf(MethodInfo method)
    {
        ParameterInfo[] parameters = method.GetParameters();
        Type[] types = new Type[parameters.Length + 1];
        for (int i = 0; i < parameters.Length; i++)
        {
            if (parameters[i].ParameterType.IsByRef)
                return null;
            types[i] = parameters[i].ParameterType;
        }
        types[parameters.Length] = method.ReturnType;
        Type[] funcs = { typeof(Func<>), typeof(Func<,>), typeof(Func<,,>), typeof(Func<,,,>), typeof(Func<,,,,>), typeof(Func<,,,,,>), typeof(Func<,,,,,,>) };
        return parameters.Length < funcs.Length ? funcs[parameters.Length].MakeGenericType(types) : null;
    }

    static object[] Copy(object[] arguments)
    {
        return (object[])arguments.Clone();
    }

    [Test]
    public void NoInternalCallHandsBackAStructByValue()
    {
        List<string> byValue = new List<string>();
        foreach (Type type in typeof(Material).Assembly.GetTypes())
        {
            foreach (MethodInfo method in type.GetMethods(kAll))
            {
                if (IsInternalCall(method) && IsStruct(method.ReturnType))
                    byValue.Add(type.Name + "::" + method.Name);
            }
        }
        Assert.AreEqual("", string.Join(", ", byValue.ToArray()));
    }

    [Test]
    public void EveryStructResultIsTheSameThroughInvokeAndDelegates()
    {
        material = Made(new Material(GameObject.Find("Renderer Probe").renderer.sharedMaterial));
        material.SetColor("_Color", new Color(0.25f, 0.5f, 0.75f, 1));
        texture = Made(new Texture2D(4, 4));
        for (int i = 0; i < 16; i++)
            texture.SetPixel(i % 4, i / 4, new Color(i * 16 / 255.0f, (255 - i * 16) / 255.0f, 128 / 255.0f, 1));
        texture.Apply();
        try
        {
            List<MethodInfo> members = StructMembers();
            Assert.IsTrue(members.Count > 0);
            List<string> differences = new List<string>();
            foreach (MethodInfo member in members)
            {
                object target = member.IsStatic ? null : TargetOf(member.DeclaringType);
                ParameterInfo[] parameters = member.GetParameters();
                object[] arguments = new object[parameters.Length];
                for (int i = 0; i < parameters.Length; i++)
                    arguments[i] = ArgumentOf(parameters[i].ParameterType);
                string name = member.DeclaringType.Name + "::" + member.Name;
                object direct = Outcome(() => CallDirectly(member, target, Copy(arguments)));
                object invoked = Outcome(() => member.Invoke(target, Copy(arguments)));
                if (!Equals(direct, invoked))
                    differences.Add(name + " through Invoke: " + invoked + ", directly: " + direct);
                Type func = FuncTypeOf(member);
                if (func != null && (member.IsStatic || target != null))
                {
                    Delegate call = member.IsStatic ? Delegate.CreateDelegate(func, member) : Delegate.CreateDelegate(func, target, member);
                    object delegated = Outcome(() => call.DynamicInvoke(Copy(arguments)));
                    if (!Equals(direct, delegated))
                        differences.Add(name + " through a delegate: " + delegated + ", directly: " + direct);
                }
            }
            Assert.AreEqual("", string.Join("\n", differences.ToArray()));

            // The values themselves, as the scripts of the reports read them.
            Assert.AreEqual(new Color(0.25f, 0.5f, 0.75f, 1), typeof(Material).GetMethod("GetColor").Invoke(material, new object[] { "_Color" }));
            Assert.AreEqual(texture.GetPixel(1, 2), typeof(Texture2D).GetMethod("GetPixel").Invoke(texture, new object[] { 1, 2 }));
            Assert.AreEqual(new Color(144 / 255.0f, 111 / 255.0f, 128 / 255.0f, 1), texture.GetPixel(1, 2));
            Func<int, int, Color> pixel = texture.GetPixel;
            Assert.AreEqual(texture.GetPixel(3, 3), pixel(3, 3));
            Func<Vector3> unitSphere = () => VornaEngine.Random.onUnitSphere;
            VornaEngine.Random.seed = 9;
            Vector3 first = unitSphere();
            VornaEngine.Random.seed = 9;
            Assert.AreEqual(first, typeof(VornaEngine.Random).GetProperty("onUnitSphere").GetValue(null, null));
            Assert.IsTrue(Math.Abs(first.magnitude - 1) < 1e-5f, first.ToString());
        }
        finally
        {
            foreach (VornaEngine.Object o in made)
            {
                if (o != null)
                    VornaEngine.Object.DestroyImmediate(o);
            }
            made.Clear();
        }
    }
}
