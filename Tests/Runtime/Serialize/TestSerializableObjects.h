/*
 * Declares the sample types that the serialization tests write, read back and compare. Everything
 * covers the field forms and holds Inner both to test nested structures and to place references
 * inside an array. Plain fields start with values that Fill changes, so a field missed by a read
 * fails SameFields.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Runtime/BaseClasses/EditorExtension.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Utilities/dynamic_array.h"

// A serialized structure with one strong reference.
struct Inner
{
    DECLARE_SERIALIZE(Inner)

    int a = 0;
    PPtr<Object> ref;

    // Lets whole vectors of Inner be compared with ==.
    bool operator==(const Inner& o) const { return a == o.a && ref == o.ref; }
};

// A class with a field of every built-in form.
class Everything : public EditorExtension
{
    REGISTER_DERIVED_CLASS_WITH_ID(Everything, EditorExtension, 202)
    DECLARE_OBJECT_SERIALIZE(Everything)

public:
    Everything(MemLabelId label, ObjectCreationMode mode);

    // Records the mode so that a test can see whether and how the object was awakened.
    void AwakeAfterLoad(int mode) override { lastAwakeMode = mode; }

    bool m_Bool = false;
    UInt8 m_Byte = 0;
    SInt16 m_Short = 0;
    UInt16 m_UShort = 0;
    int m_Int = 0;
    unsigned int m_UInt = 0;
    float m_Float = 0;
    double m_Double = 0;
    std::string m_String;
    std::vector<UInt8> m_Bytes;
    // Needs a memory label, which the constructor supplies.
    dynamic_array<UInt8> m_DynamicBytes;
    std::vector<Vector3f> m_Points;
    std::vector<std::string> m_Strings;
    std::map<int, std::string> m_Map;
    PPtr<Object> m_Ref;
    PPtr<Object> m_WeakRef;
    CachedPPtr<Object> m_Cached;
    Vector2f m_Vector2;
    Vector3f m_Vector3;
    Vector4f m_Vector4;
    Quaternionf m_Rotation;
    Rectf m_Rect;
    ColorRGBAf m_Color;
    ColorRGBA32 m_Color32;
    Matrix4x4f m_Matrix;
    AABB m_Bounds;
    BitField m_Mask;
    std::vector<Inner> m_Inners;
    std::vector<UInt8> m_Typeless;

    // Stays at -1 until AwakeAfterLoad runs; it isn't serialized.
    int lastAwakeMode = -1;

    // Gives every field a distinct value.
    void Fill(SInt32 referenceID, SInt32 weakReferenceID);
    // Compares the serialized fields only.
    bool SameFields(const Everything& other) const;
};

int RegisterClass_Everything();

// Registers the serialization test classes and initialises the registry.
void InitializeSerializeTestClasses();
