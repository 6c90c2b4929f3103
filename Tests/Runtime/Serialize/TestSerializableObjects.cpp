/*
 * Defines the transfer, sample data and comparison of the objects the serialization tests use. One
 * Transfer template per type serves both reading and writing, so the order of its calls is the
 * stored layout and changing it changes the bytes. Tests register the class first, then create
 * objects, fill one, move its bytes into another and compare the two. A new field has to be added
 * to Transfer, Fill and SameFields together, or the round trip won't cover it.
 */
#include "Tests/Runtime/Serialize/TestSerializableObjects.h"

#include <algorithm>
#include <string.h>

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"

template<class TransferFunction>
void Inner::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(a, "a");
    // The mask marks this reference as strong, so its target counts as needed by the owner.
    transfer.Transfer(ref, "ref", kStrongPPtrMask);
}

Everything::Everything(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode), m_DynamicBytes(kMemSerialization)
{
}

template<class TransferFunction>
void Everything::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_Bool, "m_Bool");
    transfer.Transfer(m_Byte, "m_Byte");
    transfer.Transfer(m_Short, "m_Short");
    // The three fields above take 1 + 1 + 2 bytes, which already fills four.
    transfer.Align();
    // No Align follows, so the numbers after it start two bytes off a four-byte boundary until the
    // padding after m_String restores it.
    transfer.Transfer(m_UShort, "m_UShort");
    transfer.Transfer(m_Int, "m_Int");
    transfer.Transfer(m_UInt, "m_UInt");
    transfer.Transfer(m_Float, "m_Float");
    transfer.Transfer(m_Double, "m_Double");
    transfer.Transfer(m_String, "m_String");
    transfer.Transfer(m_Bytes, "m_Bytes");
    transfer.Transfer(m_DynamicBytes, "m_DynamicBytes");
    transfer.Transfer(m_Points, "m_Points");
    transfer.Transfer(m_Strings, "m_Strings");
    transfer.Transfer(m_Map, "m_Map");
    transfer.Transfer(m_Ref, "m_Ref", kStrongPPtrMask);
    // Passed without the strong mask, unlike m_Ref, so both kinds of reference are covered.
    transfer.Transfer(m_WeakRef, "m_WeakRef");
    transfer.Transfer(m_Cached, "m_Cached", kStrongPPtrMask);
    transfer.Transfer(m_Vector2, "m_Vector2");
    transfer.Transfer(m_Vector3, "m_Vector3");
    transfer.Transfer(m_Vector4, "m_Vector4");
    transfer.Transfer(m_Rotation, "m_Rotation");
    transfer.Transfer(m_Rect, "m_Rect");
    transfer.Transfer(m_Color, "m_Color");
    transfer.Transfer(m_Color32, "m_Color32");
    transfer.Transfer(m_Matrix, "m_Matrix");
    transfer.Transfer(m_Bounds, "m_Bounds");
    transfer.Transfer(m_Mask, "m_Mask");
    transfer.Transfer(m_Inners, "m_Inners", kNotEditableMask);

    // Carries the size both ways: the writer stores this value, while a reader replaces it with
    // the stored one.
    SInt32 typelessSize = (SInt32)m_Typeless.size();
    transfer.TransferTypelessSize(typelessSize, "m_Typeless");
    // The resize must come between the two calls, as the bytes are read straight into the vector's
    // memory.
    if (transfer.IsReading())
        m_Typeless.resize(typelessSize);
    // Taking the address of element 0 in an empty vector is undefined, hence the null pointer.
    transfer.TransferTypelessBytes(typelessSize, m_Typeless.empty() ? nullptr : &m_Typeless[0]);
}

IMPLEMENT_CLASS(Everything)
IMPLEMENT_OBJECT_SERIALIZE(Everything)

