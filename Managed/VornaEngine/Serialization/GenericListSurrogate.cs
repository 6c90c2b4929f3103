using System;
using System.Collections.Generic;
using System.Collections;
using System.Runtime.Serialization;

namespace VornaEngine.Serialization
{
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
}
