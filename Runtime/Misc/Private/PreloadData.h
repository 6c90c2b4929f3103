#pragma once

#include <vector>

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/PPtr.h"

// The assets a level's shared-assets file loads before the level's own objects; stored there
// under local file ID 1.
class PreloadData : public NamedObject
{
    REGISTER_DERIVED_CLASS(PreloadData, NamedObject)
    DECLARE_OBJECT_SERIALIZE(PreloadData)

public:
    PreloadData(MemLabelId label, ObjectCreationMode mode);

    // The collection of unused assets does not follow its references.
    bool IsGarbageCollectionLeaf() const override { return true; }

    std::vector<PPtr<Object> > m_Assets;
};

int RegisterClass_PreloadData();
