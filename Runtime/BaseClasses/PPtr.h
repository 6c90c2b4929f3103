#pragma once

#include <stdint.h>
#include <string>

#include "Runtime/BaseClasses/BaseObject.h"

// The object of a file-loaded instance ID read through the persistent manager; null for 0 and
// negative IDs (objects made at run time are never on disk).
Object* ReadPersistentObject(SInt32 instanceID);

// Finds the target in the instance-ID map, else loads it on demand; main thread.
// A target that is not of class T (or derived) gives null.
Object* ResolvePPtr(SInt32 instanceID, int classID);

// A reference to an object of class T, held as the target's instance ID (0 for none).
template<class T>
class PPtr
{
public:
    PPtr() : m_InstanceID(0) {}
    explicit PPtr(SInt32 instanceID) : m_InstanceID(instanceID) {}
    PPtr(const T* object) : m_InstanceID(object ? object->GetInstanceID() : 0) {}

    PPtr& operator=(const T* object)
    {
        m_InstanceID = object ? object->GetInstanceID() : 0;
        return *this;
    }

    SInt32 GetInstanceID() const { return m_InstanceID; }
    void SetInstanceID(SInt32 instanceID) { m_InstanceID = instanceID; }

    T* Resolve() const { return static_cast<T*>(ResolvePPtr(m_InstanceID, T::GetClassIDStatic())); }
    operator T*() const { return Resolve(); }
    T* operator->() const { return Resolve(); }
    T& operator*() const { return *Resolve(); }

    bool operator==(const PPtr& other) const { return m_InstanceID == other.m_InstanceID; }
    bool operator!=(const PPtr& other) const { return m_InstanceID != other.m_InstanceID; }
    bool operator<(const PPtr& other) const { return m_InstanceID < other.m_InstanceID; }

    // "PPtr<" + T's class name + ">", built once.
    static const char* GetTypeString()
    {
        static const std::string s_TypeString = std::string("PPtr<") + T::GetClassStringStatic() + ">";
        return s_TypeString.c_str();
    }
    static constexpr bool MightContainPPtr() { return true; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer) { transfer.TransferPPtr(m_InstanceID); }

private:
    SInt32 m_InstanceID;
};

// A reference that keeps the pointer after its first resolution: the word holds either the
// resolved pointer (bit 0 clear) or an unresolved instance ID with bit 0 set.
template<class T>
class CachedPPtr
{
public:
    CachedPPtr() : m_Word(0) {}
    CachedPPtr(T* object) : m_Word(reinterpret_cast<uintptr_t>(object)) {}

    CachedPPtr& operator=(T* object)
    {
        m_Word = reinterpret_cast<uintptr_t>(object);
        return *this;
    }

    // Stores the ID tagged; it is resolved on first use.
    void SetInstanceID(SInt32 instanceID) { m_Word = ((uintptr_t)(UInt32)instanceID) | 1; }
    SInt32 GetInstanceID() const
    {
        if (m_Word & 1)
            return (SInt32)(UInt32)(m_Word & ~(uintptr_t)1);
        T* object = reinterpret_cast<T*>(m_Word);
        return object ? object->GetInstanceID() : 0;
    }

    // Resolves in place; a failed resolution stays null and is not retried.
    T* Resolve()
    {
        if ((m_Word & 1) == 0)
            return reinterpret_cast<T*>(m_Word);
        T* object = static_cast<T*>(ResolvePPtr((SInt32)(UInt32)(m_Word & ~(uintptr_t)1), T::GetClassIDStatic()));
        m_Word = reinterpret_cast<uintptr_t>(object);
        return object;
    }
    operator T*() { return Resolve(); }
    T* operator->() { return Resolve(); }

    uintptr_t GetRawWord() const { return m_Word; }

    static const char* GetTypeString() { return PPtr<T>::GetTypeString(); }
    static constexpr bool MightContainPPtr() { return true; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        SInt32 instanceID = GetInstanceID();
        transfer.TransferPPtr(instanceID);
        if (transfer.IsReadingPPtr())
            SetInstanceID(instanceID);
    }

private:
    uintptr_t m_Word;
};
