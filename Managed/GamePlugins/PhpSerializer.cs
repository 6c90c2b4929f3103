using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Text;

// Object graphs to and from PHP's serialization format. Reading makes objects only of allowed
// types (the target type's field graph, ArrayList, Hashtable and types given to AllowType), so
// bytes cannot choose code to run; the untyped forms make none.
public class PhpSerializer
{
    public const int MaxDepth = 1000;


    const BindingFlags InstanceMembers = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic;

    static readonly List<KeyValuePair<string, string>> namespaceMap = BuildNamespaceMap();
    static readonly List<Type> registered = new List<Type>();

    public PhpSerializer()
    {
    }

    static List<KeyValuePair<string, string>> BuildNamespaceMap()
    {
        List<KeyValuePair<string, string>> map = new List<KeyValuePair<string, string>>();
        HashSet<string> seen = new HashSet<string>();
        foreach (Assembly assembly in AppDomain.CurrentDomain.GetAssemblies())
        {
            foreach (Module module in assembly.GetModules())
            {
                Type[] types;
                try
                {
                    types = module.GetTypes();
                }
                catch (Exception)
                {
                    continue;
                }
                foreach (Type type in types)
                    if (!string.IsNullOrEmpty(type.Namespace) && seen.Add(type.Namespace))
                        map.Add(new KeyValuePair<string, string>(type.Namespace, assembly.FullName));
            }
        }
        return map;
    }

    // Lets the typed forms make instances of a type outside the target type's field graph.
    public static void AllowType(Type type)
    {
        if (type == null)
            throw new ArgumentNullException("type");
        lock (registered)
            if (!registered.Contains(type))
                registered.Add(type);
    }

    public static byte[] Serialize(object value)
    {
        return Serialize(value, Encoding.UTF8);
    }

    public static byte[] Serialize(object value, Encoding encoding)
    {
        Writer writer = new Writer(encoding);
        writer.Write(value, 0);
        return writer.stream.ToArray();
    }

    public static object Deserialize(byte[] data)
    {
        return Deserialize(data, Encoding.UTF8);
    }

    public static object Deserialize(byte[] data, Encoding encoding)
    {
        return Read(data, encoding, new List<Type>(), null);
    }

    public static object Deserialize(byte[] data, Type type)
    {
        return Deserialize(data, type, Encoding.UTF8);
    }

    public static object Deserialize(byte[] data, Type type, Encoding encoding)
    {
        List<Type> allowed = FieldGraph(type);
        lock (registered)
            allowed.AddRange(registered);
        return Read(data, encoding, allowed, type);
    }

    // Every failure of reading bytes is this serializer's own exception naming the offset; an error
    // of the class library's is kept as its inner exception.
    static object Read(byte[] data, Encoding encoding, List<Type> allowed, Type type)
    {
        Reader reader = new Reader(data, encoding, allowed);
        object result;
        try
        {
            result = reader.ReadValue(0);
        }
        catch (PhpSerializerException)
        {
            throw;
        }
        catch (Exception e)
        {
            throw new PhpSerializerException("The serialized data is not understood at offset " + reader.Position + ": " + e.Message, e);
        }
        if (result == null || type == null)
            return result;
        try
        {
            return ChangeType(result, type);
        }
        catch (PhpSerializerException)
        {
            throw;
        }
        catch (Exception e)
        {
            throw new PhpSerializerException("The serialized value (" + data.Length + " bytes) does not convert to " + type.FullName + ": " + e.Message, e);
        }
    }

    static List<Type> FieldGraph(Type root)
    {
        List<Type> graph = new List<Type> { typeof(ArrayList), typeof(Hashtable) };
        Queue<Type> pending = new Queue<Type>();
        pending.Enqueue(root);
        while (pending.Count > 0)
        {
            Type type = pending.Dequeue();
            if (type == null || type.IsPrimitive || type == typeof(string) || graph.Contains(type))
                continue;
            graph.Add(type);
            if (type.HasElementType)
            {
                pending.Enqueue(type.GetElementType());
                continue;
            }
            for (Type t = type; t != null && t != typeof(object); t = t.BaseType)
                foreach (FieldInfo field in t.GetFields(InstanceMembers | BindingFlags.DeclaredOnly))
                    pending.Enqueue(field.FieldType);
        }
        return graph;
    }