void Everything::Fill(SInt32 referenceID, SInt32 weakReferenceID)
{
    m_Bool = true;
    m_Byte = 0xAB;
    m_Short = -1234;
    // Above 32767, so handling it as signed would change it; m_UInt does the same for 32 bits.
    m_UShort = 54321;
    m_Int = -123456789;
    m_UInt = 3000000000u;
    // This and the other fractions are exact in binary, so they can be compared with ==.
    m_Float = 1.5f;
    m_Double = -2.25;
    m_String = "hello";
    m_Bytes = { 1, 2, 3, 4, 5 };
    // Takes the first three of the five bytes, so the two byte arrays differ in length and
    // padding.
    m_DynamicBytes.assign(m_Bytes.data(), m_Bytes.data() + 3);
    m_Points = { Vector3f(1, 2, 3), Vector3f(-4, 5.5f, 6) };
    // Lengths 0, 1, 4 and 5 need 0, 3, 0 and 3 bytes of padding.
    m_Strings = { "", "a", "abcd", "abcde" };
    m_Map = { { 3, "three" }, { -1, "minus one" } };
    m_Ref = PPtr<Object>(referenceID);
    m_WeakRef = PPtr<Object>(weakReferenceID);
    m_Cached.SetInstanceID(referenceID);
    m_Vector2 = Vector2f(7, 8);
    m_Vector3 = Vector3f(9, 10, 11);
    m_Vector4 = Vector4f(12, 13, 14, 15);
    m_Rotation = Quaternionf(0.5f, 0.5f, 0.5f, 0.5f);
    m_Rect = Rectf(1, 2, 30, 40);
    m_Color = ColorRGBAf(0.25f, 0.5f, 0.75f, 1);
    m_Color32 = ColorRGBA32(10, 20, 30, 40);
    for (int i = 0; i < 16; i++)
        m_Matrix[i] = (float)(i * i);
    m_Bounds = AABB(Vector3f(1, 1, 1), Vector3f(2, 3, 4));
    // Sets the highest and lowest bits, so losing either end of the word is noticed.
    m_Mask = BitField(0x80000001u);
    Inner inner;
    inner.a = 77;
    inner.ref = PPtr<Object>(referenceID);
    m_Inners = { inner, Inner() };
    m_Typeless = { 9, 8, 7, 6, 5, 4, 3 };
}

bool Everything::SameFields(const Everything& o) const
{
    // Sizes are tested before memcmp and std::equal, which would otherwise read past a shorter
    // array. lastAwakeMode is left out because Transfer doesn't store it.
    return m_Bool == o.m_Bool && m_Byte == o.m_Byte && m_Short == o.m_Short && m_UShort == o.m_UShort && m_Int == o.m_Int &&
           m_UInt == o.m_UInt && m_Float == o.m_Float && m_Double == o.m_Double && m_String == o.m_String &&
           m_Bytes == o.m_Bytes && m_DynamicBytes.size() == o.m_DynamicBytes.size() &&
           memcmp(m_DynamicBytes.data(), o.m_DynamicBytes.data(), m_DynamicBytes.size()) == 0 && m_Points.size() == o.m_Points.size() &&
           std::equal(m_Points.begin(), m_Points.end(), o.m_Points.begin()) && m_Strings == o.m_Strings && m_Map == o.m_Map &&
           m_Ref == o.m_Ref && m_WeakRef == o.m_WeakRef && m_Cached.GetInstanceID() == o.m_Cached.GetInstanceID() &&
           m_Vector2 == o.m_Vector2 && m_Vector3 == o.m_Vector3 && m_Vector4 == o.m_Vector4 && m_Rotation == o.m_Rotation &&
           m_Rect == o.m_Rect && m_Color == o.m_Color && m_Color32 == o.m_Color32 &&
           memcmp(m_Matrix.GetPtr(), o.m_Matrix.GetPtr(), sizeof(float) * 16) == 0 && m_Bounds == o.m_Bounds &&
           m_Mask == o.m_Mask && m_Inners == o.m_Inners && m_Typeless == o.m_Typeless;
}

void InitializeSerializeTestClasses()
{
    // The class is registered through a callback that the registry setup receives, not by a
    // separate call afterwards.
    InitializeTestClassRegistry([] { RegisterClass_Everything(); });
}
