#pragma once

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

inline void RegisterSettingsClasses()
{
    RegisterClass_BuildSettings();
    RegisterClass_PlayerSettings();
    RegisterClass_QualitySettings();
}

inline void InitializeSettingsTestEngine()
{
    InitializeTestClassRegistry(&RegisterSettingsClasses);
}

// The object's stream bytes as written to a data file.
inline dynamic_array<UInt8> WriteObject(Object& object)
{
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(object, bytes, kReadWriteFromSerializedFile);
    return bytes;
}

// Reads the bytes into the object; gives the final read position.
inline size_t ReadObject(Object& object, const dynamic_array<UInt8>& bytes)
{
    MemoryCacheReader cache(bytes);
    StreamReadTransfer transfer;
    transfer.SetFlags(kReadWriteFromSerializedFile);
    transfer.GetCachedReader().BeginReading(cache, 0, bytes.size());
    object.TransferStreamRead(transfer);
    return transfer.GetCachedReader().EndReading();
}

inline TypeTree ObjectTree(Object& object)
{
    TypeTree tree;
    TypeTreeTransfer transfer(tree, kReadWriteFromSerializedFile, nullptr, 0);
    object.TransferTypeTree(transfer);
    return tree;
}

// The direct children of the root as "type name" lines.
inline std::string TopFields(const TypeTree& tree)
{
    std::string out;
    for (const TypeTree& child : tree)
        out += child.m_Type + " " + child.m_Name + "\n";
    return out;
}

// As a load does it: the consistency check, then the awake call.
inline void ReadAndAwake(Object& object, const dynamic_array<UInt8>& bytes)
{
    ReadObject(object, bytes);
    object.CheckConsistency();
    object.AwakeAfterLoad(1);
}

// Builds, reads and awakes a manager of class T from bytes written by another instance.
template<class T, class Fill>
void LoadFrom(T& target, Fill fill)
{
    ScopedObject<T> source;
    fill(*source);
    ReadAndAwake(target, WriteObject(*source));
}

// A fixture's first member, so the classes exist before the fixture's objects are made.
struct SettingsTestEngine
{
    SettingsTestEngine() { InitializeSettingsTestEngine(); }
};

// Calls check with copies of the bytes that have a few bytes changed and, every third, a cut.
template<class Check>
void ForEachMutation(const dynamic_array<UInt8>& original, unsigned seed, int rounds, Check check)
{
    std::mt19937 random(seed);
    for (int round = 0; round < rounds; round++)
    {
        dynamic_array<UInt8> bytes = original;
        for (int flips = 0; flips < 4; flips++)
            bytes[random() % bytes.size()] = (UInt8)random();
        if (round % 3 == 0)
            bytes.resize_uninitialized(random() % bytes.size());
        check(bytes);
    }
}
