using System;
using System.Collections.Generic;
using System.Runtime.Serialization;

namespace VornaEngine.Serialization
{
    /// <summary>Hands a formatter explicit surrogates for generic lists and dictionaries.</summary>
    public class CollectionSurrogateSelector : ISurrogateSelector
    {
        /// <summary>The surrogate for a generic list or dictionary type, or null for any other type.</summary>
        /// <param name="type">the type to serialize</param>
        /// <param name="context">the stream's context</param>
        /// <param name="selector">this selector when a surrogate is returned, else null</param>
        /// <returns>the surrogate, or null</returns>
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

        /// <summary>Not supported: throws NotImplementedException.</summary>
        /// <param name="selector">unused</param>
        public void ChainSelector(ISurrogateSelector selector)
        {
            throw new NotImplementedException();
        }

        /// <summary>Not supported: throws NotImplementedException.</summary>
        public ISurrogateSelector GetNextSelector()
        {
            throw new NotImplementedException();
        }
    }
}
