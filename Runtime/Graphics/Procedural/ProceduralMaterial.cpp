/*
 * Serializes a procedural material with its inputs and makes copies of it for the base material
 * code. Loading goes through the Transfer templates, which nest from the material to its inputs
 * and on to their values and enumeration items. Copying starts from a callback registered at class
 * initialization, which lands in Clone. Arrays of inputs and enumeration items take a checked path
 * when read from a stream.
 */
#include "Runtime/Graphics/Procedural/ProceduralMaterial.h"

#include <type_traits>

#include "Runtime/Graphics/Procedural/ProceduralTexture.h"
#include "Runtime/Graphics/Procedural/SubstanceArchive.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace
{
// Flag bits a copy clears, and those it then sets.
const UInt32 kCloneClearedFlags = 0xAA;
// Applied after the clearing mask: flags 0xFF become 0x55, then 0xDD.
const UInt32 kCloneSetFlags = 0x88;

// The fewest bytes a stored enumeration item and a stored input take.
const size_t kMinimumEnumItemBytes = 8;
// Must not exceed what the smallest valid input really takes, or good data would be refused; lower
// it if a field is dropped from SubstanceInput::Transfer.
const size_t kMinimumInputBytes = 72;

// Gives Clone the return type the callback needs; a null result passes through.
Vorna::Material* CloneForRenderer(const Vorna::Material& source)
{
    return ProceduralMaterial::Clone(source);
}

// Data may come from downloads: a count is held against the bytes left before anything is made.
template<class TransferFunction, class T>
void TransferCheckedArray(TransferFunction& transfer, std::vector<T>& data, const char* name, size_t minimumElementBytes)
{
    // The branch is chosen at compile time, so other transfer types need no ReadArraySize.
    if constexpr (std::is_same<TransferFunction, StreamReadTransfer>::value)
    {
        SInt32 size = 0;
        // Cleared before the count is checked, so a refused count leaves an empty array and not
        // the old contents.
        data.clear();
        if (!transfer.ReadArraySize(size, minimumElementBytes))
            return;
        data.resize(size_t(size));
        for (T& element : data)
            transfer.Transfer(element, "data");
    }
    else
        transfer.Transfer(data, name);
}
} // namespace

template<class TransferFunction>
void SubstanceValue::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(scalar[0], "scalar[0]");
    transfer.Transfer(scalar[1], "scalar[1]");
    transfer.Transfer(scalar[2], "scalar[2]");
    transfer.Transfer(scalar[3], "scalar[3]");
    transfer.Transfer(texture, "texture");
}

template<class TransferFunction>
void SubstanceEnumItem::Transfer(TransferFunction& transfer)
{
    transfer.TransferWithTypeString(value, "value", "SInt32");
    transfer.Transfer(text, "text");
}

// The order of the calls is the order of the stored fields, and it differs from the declaration:
// flags and alteredTexturesUID come before enumValues. Reordering them would misread existing
// data.
template<class TransferFunction>
void SubstanceInput::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(name, "name");
    transfer.Transfer(group, "group");
    transfer.TransferWithTypeString(type, "type", "SInt32");
    transfer.Transfer(value, "value");
    transfer.TransferWithTypeString(internalType, "internalType", "SInt32");
    transfer.Transfer(internalIndex, "internalIndex");
    transfer.Transfer(internalIdentifier, "internalIdentifier");
    transfer.Transfer(minimum, "minimum");
    transfer.Transfer(maximum, "maximum");
    transfer.Transfer(step, "step");
    transfer.Transfer(flags, "flags");
    transfer.Transfer(alteredTexturesUID, "alteredTexturesUID");
    TransferCheckedArray(transfer, enumValues, "enumValues", kMinimumEnumItemBytes);
    // On reading, bit 0x04 is dropped and bit 0x08 is forced on, whatever was stored: 0x07 becomes
    // 0x0B. Writing leaves the flags alone.
    if (transfer.IsReading())
        flags = (flags & ~0x0Cu) | 0x08u;
}

ProceduralMaterial::ProceduralMaterial(MemLabelId label, ObjectCreationMode mode)
    : Vorna::Material(label, mode), m_Width(9), m_Height(9), m_AnimationUpdateRate(42), m_Flags(0)
{
}

ProceduralMaterial::~ProceduralMaterial()
{
    m_Inputs.clear();
    m_Textures.clear();
}

// m_Flags is stored before m_AnimationUpdateRate, the reverse of their declaration; keep this
// order.
template<class TransferFunction>
void ProceduralMaterial::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_SubstancePackage, "m_SubstancePackage");
    transfer.TransferWithTypeString(m_Width, "m_Width", "SInt32");
    transfer.TransferWithTypeString(m_Height, "m_Height", "SInt32");
    transfer.Transfer(m_Textures, "m_Textures");
    TransferCheckedArray(transfer, m_Inputs, "m_Inputs", kMinimumInputBytes);
    transfer.Transfer(m_Flags, "m_Flags");
    transfer.TransferWithTypeString(m_AnimationUpdateRate, "m_AnimationUpdateRate", "SInt32");
}

IMPLEMENT_CLASS_HAS_INIT(ProceduralMaterial)
IMPLEMENT_OBJECT_SERIALIZE(ProceduralMaterial)

void ProceduralMaterial::InitializeClass()
{
    // From here on the base class can copy a procedural material without knowing this type.
    Vorna::Material::SetDerivedMaterialCopy(GetClassIDStatic(), &CloneForRenderer);
}

ProceduralMaterial* ProceduralMaterial::Clone(const Vorna::Material& source)
{
    // The class check has to come before the static_cast, which verifies nothing itself.
    if (!source.DerivesFromClassID(GetClassIDStatic()))
        return nullptr;
    const ProceduralMaterial& from = static_cast<const ProceduralMaterial&>(source);
    ProceduralMaterial* copy =
        static_cast<ProceduralMaterial*>(Object::CreateObjectByClassID(GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    if (copy == nullptr)
        return nullptr;
    copy->Reset();
    // The new object is reset and awakened first, so neither step can overwrite the settings
    // copied below.
    copy->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    copy->m_SubstancePackage = from.m_SubstancePackage;
    copy->m_Width = from.m_Width;
    copy->m_Height = from.m_Height;
    // The references are copied, not the textures, so both materials point to the same texture
    // objects.
    copy->m_Textures = from.m_Textures;
    copy->m_Inputs = from.m_Inputs;
    copy->m_Flags = (from.m_Flags & ~kCloneClearedFlags) | kCloneSetFlags;
    return copy;
}
