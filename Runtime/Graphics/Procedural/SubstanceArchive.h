/*
 * Declares a named object that carries a byte array from serialized data to its readers, who get
 * it by const reference without a copy.
 */
#pragma once

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/BaseClasses/NamedObject.h"

// A package of procedural-material data, held as opaque bytes.
class SubstanceArchive : public NamedObject
{
    REGISTER_DERIVED_CLASS(SubstanceArchive, NamedObject)
    DECLARE_OBJECT_SERIALIZE(SubstanceArchive)

public:
    SubstanceArchive(MemLabelId label, ObjectCreationMode mode);

    // Loading needs no follow-up work, as the bytes are kept as read.
    void AwakeAfterLoad(int) override {}
    const dynamic_array<UInt8>& GetPackageData() const { return m_PackageData; }

    static void InitializeClass() {}
    static void CleanupClass() {}

private:
    dynamic_array<UInt8> m_PackageData;
};

int RegisterClass_SubstanceArchive();
