using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;

// Listens to one result event of GameConnection, whatever its signature, and writes each raise
// as "NameDone(arg,...)" into a shared list; texts are quoted, dictionaries show their keys.
public sealed class EventSpy : IDisposable
{
    readonly List<string> seen;
    readonly string name;
    readonly EventInfo info;
    readonly Delegate handler;
    public object[] Last;
    public int Count;

    public EventSpy(string eventName, List<string> seen)
    {
        this.seen = seen;
        name = eventName;
        info = typeof(GameConnection).GetEvent(eventName);
        if (info == null)
            throw new ArgumentException("no event " + eventName);
        ParameterInfo[] parameters = info.EventHandlerType.GetMethod("Invoke").GetParameters();
        Type[] types = new Type[parameters.Length];
        for (int i = 0; i < types.Length; i++)
            types[i] = parameters[i].ParameterType;
        MethodInfo generic = null;
        foreach (MethodInfo m in typeof(EventSpy).GetMethods(BindingFlags.NonPublic | BindingFlags.Instance))
        {
            if (m.Name == "On" && m.GetGenericArguments().Length == types.Length)
                generic = m;
        }
        handler = Delegate.CreateDelegate(info.EventHandlerType, this, generic.MakeGenericMethod(types));
        info.AddEventHandler(null, handler);
    }

    void On<A>(A a) { Record(a); }
    void On<A, B>(A a, B b) { Record(a, b); }
    void On<A, B, C>(A a, B b, C c) { Record(a, b, c); }
    void On<A, B, C, D>(A a, B b, C c, D d) { Record(a, b, c, d); }
    void On<A, B, C, D, E>(A a, B b, C c, D d, E e) { Record(a, b, c, d, e); }
    void On<A, B, C, D, E, F>(A a, B b, C c, D d, E e, F f) { Record(a, b, c, d, e, f); }
    void On<A, B, C, D, E, F, G>(A a, B b, C c, D d, E e, F f, G g) { Record(a, b, c, d, e, f, g); }

    void Record(params object[] args)
    {
        Last = args;
        Count++;
        string[] shown = new string[args.Length];
        for (int i = 0; i < args.Length; i++)
            shown[i] = Show(args[i]);
        seen.Add(name + "(" + string.Join(",", shown) + ")");
    }

    public static string Show(object value)
    {
        if (value == null)
            return "null";
        if (value is string)
            return "'" + value + "'";
        IDictionary dictionary = value as IDictionary;
        if (dictionary != null)
        {
            List<string> keys = new List<string>();
            foreach (object key in dictionary.Keys)
                keys.Add((string)key);
            return "{" + string.Join(" ", keys.ToArray()) + "}";
        }
        if (value is GameConnectionData)
            return value.GetType().Name;
        return Convert.ToString(value, System.Globalization.CultureInfo.InvariantCulture);
    }

    public void Dispose()
    {
        info.RemoveEventHandler(null, handler);
    }
}
