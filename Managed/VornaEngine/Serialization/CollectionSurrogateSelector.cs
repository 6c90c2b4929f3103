using System;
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
}