    public static object ChangeType(object value, Type type)
    {
        return ChangeType(value, type, 0);
    }

    static object ChangeType(object value, Type type, int depth)
    {
        if (depth > MaxDepth)
            throw new PhpSerializerException("Conversion nested deeper than " + MaxDepth + " levels");
        if (value == null || type.IsInstanceOfType(value))
            return value;
        ArrayList list = value as ArrayList;
        if (list != null && type.IsArray)
        {
            int rank = type.GetArrayRank();
            int[] lengths = new int[rank];
            object level = list;
            for (int d = 0; d < rank; d++)
            {
                ArrayList current = level as ArrayList;
                lengths[d] = current == null ? 0 : current.Count;
                level = current != null && current.Count > 0 ? current[0] : null;
            }
            Array array = Array.CreateInstance(type.GetElementType(), lengths);
            Fill(array, list, new int[rank], 0, type.GetElementType(), depth);
            return array;
        }
        if (list != null && type == typeof(Hashtable))
        {
            Hashtable table = new Hashtable();
            for (int i = 0; i < list.Count; i++)
                table[i] = list[i];
            return table;
        }
        if ((type.IsByRef && !value.GetType().IsByRef) || (type.IsPointer && !value.GetType().IsPointer))
            return Convert.ChangeType(value, type.GetElementType(), CultureInfo.InvariantCulture);
        return Convert.ChangeType(value, type, CultureInfo.InvariantCulture);
    }

    static void Fill(Array array, ArrayList list, int[] indices, int dimension, Type elementType, int depth)
    {
        for (int i = 0; i < list.Count; i++)
        {
            indices[dimension] = i;
            if (dimension + 1 < indices.Length)
            {
                ArrayList inner = list[i] as ArrayList;
                if (inner == null || inner.Count > array.GetLength(dimension + 1))
                    throw new InvalidCastException("The nested lists do not form a " + indices.Length + "-dimensional array");
                Fill(array, inner, indices, dimension + 1, elementType, depth);
                continue;
            }
            object element = list[i];
            if (element != null && elementType != typeof(object) && !elementType.IsInstanceOfType(element))
                element = ChangeType(element, elementType, depth + 1);
            array.SetValue(element, indices);
        }
    }

    static MethodInfo Hook(Type type, string name)
    {
        try
        {
            return type.GetMethod(name, InstanceMembers | BindingFlags.IgnoreCase, null, Type.EmptyTypes, null);
        }
        catch (Exception)
        {
            return null;
        }
    }

    sealed class IdentityComparer : IEqualityComparer<object>
    {
        public new bool Equals(object a, object b)
        {
            return ReferenceEquals(a, b);
        }

        public int GetHashCode(object value)
        {
            return RuntimeHelpers.GetHashCode(value);
        }
    }

    sealed class Writer
    {
        public readonly MemoryStream stream = new MemoryStream();
        readonly Encoding encoding;
        readonly Dictionary<object, int> written = new Dictionary<object, int>(new IdentityComparer());
        int counter = 1;

        public Writer(Encoding encoding)
        {
            this.encoding = encoding;
        }

        void Ascii(string text)
        {
            byte[] bytes = Encoding.ASCII.GetBytes(text);
            stream.Write(bytes, 0, bytes.Length);
        }

        void Text(string text)
        {
            byte[] bytes = encoding.GetBytes(text);
            Ascii("s:" + bytes.Length.ToString(CultureInfo.InvariantCulture) + ":\"");
            stream.Write(bytes, 0, bytes.Length);
            Ascii("\";");
        }

        static string Invariant(object value)
        {
            return Convert.ToString(value, CultureInfo.InvariantCulture);
        }

        static bool IsSmallInteger(object value)
        {
            return value is byte || value is sbyte || value is short || value is ushort || value is int;
        }

