using System.Collections.Generic;
using System.Collections;
using System.Runtime.Serialization;

namespace VornaEngine.Serialization
{
    /// <summary>A generic dictionary writes itself; it is read back from the members it wrote.</summary>
    public class GenericDictionarySurrogate<TKey, TValue> : ISerializationSurrogate
    {
        const string kComparer = "Comparer";
        const string kKeyValuePairs = "KeyValuePairs";

        /// <summary>Writes the dictionary's entries into the serialization record.</summary>
        /// <param name="obj">the dictionary</param>
        /// <param name="info">the record written</param>
        /// <param name="context">the stream's context</param>
        public void GetObjectData(object obj, SerializationInfo info, StreamingContext context)
        {
            ((Dictionary<TKey, TValue>)obj).GetObjectData(info, context);
        }

        /// <summary>Reads a dictionary back from the serialization record.</summary>
        /// <param name="obj">the dictionary to fill</param>
        /// <param name="info">the record read</param>
        /// <param name="context">the stream's context</param>
        /// <param name="selector">unused</param>
        /// <returns>the dictionary read</returns>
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
