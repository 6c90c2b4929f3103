#pragma once

#include <float.h>
#include <set>
#include <string>
#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Serialize/SerializeTraits.h"

class Texture2D;

// An input's value: up to four numbers or a texture.
struct SubstanceValue
{
    DECLARE_SERIALIZE(SubstanceValue)
public:
    float scalar[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    PPtr<Texture2D> texture;
};

// One named choice of an enumerated input.
struct SubstanceEnumItem
{
    DECLARE_SERIALIZE_NO_PPTR(SubstanceEnumItem)
public:
    SInt32 value = 0;
    std::string text;
};

// One generator input of a procedural material, kept so the material loads and copies.
struct SubstanceInput
{
    DECLARE_SERIALIZE(SubstanceInput)
public:
    std::string name;
    std::string group;
    SInt32 type = 1;
    SubstanceValue value;
    SInt32 internalType = 0;
    UInt32 internalIndex = 0;
    UInt32 internalIdentifier = 0;
    float minimum = -FLT_MAX;
    float maximum = FLT_MAX;
    float step = 0.0f;
    std::vector<SubstanceEnumItem> enumValues;
    UInt32 flags = 8;
    // Identifiers of the output textures the input changes.
    std::set<UInt32> alteredTexturesUID;
};

// A set of identifiers: an array of "unsigned int" in ascending order; duplicates read are dropped.
template<> struct SerializeTraits<std::set<UInt32> >
{
    typedef std::set<UInt32> value_type;
    static const char* GetTypeString(const void*) { return "set"; }
    static constexpr bool MightContainPPtr() { return false; }
    static constexpr bool AllowTransferOptimization() { return false; }
    template<class TransferFunction>
    static void Transfer(value_type& data, TransferFunction& transfer)
    {
        std::vector<UInt32> values(data.begin(), data.end());
        transfer.TransferArray(values, "Array", kNoTransferFlags);
        if (transfer.IsReading())
        {
            data.clear();
            data.insert(values.begin(), values.end());
        }
    }
};
