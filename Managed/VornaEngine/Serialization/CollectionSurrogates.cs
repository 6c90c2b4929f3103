using System;
using System.Collections;
using System.Collections.Generic;
using System.Runtime.Serialization;

namespace VornaEngine.Serialization
{
    // Hands a formatter explicit surrogates for generic lists and dictionaries.
    public class CollectionSurrogateSelector : ISurrogateSelector
    {
        public ISerializationSurrogate GetSurrogate(Type type, StreamingContext context, out ISurrogateSelector selector)
        {
            Type definition = type.IsGenericType ? type.GetGenericTypeDefinition() : type;
            if (definition == typeof(List<>))
            {
                selector = this;
                return GenericListSurrogate.Default;
            }
            if (definition == typeof(Dictionary<,>))
            {
                selector = this;
                Type surrogate = typeof(GenericDictionarySurrogate<,>).MakeGenericType(type.GetGenericArguments());
                return (ISerializationSurrogate)Activator.CreateInstance(surrogate);
            }
            selector = null;
            return null;
        }

        public void ChainSelector(ISurrogateSelector selector)
        {
            throw new NotImplementedException();
        }

        public ISurrogateSelector GetNextSelector()
        {
            throw new NotImplementedException();
        }
    }

    // A generic list as its count, its items and a version.
    public class GenericListSurrogate : ISerializationSurrogate
    {
        internal static readonly GenericListSurrogate Default = new GenericListSurrogate();

        const string kSize = "_size";
        const string kItems = "_items";
        const string kVersion = "_version";

        public void GetObjectData(object obj, SerializationInfo info, StreamingContext context)
        {
            IList list = (IList)obj;
            info.AddValue(kSize, list.Count);
            info.AddValue(kItems, ArrayFromGenericList(list));
            info.AddValue(kVersion, 0);
        }

        public object SetObjectData(object obj, SerializationInfo info, StreamingContext context, ISurrogateSelector selector)
        {
            IList list = (IList)Activator.CreateInstance(obj.GetType());
            int size = info.GetInt32(kSize);
            // A negative count reads as an empty list.
            if (size <= 0)
                return list;
            IEnumerable items = (IEnumerable)info.GetValue(kItems, typeof(IEnumerable));
            if (items == null)
                return list;
            IEnumerator item = items.GetEnumerator();
            for (int i = 0; i < size && item.MoveNext(); ++i)
                list.Add(item.Current);
            return list;
        }

        static Array ArrayFromGenericList(IList list)
        {
            Array items = Array.CreateInstance(list.GetType().GetGenericArguments()[0], list.Count);
            list.CopyTo(items, 0);
            return items;
        }
    }

    // A generic dictionary writes itself; it is read back from the members it wrote.
    public class GenericDictionarySurrogate<TKey, TValue> : ISerializationSurrogate
    {
        const string kComparer = "Comparer";
        const string kKeyValuePairs = "KeyValuePairs";

        public void GetObjectData(object obj, SerializationInfo info, StreamingContext context)
        {
            ((Dictionary<TKey, TValue>)obj).GetObjectData(info, context);
        }

        public object SetObjectData(object obj, SerializationInfo info, StreamingContext context, ISurrogateSelector selector)
        {
            IEqualityComparer<TKey> comparer = (IEqualityComparer<TKey>)info.GetValue(kComparer, typeof(IEqualityComparer<TKey>));
            Dictionary<TKey, TValue> dictionary = new Dictionary<TKey, TValue>(comparer);
            if (info.MemberCount > 3)
            {
                KeyValuePair<TKey, TValue>[] pairs = (KeyValuePair<TKey, TValue>[])info.GetValue(kKeyValuePairs, typeof(KeyValuePair<TKey, TValue>[]));
                if (pairs != null)
                    foreach (KeyValuePair<TKey, TValue> pair in pairs)
                        dictionary.Add(pair.Key, pair.Value);
            }
            return dictionary;
        }
    }
}