        public void Write(object value, int depth)
        {
            if (depth > MaxDepth)
                throw new PhpSerializerException("Value nested deeper than " + MaxDepth + " levels");
            if (value == null)
            {
                counter++;
                Ascii("N;");
                return;
            }
            if (value is bool)
            {
                counter++;
                Ascii((bool)value ? "b:1;" : "b:0;");
                return;
            }
            if (IsSmallInteger(value))
            {
                counter++;
                Ascii("i:" + Invariant(value) + ";");
                return;
            }
            if (value is uint || value is long || value is ulong || value is decimal)
            {
                counter++;
                Ascii("d:" + Invariant(value) + ";");
                return;
            }
            if (value is float || value is double)
            {
                counter++;
                double d = Convert.ToDouble(value, CultureInfo.InvariantCulture);
                if (double.IsNaN(d))
                    Ascii("d:NAN;");
                else if (double.IsPositiveInfinity(d))
                    Ascii("d:INF;");
                else if (double.IsNegativeInfinity(d))
                    Ascii("d:-INF;");
                else
                    Ascii("d:" + Invariant(value) + ";");
                return;
            }
            if (value is char || value is string)
            {
                counter++;
                Text(value.ToString());
                return;
            }
            if (value is Array || value is ArrayList || value is Hashtable)
            {
                int number;
                if (written.TryGetValue(value, out number))
                {
                    Ascii("R:" + Invariant(number) + ";");
                    return;
                }
                written[value] = counter++;
                WriteContainer(value, depth);
                return;
            }
            int known;
            if (written.TryGetValue(value, out known))
            {
                counter++;
                Ascii("r:" + Invariant(known) + ";");
                return;
            }
            written[value] = counter++;
            WriteObject(value, depth);
        }

        void WriteContainer(object value, int depth)
        {
            Array array = value as Array;
            if (array != null)
            {
                WriteDimension(array, new int[array.Rank], 0, depth);
                return;
            }
            ArrayList list = value as ArrayList;
            if (list != null)
            {
                Ascii("a:" + Invariant(list.Count) + ":{");
                for (int i = 0; i < list.Count; i++)
                {
                    Ascii("i:" + Invariant(i) + ";");
                    Write(list[i], depth + 1);
                }
                Ascii("}");
                return;
            }
            Hashtable table = (Hashtable)value;
            Ascii("a:" + Invariant(table.Count) + ":{");
            foreach (DictionaryEntry entry in table)
            {
                if (IsSmallInteger(entry.Key))
                    Ascii("i:" + Invariant(entry.Key) + ";");
                else if (entry.Key is bool)
                    Ascii((bool)entry.Key ? "i:1;" : "i:0;");
                else
                    Text(Invariant(entry.Key));
                Write(entry.Value, depth + 1);
            }
            Ascii("}");
        }

        void WriteDimension(Array array, int[] indices, int dimension, int depth)
        {
            int lower = array.GetLowerBound(dimension);
            int upper = array.GetUpperBound(dimension);
            Ascii("a:" + Invariant(array.GetLength(dimension)) + ":{");
            for (int i = lower; i <= upper; i++)
            {
                indices[dimension] = i;
                Ascii("i:" + Invariant(i) + ";");
                if (dimension + 1 < array.Rank)
                {
                    if (depth + dimension + 1 > MaxDepth)
                        throw new PhpSerializerException("Value nested deeper than " + MaxDepth + " levels");
                    WriteDimension(array, indices, dimension + 1, depth);
                }
                else
                    Write(array.GetValue(indices), depth + dimension + 1);
            }
            Ascii("}");
        }

        void WriteObject(object value, int depth)
        {
            Type type = value.GetType();
            if (!type.IsSerializable)
            {
                Ascii("N;");
                return;
            }
            byte[] name = encoding.GetBytes(type.Name);
            IPhpCustomSerializable custom = value as IPhpCustomSerializable;
            if (custom != null)
            {
                byte[] data = custom.Serialize();
                Ascii("C:" + Invariant(name.Length) + ":\"");
                stream.Write(name, 0, name.Length);
                Ascii("\":" + Invariant(data.Length) + ":{");
                stream.Write(data, 0, data.Length);
                Ascii("}");
                return;
            }
            List<FieldInfo> fields = new List<FieldInfo>();
            MethodInfo sleep = Hook(type, LibraryTexts.SleepHook);
            if (sleep != null)
            {
                foreach (object fieldName in (IEnumerable)sleep.Invoke(value, null))
                {
                    FieldInfo field = type.GetField(Convert.ToString(fieldName, CultureInfo.InvariantCulture), InstanceMembers);
                    if (field != null)
                        fields.Add(field);
                }
            }
            else
                fields.AddRange(type.GetFields(InstanceMembers));
            fields.RemoveAll(f => f.IsNotSerialized || f.IsInitOnly || f.IsLiteral);
            Ascii("O:" + Invariant(name.Length) + ":\"");
            stream.Write(name, 0, name.Length);
            Ascii("\":" + Invariant(fields.Count) + ":{");
            foreach (FieldInfo field in fields)
            {
                string member = field.IsPublic ? field.Name
                    : field.IsPrivate ? "\0" + field.DeclaringType.Name + "\0" + field.Name
                    : "\0*\0" + field.Name;
                Text(member);
                Write(field.GetValue(value), depth + 1);
            }
            Ascii("}");
        }
    }

