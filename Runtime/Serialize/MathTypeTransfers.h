#pragma once

#include <string.h>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Utilities/BitField.h"

// The serialized forms of the math and geometry value types.

// Types whose memory layout is their stream form; arrays of them move as one block.
template<class T>
struct SerializeTraitsForPlainStruct
{
    typedef T value_type;
    static constexpr bool MightContainPPtr() { return false; }
    static constexpr bool AllowTransferOptimization() { return true; }
};

template<>
struct SerializeTraits<Vector2f> : SerializeTraitsForPlainStruct<Vector2f>
{
    static const char* GetTypeString(const void*) { return "Vector2f"; }
    template<class TransferFunction>
    static void Transfer(Vector2f& data, TransferFunction& transfer)
    {
        transfer.Transfer(data.x, "x");
        transfer.Transfer(data.y, "y");
        transfer.AddMetaFlag(kTransferUsingFlowMappingStyle);
    }
};

template<>
struct SerializeTraits<Vector3f> : SerializeTraitsForPlainStruct<Vector3f>
{
    static const char* GetTypeString(const void*) { return "Vector3f"; }
    template<class TransferFunction>
    static void Transfer(Vector3f& data, TransferFunction& transfer)
    {
        transfer.Transfer(data.x, "x");
        transfer.Transfer(data.y, "y");
        transfer.Transfer(data.z, "z");
        transfer.AddMetaFlag(kTransferUsingFlowMappingStyle);
    }
};

// Four floats "x", "y", "z", "w".
template<class T>
struct SerializeTraitsForXYZW : SerializeTraitsForPlainStruct<T>
{
    template<class TransferFunction>
    static void Transfer(T& data, TransferFunction& transfer)
    {
        transfer.Transfer(data.x, "x");
        transfer.Transfer(data.y, "y");
        transfer.Transfer(data.z, "z");
        transfer.Transfer(data.w, "w");
        transfer.AddMetaFlag(kTransferUsingFlowMappingStyle);
    }
};

template<>
struct SerializeTraits<Vector4f> : SerializeTraitsForXYZW<Vector4f>
{
    static const char* GetTypeString(const void*) { return "Vector4f"; }
};

template<>
struct SerializeTraits<Quaternionf> : SerializeTraitsForXYZW<Quaternionf>
{
    static const char* GetTypeString(const void*) { return "Quaternionf"; }
};

template<>
struct SerializeTraits<Rectf> : SerializeTraitsForPlainStruct<Rectf>
{
    static const char* GetTypeString(const void*) { return "Rectf"; }
    template<class TransferFunction>
    static void Transfer(Rectf& data, TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(data.x, "x");
        transfer.Transfer(data.y, "y");
        transfer.Transfer(data.width, "width");
        transfer.Transfer(data.height, "height");
    }
};

template<>
struct SerializeTraits<ColorRGBAf> : SerializeTraitsForPlainStruct<ColorRGBAf>
{
    static const char* GetTypeString(const void*) { return "ColorRGBA"; }
    template<class TransferFunction>
    static void Transfer(ColorRGBAf& data, TransferFunction& transfer)
    {
        transfer.Transfer(data.r, "r", kHideInEditorMask);
        transfer.Transfer(data.g, "g", kHideInEditorMask);
        transfer.Transfer(data.b, "b", kHideInEditorMask);
        transfer.Transfer(data.a, "a", kHideInEditorMask);
        transfer.AddMetaFlag(kTransferUsingFlowMappingStyle);
    }
};

// The four bytes r, g, b, a in memory order as one UInt32 "rgba".
template<>
struct SerializeTraits<ColorRGBA32> : SerializeTraitsForPlainStruct<ColorRGBA32>
{
    static const char* GetTypeString(const void*) { return "ColorRGBA"; }
    template<class TransferFunction>
    static void Transfer(ColorRGBA32& data, TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        UInt32 rgba;
        memcpy(&rgba, data.GetPtr(), sizeof(rgba));
        transfer.TransferWithTypeString(rgba, "rgba", "UInt32", kHideInEditorMask);
        if (transfer.IsReading())
            memcpy(data.GetPtr(), &rgba, sizeof(rgba));
    }
};

// Sixteen floats "e00", "e01", ... "e33", row by row, from the column-major matrix.
template<>
struct SerializeTraits<Matrix4x4f>
{
    typedef Matrix4x4f value_type;
    static const char* GetTypeString(const void*) { return "Matrix4x4f"; }
    static constexpr bool MightContainPPtr() { return false; }
    static constexpr bool AllowTransferOptimization() { return false; }
    template<class TransferFunction>
    static void Transfer(Matrix4x4f& data, TransferFunction& transfer)
    {
        static const char* const kNames[16] = {
            "e00", "e01", "e02", "e03", "e10", "e11", "e12", "e13",
            "e20", "e21", "e22", "e23", "e30", "e31", "e32", "e33",
        };
        for (int row = 0; row < 4; row++)
        {
            for (int column = 0; column < 4; column++)
                transfer.Transfer(data.Get(row, column), kNames[row * 4 + column]);
        }
    }
};

template<>
struct SerializeTraits<AABB> : SerializeTraitsForPlainStruct<AABB>
{
    static const char* GetTypeString(const void*) { return "AABB"; }
    template<class TransferFunction>
    static void Transfer(AABB& data, TransferFunction& transfer)
    {
        transfer.Transfer(data.m_Center, "m_Center");
        transfer.Transfer(data.m_Extent, "m_Extent");
    }
};

template<>
struct SerializeTraits<BitField> : SerializeTraitsForPlainStruct<BitField>
{
    static const char* GetTypeString(const void*) { return "BitField"; }
    template<class TransferFunction>
    static void Transfer(BitField& data, TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.TransferWithTypeString(data.m_Bits, "m_Bits", "UInt32", kHideInEditorMask | kGenerateBitwiseDifferences);
    }
};

static_assert(sizeof(Vector2f) == 8 && sizeof(Vector3f) == 12 && sizeof(Vector4f) == 16, "vectors are plain floats");
static_assert(sizeof(Quaternionf) == 16 && sizeof(Rectf) == 16 && sizeof(ColorRGBAf) == 16, "plain float records");
static_assert(sizeof(ColorRGBA32) == 4 && sizeof(AABB) == 24 && sizeof(BitField) == 4, "plain records");
