#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A value of the OS's property-list kinds, as notification payloads and user-info dictionaries
// hold them: string, number (with the one-character type code of its kind), date (seconds since
// 2001-01-01 00:00 UTC), data, array or dictionary. Values are immutable and shared; a "mutable
// copy" of a dictionary is a new value holding the same entries.
class PropertyListValue;
typedef std::shared_ptr<const PropertyListValue> PropertyListRef;

class PropertyListValue
{
public:
    enum Kind { kString, kNumber, kDate, kData, kArray, kDictionary };
    // Keys are values too: a dictionary from outside may hold keys of any kind.
    typedef std::vector<std::pair<PropertyListRef, PropertyListRef>> Entries;

    static PropertyListRef String(const std::string& text);
    static PropertyListRef Boolean(bool value);
    static PropertyListRef Int32(int32_t value);
    static PropertyListRef Int64(int64_t value);
    static PropertyListRef Float(float value);
    static PropertyListRef Double(double value);
    static PropertyListRef Date(double secondsSinceReferenceDate);
    static PropertyListRef Data(const std::vector<uint8_t>& bytes);
    static PropertyListRef Array(const std::vector<PropertyListRef>& elements);
    static PropertyListRef Dictionary(const Entries& entries);

    Kind GetKind() const { return m_Kind; }
    bool IsString() const { return m_Kind == kString; }
    bool IsDictionary() const { return m_Kind == kDictionary; }

    // Empty unless a string.
    const std::string& StringValue() const { return m_String; }
    // "c", "i", "q", "f" or "d" for numbers, "" otherwise.
    const char* ObjCType() const;
    // Numbers converted as C does; a string read as a number by its leading digits; 0 otherwise.
    int64_t IntegerValue() const;
    double DoubleValue() const;
    // A string is true when it starts (after spaces) with Y, y, T, t or a digit 1-9.
    bool BoolValue() const;
    double DateValue() const { return m_Kind == kDate ? m_Double : 0.0; }
    const std::vector<uint8_t>& DataValue() const { return m_Data; }
    const std::vector<PropertyListRef>& ArrayValue() const { return m_Array; }
    const Entries& DictionaryValue() const { return m_Entries; }
    // The value under a string key of a dictionary; null when absent or not a dictionary.
    PropertyListRef ObjectForKey(const std::string& key) const;

    bool operator==(const PropertyListValue& other) const;
    bool operator!=(const PropertyListValue& other) const { return !(*this == other); }

private:
    explicit PropertyListValue(Kind kind) : m_Kind(kind) {}
    Kind m_Kind;
    char m_NumberType = 0;
    int64_t m_Integer = 0;
    double m_Double = 0.0;
    std::string m_String;
    std::vector<uint8_t> m_Data;
    std::vector<PropertyListRef> m_Array;
    Entries m_Entries;
};