    sealed class Reader
    {
        readonly byte[] data;
        readonly Encoding encoding;
        readonly List<Type> allowed;
        readonly Dictionary<int, object> stored = new Dictionary<int, object>();
        readonly Dictionary<int, bool> underConstruction = new Dictionary<int, bool>();
        int position;
        int counter = 1;

        public Reader(byte[] data, Encoding encoding, List<Type> allowed)
        {
            if (data == null)
                throw new ArgumentNullException("data");
            this.data = data;
            this.encoding = encoding;
            this.allowed = allowed;
        }

        int Remaining
        {
            get { return data.Length - position; }
        }

        public int Position
        {
            get { return position; }
        }

        PhpSerializerException Truncated()
        {
            return new PhpSerializerException("The serialized data ends too early (at offset " + position + " of " + data.Length + ")");
        }

        PhpSerializerException Fail(string message)
        {
            return new PhpSerializerException(message + " at offset " + position);
        }

        // A number read from the data; the runtime's error of a text that is none becomes ours.
        T Number<T>(Func<T> parse, string expected, string text)
        {
            try
            {
                return parse();
            }
            catch (Exception e)
            {
                if (!(e is FormatException || e is OverflowException))
                    throw;
                throw new PhpSerializerException("Expected " + expected + " before offset " + position + ", found \"" + text + "\"", e);
            }
        }

        byte Next()
        {
            if (position >= data.Length)
                throw Truncated();
            return data[position++];
        }

        void Skip(int count)
        {
            if (count > Remaining)
                throw Truncated();
            position += count;
        }

        // The text up to the next ';' or ':', which is consumed.
        string NumberText()
        {
            int start = position;
            while (position < data.Length && data[position] != ';' && data[position] != ':')
                position++;
            if (position >= data.Length)
                throw Truncated();
            return Encoding.ASCII.GetString(data, start, position++ - start);
        }

        int Int()
        {
            string text = NumberText();
            return Number(() => int.Parse(text, NumberStyles.Integer, CultureInfo.InvariantCulture), "a 32-bit integer", text);
        }

        // A length or count that the remaining bytes can hold, checked before anything is made for it.
        int Length()
        {
            int length = Int();
            if (length < 0 || length > Remaining)
                throw Fail("Length " + length + " does not fit the " + Remaining + " remaining bytes");
            return length;
        }

        byte[] Bytes(int count)
        {
            if (count > Remaining)
                throw Truncated();
            byte[] bytes = new byte[count];
            Buffer.BlockCopy(data, position, bytes, 0, count);
            position += count;
            return bytes;
        }

        string StringBody()
        {
            int length = Length();
            Skip(1);
            string text = encoding.GetString(Bytes(length));
            Skip(2);
            return text;
        }

        string WideStringBody()
        {
            int length = Length();
            Skip(1);
            StringBuilder text = new StringBuilder(length);
            for (int i = 0; i < length; i++)
            {
                byte b = Next();
                if (b == '\\')
                {
                    string hex = Encoding.ASCII.GetString(Bytes(4));
                    text.Append((char)Number(() => int.Parse(hex, NumberStyles.HexNumber, CultureInfo.InvariantCulture), "four hexadecimal digits", hex));
                }
                else
                    text.Append((char)b);
            }
            Skip(2);
            return text.ToString();
        }

