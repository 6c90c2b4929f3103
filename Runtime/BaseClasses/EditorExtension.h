#pragma once

#include "Runtime/BaseClasses/ObjectDefines.h"

// Base of everything that can live in a scene or an asset file.
class EditorExtension : public Object
{
    REGISTER_DERIVED_CLASS(EditorExtension, Object)

public:
    EditorExtension(MemLabelId label, ObjectCreationMode mode);

    virtual bool IsPrefab() const { return false; }

    template<class TransferFunction> void Transfer(TransferFunction& transfer) { Super::Transfer(transfer); }
};

int RegisterClass_EditorExtension();
