#pragma once

#include <stdint.h>

namespace AudioKit
{
// A kit object's handle: a slot and the slot's generation. A handle whose object was released
// (or whose channel ended) answers kErrInvalidHandle, also after its slot is reused.
class Handle
{
public:
    Handle() : m_Id(0) {}
    explicit Handle(uint64_t id) : m_Id(id) {}
    uint64_t GetId() const { return m_Id; }
    bool IsNull() const { return m_Id == 0; }
    explicit operator bool() const { return m_Id != 0; }
    bool operator==(const Handle& other) const { return m_Id == other.m_Id; }
    bool operator!=(const Handle& other) const { return m_Id != other.m_Id; }

protected:
    uint64_t m_Id;
};
} // namespace AudioKit
