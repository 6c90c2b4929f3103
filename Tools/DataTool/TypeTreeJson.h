#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Runtime/Utilities/BaseTypes.h"

class TypeTree;

typedef nlohmann::ordered_json Json;

// A description that does not fit the data; the message names the field.
class DataToolError : public std::runtime_error
{
public:
    explicit DataToolError(const std::string& message) : std::runtime_error(message) {}
};

// How references look in JSON: null, an object's name, "#<path ID>" for an object of this file,
// or {"file": <path of another file>, "path": <path ID>}.
class ReferenceCodec
{
public:
    virtual ~ReferenceCodec() {}
    virtual Json ToJson(SInt32 fileID, SInt32 pathID) = 0;
    virtual void FromJson(const Json& value, SInt32& fileID, SInt32& pathID) = 0;
};

// Converts an object's stream bytes (as stored in a serialized file) to JSON and back by walking
// the type tree of its class: the root's children are the fields, arrays are JSON arrays,
// strings JSON strings (byte arrays when they are not UTF-8), structures JSON objects.
class TypeTreeJson
{
public:
    // The fields of the bytes; consumed receives the bytes the walk read.
    static Json Read(const TypeTree& root, const UInt8* data, size_t size, size_t& consumed, ReferenceCodec& references);
    // The bytes of the fields; a field that is not given takes its value from defaults (the
    // object's own bytes, in the same form), or zero inside arrays. Unknown fields are an error.
    static std::vector<UInt8> Write(const TypeTree& root, const Json& fields, const UInt8* defaults, size_t defaultsSize,
                                    ReferenceCodec& references);
};

// References as [file ID, path ID] (null for none); reading back gives null.
class PairReferenceCodec : public ReferenceCodec
{
public:
    Json ToJson(SInt32 fileID, SInt32 pathID) override;
    void FromJson(const Json& value, SInt32& fileID, SInt32& pathID) override;
};
