#pragma once

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ClassIDs.h"

// Inside the class body of a listed class (Runtime/Misc/ClassList.tsv), whose class ID the
// generated ClassIDs.h gives. The constructor takes (MemLabelId, ObjectCreationMode); the factory
// allocates under the given label, tagged with the class header's path and line.
#define REGISTER_DERIVED_CLASS(CLASS, BASE) REGISTER_DERIVED_CLASS_WITH_ID(CLASS, BASE, ClassID(CLASS))

// The same for a class the list does not hold (a test's own class), which names its class ID.
#define REGISTER_DERIVED_CLASS_WITH_ID(CLASS, BASE, CLASSID) \
public: \
    typedef BASE Super; \
    static int GetClassIDStatic() { return CLASSID; } \
    static const char* GetClassStringStatic() { return #CLASS; } \
    static bool IsAbstractStatic() { return false; } \
    int GetClassID() const override { return CLASSID; } \
    static void RegisterClassRecord(); \
    static Object* ProduceObject(MemLabelId label, ObjectCreationMode mode) \
    { \
        return new (label, __FILE__, __LINE__) CLASS(label, mode); \
    }

// The same for an abstract listed class: its factory gives null.
#define REGISTER_DERIVED_ABSTRACT_CLASS(CLASS, BASE) \
public: \
    typedef BASE Super; \
    static int GetClassIDStatic() { return ClassID(CLASS); } \
    static const char* GetClassStringStatic() { return #CLASS; } \
    static bool IsAbstractStatic() { return true; } \
    int GetClassID() const override { return ClassID(CLASS); } \
    static void RegisterClassRecord(); \
    static Object* ProduceObject(MemLabelId, ObjectCreationMode) { return NULL; }

// Declares the class's transfer template and the four transfer overrides that run it.
#define DECLARE_OBJECT_SERIALIZE(CLASS) \
public: \
    template<class TransferFunction> void Transfer(TransferFunction& transfer); \
    void TransferStreamWrite(StreamWriteTransfer& transfer) override; \
    void TransferStreamRead(StreamReadTransfer& transfer) override; \
    void TransferPPtrRemap(PPtrRemapTransfer& transfer) override; \
    void TransferTypeTree(TypeTreeTransfer& transfer) override;

// In the class's source file (inside its namespace, if any), after the Transfer template.
// Needs the four transfer headers (Runtime/Serialize/TransferFunctions/SerializeTransfer.h).
#define IMPLEMENT_OBJECT_SERIALIZE(CLASS) \
    template void CLASS::Transfer<StreamWriteTransfer>(StreamWriteTransfer&); \
    template void CLASS::Transfer<StreamReadTransfer>(StreamReadTransfer&); \
    template void CLASS::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&); \
    template void CLASS::Transfer<TypeTreeTransfer>(TypeTreeTransfer&); \
    void CLASS::TransferStreamWrite(StreamWriteTransfer& transfer) { Transfer(transfer); } \
    void CLASS::TransferStreamRead(StreamReadTransfer& transfer) { Transfer(transfer); } \
    void CLASS::TransferPPtrRemap(PPtrRemapTransfer& transfer) { Transfer(transfer); } \
    void CLASS::TransferTypeTree(TypeTreeTransfer& transfer) \
    { \
        transfer.BeginTransfer("Base", Object::ClassIDToString(GetClassID()).c_str(), reinterpret_cast<char*>(this), kNoTransferFlags); \
        Transfer(transfer); \
        transfer.EndTransfer(); \
    }

// Registers the record of a class, after its base when the base has none yet.
#define IMPLEMENT_CLASS_RECORD(CLASS) \
    void CLASS::RegisterClassRecord() \
    { \
        if (Object::ClassIDToRTTI(Super::GetClassIDStatic()) == NULL) \
            Super::RegisterClassRecord(); \
        Object::RegisterClass(GetClassIDStatic(), Super::GetClassIDStatic(), GetClassStringStatic(), \
                              (int)sizeof(CLASS), &CLASS::ProduceObject, IsAbstractStatic()); \
    }

// In the class's source file: the record and the registration function RegisterClass_<CLASS>,
// which hands the registry the class's callbacks and returns its class ID.
#define IMPLEMENT_CLASS(CLASS) \
    IMPLEMENT_CLASS_RECORD(CLASS) \
    static void CLASS##_InitializeClassCallback() { CLASS::RegisterClassRecord(); } \
    int RegisterClass_##CLASS() \
    { \
        RegisterClassCallbacks(CLASS::GetClassIDStatic(), &CLASS##_InitializeClassCallback, NULL, NULL); \
        return CLASS::GetClassIDStatic(); \
    }

#define IMPLEMENT_CLASS_WITH_CALLBACKS(CLASS, POSTINITIALIZE) \
    IMPLEMENT_CLASS_RECORD(CLASS) \
    static void CLASS##_InitializeClassCallback() \
    { \
        CLASS::RegisterClassRecord(); \
        CLASS::InitializeClass(); \
    } \
    int RegisterClass_##CLASS() \
    { \
        RegisterClassCallbacks(CLASS::GetClassIDStatic(), &CLASS##_InitializeClassCallback, POSTINITIALIZE, &CLASS::CleanupClass); \
        return CLASS::GetClassIDStatic(); \
    }

// As IMPLEMENT_CLASS for a class with static InitializeClass and CleanupClass functions.
#define IMPLEMENT_CLASS_HAS_INIT(CLASS) IMPLEMENT_CLASS_WITH_CALLBACKS(CLASS, NULL)

// As IMPLEMENT_CLASS_HAS_INIT, with a static PostInitializeClass as well.
#define IMPLEMENT_CLASS_HAS_POSTINIT(CLASS) IMPLEMENT_CLASS_WITH_CALLBACKS(CLASS, &CLASS::PostInitializeClass)
