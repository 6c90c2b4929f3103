using System;
using System.Collections.Generic;
using System.Collections;
using System.Runtime.Serialization;

namespace VornaEngine.Serialization
{
    /// <summary>A generic list as its count, its items and a version.</summary>
    public class GenericListSurrogate : ISerializationSurrogate
    {
        internal static readonly GenericListSurrogate Default = new GenericListSurrogate();

        const string kSize = "_size";
        const string kItems = "_items";
        const string kVersion = "_version";

        /// <summary>Writes the list's count, items and version into the serialization record.</summary>
        /// <param name="obj">the list</param>
        /// <param name="info">the record written</param>
        /// <param name="context">the stream's context</param>
        public void GetObjectData(object obj, SerializationInfo info, StreamingContext context)
        {
            IList list = (IList)obj;
            info.AddValue(kSize, list.Count);
            info.AddValue(kItems, ArrayFromGenericList(list));
            info.AddValue(kVersion, 0);
        }

        /// <summary>Reads a list back from the serialization record; a count of 0 or less gives null.</summary>
        /// <param name="obj">a list of the type to make</param>
        /// <param name="info">the record read</param>
        /// <param name="context">the stream's context</param>
        /// <param name="selector">unused</param>
        /// <returns>the new list, or null when it holds nothing</returns>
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