        object Store(object value)
        {
            stored[counter++] = value;
            return value;
        }

        public object ReadValue(int depth)
        {
            if (depth > MaxDepth)
                throw Fail("Serialized data nested deeper than " + MaxDepth + " levels");
            byte tag = Next();
            switch ((char)tag)
            {
                case 'N':
                    Skip(1);
                    return Store(null);
                case 'b':
                {
                    Skip(1);
                    bool value = Next() == '1';
                    Skip(1);
                    return Store(value);
                }
                case 'i':
                    Skip(1);
                {
                    string text = NumberText();
                    return Store(Number(() => SmallInteger(text), "an integer", text));
                }
                case 'd':
                    Skip(1);
                {
                    string text = NumberText();
                    return Store(Number(() => OtherNumber(text), "a number", text));
                }
                case 's':
                    Skip(1);
                    return Store(StringBody());
                case 'U':
                    Skip(1);
                    return Store(WideStringBody());
                case 'r':
                case 'R':
                {
                    Skip(1);
                    int number = Int();
                    if (underConstruction.ContainsKey(number))
                        underConstruction[number] = true;
                    object value;
                    stored.TryGetValue(number, out value);
                    return tag == 'r' ? Store(value) : value;
                }
                case 'a':
                    Skip(1);
                    return ReadArray(depth);
                case 'O':
                    Skip(1);
                    return ReadObject(depth);
                case 'C':
                    Skip(1);
                    return ReadCustom();
                default:
                    throw Fail("Unknown tag '" + (char)tag + "' in the serialized data");
            }
        }

        static object SmallInteger(string text)
        {
            const NumberStyles styles = NumberStyles.Integer;
            CultureInfo invariant = CultureInfo.InvariantCulture;
            bool negative = text.StartsWith("-", StringComparison.Ordinal);
            if (negative)
            {
                sbyte s8;
                if (sbyte.TryParse(text, styles, invariant, out s8))
                    return s8;
                short s16;
                if (short.TryParse(text, styles, invariant, out s16))
                    return s16;
            }
            else
            {
                byte u8;
                if (byte.TryParse(text, styles, invariant, out u8))
                    return u8;
                ushort u16;
                if (ushort.TryParse(text, styles, invariant, out u16))
                    return u16;
            }
            return int.Parse(text, styles, invariant);
        }

        static object OtherNumber(string text)
        {
            CultureInfo invariant = CultureInfo.InvariantCulture;
            switch (text)
            {
                case "NAN":
                    return double.NaN;
                case "INF":
                    return double.PositiveInfinity;
                case "-INF":
                    return double.NegativeInfinity;
            }
            uint u32;
            if (uint.TryParse(text, NumberStyles.Integer, invariant, out u32))
                return u32;
            if (text.StartsWith("-", StringComparison.Ordinal))
            {
                long s64;
                if (long.TryParse(text, NumberStyles.Integer, invariant, out s64))
                    return s64;
            }
            else
            {
                ulong u64;
                if (ulong.TryParse(text, NumberStyles.Integer, invariant, out u64))
                    return u64;
            }
            decimal m;
            if (decimal.TryParse(text, NumberStyles.Number, invariant, out m))
                return m;
            float f;
            if (float.TryParse(text, NumberStyles.Float | NumberStyles.AllowThousands, invariant, out f))
                return f;
            return double.Parse(text, NumberStyles.Float | NumberStyles.AllowThousands, invariant);
        }

        object Key()
        {
            byte tag = Next();
            Skip(1);
            switch ((char)tag)
            {
                case 'i':
                    return Int();
                case 's':
                    return StringBody();
                case 'U':
                    return WideStringBody();
                default:
                    throw Fail("Unknown key tag '" + (char)tag + "' in the serialized data");
            }
        }

        object ReadArray(int depth)
        {
            int count = Length();
            Skip(1);
            int number = counter++;
            Hashtable table = new Hashtable(count);
            ArrayList list = new ArrayList(count);
            underConstruction[number] = false;
            int start = position;
            stored[number] = table;
            for (int i = 0; i < count; i++)
            {
                object key = Key();
                object value = ReadValue(depth + 1);
                if (list != null && key is int && (int)key == i)
                    list.Add(value);
                else
                    list = null;
                table[key] = value;
            }
            if (list != null)
            {
                stored[number] = list;
                if (underConstruction[number])
                {
                    int end = position;
                    position = start;
                    counter = number + 1;
                    for (int i = 0; i < count; i++)
                    {
                        int key = (int)Key();
                        list[key] = ReadValue(depth + 1);
                    }
                    position = end;
                }
            }
            underConstruction.Remove(number);
            Skip(1);
            return stored[number];
        }

