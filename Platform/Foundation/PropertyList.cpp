/*
 * Builds immutable property-list values and reads them back with conversions. The static factories
 * fill in the fields that belong to one kind and leave the others at their defaults, which the
 * accessors and the comparison rely on. Containers hold shared references to their elements, so
 * copying a reference shares the whole tree beneath it, and comparison walks that tree
 * recursively.
 */
#include "Platform/Foundation/PropertyList.h"

#include <cstdlib>

namespace
{
// Takes ownership of a value fresh from new; from here on it is reachable through a pointer to
// const, so the factories set their fields before this call.
PropertyListRef Make(PropertyListValue* value)
{
    return PropertyListRef(value);
}

// Two null references are equal, a null differs from a value, and two values compare by content
// rather than by address.
bool SameRef(const PropertyListRef& a, const PropertyListRef& b)
{
    if (!a || !b)
        return a == b;
    return *a == *b;
}
}

PropertyListRef PropertyListValue::String(const std::string& text)
{
    PropertyListValue* value = new PropertyListValue(kString);
    value->m_String = text;
    return Make(value);
}

PropertyListRef PropertyListValue::Boolean(bool flag)
{
    PropertyListValue* value = new PropertyListValue(kNumber);
    // A boolean is a number whose type code is 'c', so it converts like one but does not equal
    // Int32(1).
    value->m_NumberType = 'c';
    value->m_Integer = flag ? 1 : 0;
    value->m_Double = value->m_Integer;
    return Make(value);
}

PropertyListRef PropertyListValue::Int32(int32_t number)
{
    PropertyListValue* value = new PropertyListValue(kNumber);
    value->m_NumberType = 'i';
    value->m_Integer = number;
    value->m_Double = number;
    return Make(value);
}

PropertyListRef PropertyListValue::Int64(int64_t number)
{
    PropertyListValue* value = new PropertyListValue(kNumber);
    value->m_NumberType = 'q';
    value->m_Integer = number;
    value->m_Double = static_cast<double>(number);
    return Make(value);
}

PropertyListRef PropertyListValue::Float(float number)
{
    PropertyListValue* value = new PropertyListValue(kNumber);
    value->m_NumberType = 'f';
    // m_Integer stays 0 for floating kinds; IntegerValue converts from m_Double instead.
    value->m_Double = number;
    return Make(value);
}

PropertyListRef PropertyListValue::Double(double number)
{
    PropertyListValue* value = new PropertyListValue(kNumber);
    value->m_NumberType = 'd';
    value->m_Double = number;
    return Make(value);
}

PropertyListRef PropertyListValue::Date(double secondsSinceReferenceDate)
{
    PropertyListValue* value = new PropertyListValue(kDate);
    value->m_Double = secondsSinceReferenceDate;
    return Make(value);
}

PropertyListRef PropertyListValue::Data(const std::vector<uint8_t>& bytes)
{
    PropertyListValue* value = new PropertyListValue(kData);
    value->m_Data = bytes;
    return Make(value);
}

PropertyListRef PropertyListValue::Array(const std::vector<PropertyListRef>& elements)
{
    PropertyListValue* value = new PropertyListValue(kArray);
    value->m_Array = elements;
    return Make(value);
}

PropertyListRef PropertyListValue::Dictionary(const Entries& entries)
{
    PropertyListValue* value = new PropertyListValue(kDictionary);
    value->m_Entries = entries;
    return Make(value);
}

const char* PropertyListValue::ObjCType() const
{
    switch (m_NumberType)
    {
    case 'c': return "c";
    case 'i': return "i";
    case 'q': return "q";
    case 'f': return "f";
    case 'd': return "d";
    default: return "";
    }
}

int64_t PropertyListValue::IntegerValue() const
{
    // Parsing stops at the first character that does not fit: "12abc" gives 12 and "abc" gives 0.
    if (m_Kind == kString)
        return std::strtoll(m_String.c_str(), nullptr, 10);
    if (m_Kind != kNumber)
        return 0;
    if (m_NumberType == 'f' || m_NumberType == 'd')
    {
        // Out-of-range values saturate rather than being undefined.
        if (!(m_Double == m_Double))
            return 0;
        // As a double this constant rounds up to 2^63, the first value too large for int64_t, so
        // ">=" catches it before the cast.
        if (m_Double >= 9223372036854775807.0)
            return INT64_MAX;
        if (m_Double <= -9223372036854775808.0)
            return INT64_MIN;
        return static_cast<int64_t>(m_Double);
    }
    return m_Integer;
}

double PropertyListValue::DoubleValue() const
{
    if (m_Kind == kString)
        return std::strtod(m_String.c_str(), nullptr);
    return m_Kind == kNumber ? m_Double : 0.0;
}

bool PropertyListValue::BoolValue() const
{
    if (m_Kind == kString)
    {
        // " yes" and "7" are true; "-1", "01" and a blank string are false, since one character
        // decides.
        size_t at = m_String.find_first_not_of(" \t\n");
        if (at == std::string::npos)
            return false;
        const char c = m_String[at];
        return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
    }
    return m_Kind == kNumber && (m_Integer != 0 || m_Double != 0.0);
}

PropertyListRef PropertyListValue::ObjectForKey(const std::string& key) const
{
    // Entries are searched in order, so the first of two equal keys wins; null keys and keys of
    // other kinds are passed over.
    for (const auto& entry : m_Entries)
        if (entry.first && entry.first->IsString() && entry.first->StringValue() == key)
            return entry.second;
    return nullptr;
}

bool PropertyListValue::operator==(const PropertyListValue& other) const
{
    // The type code takes part, so Int32(1) and Int64(1) differ.
    if (m_Kind != other.m_Kind || m_NumberType != other.m_NumberType || m_Integer != other.m_Integer ||
        m_String != other.m_String || m_Data != other.m_Data || m_Array.size() != other.m_Array.size() ||
        m_Entries.size() != other.m_Entries.size())
        return false;
    // The second half makes two NaNs equal, so a value holding NaN equals itself.
    if (!(m_Double == other.m_Double) && !(m_Double != m_Double && other.m_Double != other.m_Double))
        return false;
    for (size_t i = 0; i < m_Array.size(); ++i)
        if (!SameRef(m_Array[i], other.m_Array[i]))
            return false;
    // Entries are compared position by position: the same pairs in another order make a different
    // dictionary.
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (!SameRef(m_Entries[i].first, other.m_Entries[i].first) ||
            !SameRef(m_Entries[i].second, other.m_Entries[i].second))
            return false;
    return true;
}
