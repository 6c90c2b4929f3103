#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Utilities/BaseTypes.h"
#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Serialize/TransferFunctions/TransferBase.h"

// How one C++ type is visited by the four transfer kinds. The primary template serves class
// types that declare their serialized form with DECLARE_SERIALIZE (a static GetTypeString, a
// static MightContainPPtr and a Transfer template).
template<class T>
struct SerializeTraits
{
    typedef T value_type;
    static const char* GetTypeString(const void*) { return T::GetTypeString(); }
    static constexpr bool MightContainPPtr() { return T::MightContainPPtr(); }
    // True when the bytes in memory are exactly the stream form, so arrays move as one block.
    static constexpr bool AllowTransferOptimization() { return false; }
    template<class TransferFunction>
    static void Transfer(value_type& data, TransferFunction& transfer) { data.Transfer(transfer); }
};

// Inside a serialized structure: names its type-tree type and declares its transfer function.
#define DECLARE_SERIALIZE(TYPENAME) \
public: \
    static const char* GetTypeString() { return #TYPENAME; } \
    static constexpr bool MightContainPPtr() { return true; } \
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

#define DECLARE_SERIALIZE_NO_PPTR(TYPENAME) \
public: \
    static const char* GetTypeString() { return #TYPENAME; } \
    static constexpr bool MightContainPPtr() { return false; } \
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

template<class T>
struct SerializeTraitsForBasicType
{
    typedef T value_type;
    static constexpr bool MightContainPPtr() { return false; }
    static constexpr bool AllowTransferOptimization() { return true; }
    template<class TransferFunction>
    static void Transfer(value_type& data, TransferFunction& transfer) { transfer.TransferBasicData(data); }
};

#define DEFINE_BASIC_SERIALIZE_TYPE(TYPE, NAME) \
    template<> struct SerializeTraits<TYPE> : SerializeTraitsForBasicType<TYPE> \
    { \
        static const char* GetTypeString(const void*) { return NAME; } \
    };

// SInt32 and UInt32 are the same C++ types as int and unsigned int here, so these carry the
// names "int" and "unsigned int"; fields whose type tree says "SInt32" or "UInt32" are
// transferred with TransferWithTypeString.
template<> struct SerializeTraits<bool> : SerializeTraitsForBasicType<bool>
{
    static const char* GetTypeString(const void*) { return "bool"; }
    // Read one by one so that every stored byte is turned into a valid bool.
    static constexpr bool AllowTransferOptimization() { return false; }
};
DEFINE_BASIC_SERIALIZE_TYPE(char, "char")
DEFINE_BASIC_SERIALIZE_TYPE(SInt8, "SInt8")
DEFINE_BASIC_SERIALIZE_TYPE(UInt8, "UInt8")
DEFINE_BASIC_SERIALIZE_TYPE(SInt16, "SInt16")
DEFINE_BASIC_SERIALIZE_TYPE(UInt16, "UInt16")
DEFINE_BASIC_SERIALIZE_TYPE(int, "int")
DEFINE_BASIC_SERIALIZE_TYPE(unsigned int, "unsigned int")
DEFINE_BASIC_SERIALIZE_TYPE(float, "float")
DEFINE_BASIC_SERIALIZE_TYPE(double, "double")
DEFINE_BASIC_SERIALIZE_TYPE(UInt64, "UInt64")

#undef DEFINE_BASIC_SERIALIZE_TYPE

template<class T>
struct IsByteSerializeType
{
    enum { value = sizeof(T) == 1 };
};

// Strings: an array of "char", then aligned.
template<class Traits, class Allocator>
struct SerializeTraits<std::basic_string<char, Traits, Allocator> >
{
    typedef std::basic_string<char, Traits, Allocator> value_type;
    static const char* GetTypeString(const void*) { return "string"; }
    static constexpr bool MightContainPPtr() { return false; }
    static constexpr bool AllowTransferOptimization() { return false; }
    template<class TransferFunction>
    static void Transfer(value_type& data, TransferFunction& transfer)
    {
        transfer.TransferArray(data, "Array", kHideInEditorMask);
        transfer.Align();
    }
};

// Vectors and growable arrays: an array of their elements; byte arrays are aligned after their data.
template<class Container, class T>
struct SerializeTraitsForVector
{
    typedef Container value_type;
    static const char* GetTypeString(const void*) { return "vector"; }
    static constexpr bool MightContainPPtr() { return SerializeTraits<T>::MightContainPPtr(); }
    static constexpr bool AllowTransferOptimization() { return false; }
    template<class TransferFunction>
    static void Transfer(value_type& data, TransferFunction& transfer)
    {
        transfer.TransferArray(data, "Array", kNoTransferFlags);
        if (IsByteSerializeType<T>::value && SerializeTraits<T>::AllowTransferOptimization())
            transfer.Align();
    }
};

template<class T, class Allocator>
struct SerializeTraits<std::vector<T, Allocator> > : SerializeTraitsForVector<std::vector<T, Allocator>, T>
{
};

template<class First, class Second>
struct SerializeTraits<std::pair<First, Second> >
{
    typedef std::pair<First, Second> value_type;
    static const char* GetTypeString(const void*) { return "pair"; }
    static constexpr bool MightContainPPtr()
    {
        return SerializeTraits<First>::MightContainPPtr() || SerializeTraits<Second>::MightContainPPtr();
    }
    static constexpr bool AllowTransferOptimization() { return false; }
    template<class TransferFunction>
    static void Transfer(value_type& data, TransferFunction& transfer)
    {
        transfer.Transfer(data.first, "first");
        transfer.Transfer(data.second, "second");
    }
};

// Maps: an array of "pair" elements.
template<class Key, class Value, class Compare, class Allocator>
struct SerializeTraits<std::map<Key, Value, Compare, Allocator> >
{
    typedef std::map<Key, Value, Compare, Allocator> value_type;
    static const char* GetTypeString(const void*) { return "map"; }
    static constexpr bool MightContainPPtr()
    {
        return SerializeTraits<Key>::MightContainPPtr() || SerializeTraits<Value>::MightContainPPtr();
    }
    static constexpr bool AllowTransferOptimization() { return false; }
    template<class TransferFunction>
    static void Transfer(value_type& data, TransferFunction& transfer)
    {
        transfer.TransferArray(data, "Array", kNoTransferFlags);
    }
};

// The element type a container is read into (a map's keys are not const while they are read).
template<class T>
struct NonConstContainerValueType
{
    typedef typename T::value_type value_type;
};

template<class Key, class Value, class Compare, class Allocator>
struct NonConstContainerValueType<std::map<Key, Value, Compare, Allocator> >
{
    typedef std::pair<Key, Value> value_type;
};

// Containers whose elements lie in one block of memory.
template<class T>
struct IsContiguousContainer
{
    enum { value = false };
};

template<class T, class Allocator>
struct IsContiguousContainer<std::vector<T, Allocator> >
{
    enum { value = true };
};

template<class Allocator>
struct IsContiguousContainer<std::vector<bool, Allocator> >
{
    enum { value = false };
};

template<class Traits, class Allocator>
struct IsContiguousContainer<std::basic_string<char, Traits, Allocator> >
{
    enum { value = true };
};

template<class T>
struct IsContiguousContainer<dynamic_array<T> >
{
    enum { value = true };
};

template<class T>
struct SerializeTraits<dynamic_array<T> > : SerializeTraitsForVector<dynamic_array<T>, T>
{
};

// Sets a container's element count for reading; new elements are value-initialised.
template<class T>
inline void ResizeSTLStyleArray(T& data, size_t size)
{
    data.resize(size);
}

template<class T>
inline void ResizeSTLStyleArray(dynamic_array<T>& data, size_t size)
{
    data.resize_initialized(size);
}

// Gives an array the bytes of a resource image: standard containers copy them, growable arrays
// point at them without owning them.
template<class T, class ValueType>
inline void AssignResourceImageData(T& data, const ValueType* begin, const ValueType* end)
{
    data.assign(begin, end);
}

template<class ValueType>
inline void AssignResourceImageData(dynamic_array<ValueType>& data, const ValueType* begin, const ValueType* end)
{
    data.assign_external(const_cast<ValueType*>(begin), const_cast<ValueType*>(end));
}