        string ClassName()
        {
            int length = Length();
            Skip(1);
            string name = encoding.GetString(Bytes(length));
            Skip(2);
            return name;
        }

        Type FindType(string name)
        {
            foreach (Type type in allowed)
                if (string.Equals(type.FullName, name, StringComparison.OrdinalIgnoreCase))
                    return type;
            foreach (KeyValuePair<string, string> entry in namespaceMap)
                foreach (Type type in allowed)
                    if (type.Namespace == entry.Key && type.Assembly.FullName == entry.Value && type.Name == name)
                        return type;
            return null;
        }

        static object CreateInstance(Type type)
        {
            if (type.IsAbstract || type.IsInterface || type.ContainsGenericParameters)
                return null;
            try
            {
                return Activator.CreateInstance(type, true);
            }
            catch (Exception)
            {
            }
            foreach (object argument in new object[] { 0, false, "" })
            {
                try
                {
                    return Activator.CreateInstance(type, argument);
                }
                catch (Exception)
                {
                }
            }
            foreach (FieldInfo field in type.GetFields(BindingFlags.Public | BindingFlags.Static))
            {
                if (field.FieldType != type)
                    continue;
                try
                {
                    return field.GetValue(null);
                }
                catch (Exception)
                {
                }
                break;
            }
            foreach (MethodInfo method in type.GetMethods(BindingFlags.Public | BindingFlags.Static))
            {
                if (method.ReturnType != type)
                    continue;
                foreach (object[] arguments in new[] { new object[0], new object[] { 0 }, new object[] { false }, new object[] { "" } })
                {
                    try
                    {
                        return method.Invoke(null, arguments);
                    }
                    catch (Exception)
                    {
                    }
                }
            }
            return null;
        }

        object ReadObject(int depth)
        {
            string name = ClassName();
            int count = Length();
            Skip(1);
            Type type = FindType(name);
            object instance = type == null ? null : CreateInstance(type);
            Hashtable table = instance == null ? new Hashtable() : null;
            Store(instance ?? table);
            for (int i = 0; i < count; i++)
            {
                byte tag = Next();
                if (tag != 's' && tag != 'U')
                    throw Fail("Unknown member name tag '" + (char)tag + "' in the serialized data");
                Skip(1);
                string member = tag == 's' ? StringBody() : WideStringBody();
                if (member.Length > 0 && member[0] == '\0')
                    member = member.Substring(member.IndexOf('\0', 1) + 1);
                object value = ReadValue(depth + 1);
                if (table != null)
                {
                    table[member] = value;
                    continue;
                }
                FieldInfo field = type.GetField(member, InstanceMembers | BindingFlags.IgnoreCase);
                if (field == null)
                    throw new MissingFieldException(type.Name, member);
                if (value != null && !field.FieldType.IsInstanceOfType(value))
                    value = ChangeType(value, field.FieldType, depth + 1);
                field.SetValue(instance, value);
            }
            Skip(1);
            if (instance != null)
            {
                MethodInfo wakeup = Hook(type, LibraryTexts.WakeupHook);
                if (wakeup != null)
                    wakeup.Invoke(instance, null);
            }
            return instance ?? table;
        }

        object ReadCustom()
        {
            string name = ClassName();
            int length = Length();
            Skip(1);
            Type type = FindType(name);
            if (type == null)
                throw new PhpSerializerException("The class '" + name + "' is not known here");
            object instance = CreateInstance(type);
            if (instance == null)
                throw new PhpSerializerException("No instance can be made of " + type.FullName);
            Store(instance);
            IPhpCustomSerializable custom = instance as IPhpCustomSerializable;
            if (custom != null)
                custom.Unserialize(Bytes(length));
            else
                Skip(length);
            Skip(1);
            return instance;
        }
    }
}
