/*
 * Turns an object's raw bytes into JSON and JSON back into bytes, with the type tree as the
 * description of the layout. KindOf sorts each node into one of a few shapes, and Walker recurses
 * over the tree with a ByteReader or ByteWriter that holds the position in the data. Both
 * directions must visit the nodes in the same order and pad at the same nodes, or the fields after
 * the first difference are misread. On writing, a second reader moves through the defaults field
 * by field, so a missing field can be taken from there. Errors raised during the walk carry the
 * path of the field.
 */
#include "Tools/DataTool/TypeTreeJson.h"

#include <cmath>
#include <limits>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <nlohmann/json.hpp>

#include "Runtime/Serialize/TransferFunctions/TransferBase.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TypeTree.h"

namespace
{
// A bounds-checked cursor over bytes it does not own, so the data must outlive the reader. The
// position never passes the size, and the subtractions below rely on that.
class ByteReader
{
public:
    ByteReader(const UInt8* data, size_t size) : m_Data(data), m_Size(size), m_Position(0) {}

    void Read(void* out, size_t count, const std::string& where)
    {
        // Compared with what is left rather than as m_Position + count, which could wrap around
        // for a huge count.
        if (count > m_Size - m_Position)
            throw DataToolError(where + ": the object's data ends early");
        memcpy(out, m_Data + m_Position, count);
        m_Position += count;
    }
    void Align(const std::string& where)
    {
        // Rounds up to a multiple of four counted from the start of the data, not from the memory
        // address: 5 becomes 8, and 8 stays 8. Padding that is cut off at the end of the data is
        // an error too.
        size_t aligned = (m_Position + 3) & ~(size_t)3;
        if (aligned > m_Size)
            throw DataToolError(where + ": the object's data ends early");
        m_Position = aligned;
    }
    size_t Left() const { return m_Size - m_Position; }
    size_t Position() const { return m_Position; }

private:
    const UInt8* m_Data;
    size_t m_Size;
    size_t m_Position;
};

class ByteWriter
{
public:
    void Write(const void* data, size_t count)
    {
        const UInt8* bytes = static_cast<const UInt8*>(data);
        m_Bytes.insert(m_Bytes.end(), bytes, bytes + count);
    }
    void Align()
    {
        // Counted from the start of the output, as ByteReader::Align counts from the start of its
        // input, so a written stream reads back with the same padding.
        while (m_Bytes.size() % 4 != 0)
            m_Bytes.push_back(0);
    }
    std::vector<UInt8>& Bytes() { return m_Bytes; }

private:
    std::vector<UInt8> m_Bytes;
};

// The shapes a node can have in the stream. A wrapper is a node whose single child is an array. It
// gets no JSON level of its own: the array's value stands directly under the wrapper's name.
enum NodeKind
{
    kLeafNode,
    kArrayNode,
    kReferenceNode,
    kStringNode,
    kWrapperNode,
    kStructNode,
};

// The order of the tests matters. A reference has two children and would otherwise count as a
// structure, and its child count is tested before begin() is used. A node with one child that is
// not an array stays a structure.
NodeKind KindOf(const TypeTree& node)
{
    if (node.m_IsArray)
        return kArrayNode;
    if (node.m_Type.compare(0, 5, "PPtr<") == 0 && node.GetChildCount() == 2 && node.begin()->m_Name == "m_FileID")
        return kReferenceNode;
    if (node.m_Children.empty())
        return kLeafNode;
    if (node.GetChildCount() == 1 && node.begin()->m_IsArray)
        return node.m_Type == "string" ? kStringNode : kWrapperNode;
    return kStructNode;
}

bool Aligns(const TypeTree& node)
{
    return (node.m_MetaFlag & kAlignBytesFlag) != 0;
}

// The first child describes the element count and is not walked, because the callers read and
// write the count themselves as a four-byte SInt32. The second child describes one element.
const TypeTree& ArrayElement(const TypeTree& array, const std::string& where)
{
    if (array.GetChildCount() != 2)
        throw DataToolError(where + ": array node without \"size\" and \"data\"");
    TypeTree::const_iterator data = array.begin();
    ++data;
    return *data;
}

// The root's path is empty, so a top-level field gets no leading dot.
std::string Child(const std::string& where, const std::string& name)
{
    return where.empty() ? name : where + "." + name;
}

std::string Element(const std::string& where, size_t index)
{
    return where + "[" + std::to_string(index) + "]";
}

bool IsValidUTF8(const std::string& text)
{
    size_t i = 0;
    while (i < text.size())
    {
        unsigned char c = (unsigned char)text[i];
        size_t length;
        UInt32 minimum;
        if (c < 0x80)
        {
            i++;
            continue;
        }
        else if ((c & 0xE0) == 0xC0)
            length = 2, minimum = 0x80;
        else if ((c & 0xF0) == 0xE0)
            length = 3, minimum = 0x800;
        else if ((c & 0xF8) == 0xF0)
            length = 4, minimum = 0x10000;
        else
            return false;
        if (i + length > text.size())
            return false;
        // The mask keeps the payload bits of the first byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        UInt32 code = c & (0x7F >> length);
        for (size_t k = 1; k < length; k++)
        {
            unsigned char next = (unsigned char)text[i + k];
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Refuses characters written with more bytes than they need, codes past the Unicode range
        // and surrogates. C0 80 decodes to 0, which is below the two-byte minimum of 0x80.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// The shortest decimal text that reads back as the same float, as a JSON number.
Json FloatToJson(double value, bool isFloat)
{
    // JSON has no numbers for NaN and the infinities, so they go out as the strings that
    // JsonToFloat accepts.
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    if (!isFloat)
        return value;
    float f = (float)value;
    char text[64];
    // Nine significant digits identify any float, so the last pass fits even without a match
    // before it. 0.1f already matches at six digits and comes back as the double 0.1 instead of
    // 0.10000000149011612.
    for (int precision = 6; precision <= 9; precision++)
    {
        snprintf(text, sizeof(text), "%.*g", precision, (double)f);
        if ((float)strtod(text, NULL) == f)
            break;
    }
    return strtod(text, NULL);
}

double JsonToFloat(const Json& value, const std::string& where)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
    {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "nan")
            return std::numeric_limits<double>::quiet_NaN();
        if (text == "inf")
            return std::numeric_limits<double>::infinity();
        if (text == "-inf")
            return -std::numeric_limits<double>::infinity();
    }
    throw DataToolError(where + ": expected a number");
}

// The size is the width in the stream. It must not exceed 8, the size of the raw buffers in
// ReadLeaf and WriteLeaf.
struct LeafType
{
    const char* name;
    int size;
    bool isSigned;
    bool isFloat;
};

const LeafType kLeafTypes[] = {
    { "bool", 1, false, false },         { "char", 1, true, false },      { "SInt8", 1, true, false },
    { "UInt8", 1, false, false },        { "SInt16", 2, true, false },    { "UInt16", 2, false, false },
    { "SInt32", 4, true, false },        { "int", 4, true, false },       { "UInt32", 4, false, false },
    { "unsigned int", 4, false, false }, { "SInt64", 8, true, false },    { "UInt64", 8, false, false },
    { "float", 4, true, true },          { "double", 8, true, true },
};

// A matching name is not enough. ReadLeaf and WriteLeaf move as many bytes as the table says, so a
// node of another size would shift the fields after it.
const LeafType& LeafTypeOf(const TypeTree& node, const std::string& where)
{
    for (const LeafType& type : kLeafTypes)
    {
        if (node.m_Type == type.name)
        {
            if (node.m_ByteSize != type.size)
                throw DataToolError(where + ": type " + node.m_Type + " of unexpected size " + std::to_string(node.m_ByteSize));
            return type;
        }
    }
    throw DataToolError(where + ": unsupported field type " + node.m_Type);
}

// Keeps only the codec, by reference, so the codec must outlive the walker. The positions live in
// the reader and writer handed down the recursion.
class Walker
{
public:
    explicit Walker(ReferenceCodec& references) : m_References(references) {}

    // Padding comes after the whole content, so nested nodes have applied their own padding before
    // their parent does.
    Json ReadNode(const TypeTree& node, ByteReader& in, const std::string& where)
    {
        Json value = ReadContent(node, in, where);
        if (Aligns(node))
            in.Align(where);
        return value;
    }

    Json ReadStruct(const TypeTree& node, ByteReader& in, const std::string& where)
    {
        Json fields = Json::object();
        for (const TypeTree& child : node)
            fields[child.m_Name] = ReadNode(child, in, Child(where, child.m_Name));
        return fields;
    }

    // value null: the default from defaults, or zero without them.
    void WriteNode(const TypeTree& node, const Json* value, ByteReader* defaults, ByteWriter& out, const std::string& where)
    {
        // Structures and wrappers hand the defaults down, so a partly given structure takes each
        // missing field from them. The other kinds are replaced whole: a given array of two
        // elements keeps nothing of a default array of five.
        NodeKind kind = KindOf(node);
        if (kind == kStructNode)
            WriteStruct(node, value, defaults, out, where);
        else if (kind == kWrapperNode)
            WriteNode(*node.begin(), value, defaults, out, where);
        else
        {
            // Declared at this level because value may point to it until WriteContent returns.
            Json fallback;
            if (defaults != NULL)
            {
                // The defaults move past this field whether it is given or not.
                fallback = ReadContent(node, *defaults, where);
                if (value == NULL)
                    value = &fallback;
            }
            // A default has been through JSON at this point. A default reference therefore keeps
            // its target only if the codec's FromJson understands what its ToJson made.
            WriteContent(node, kind, value, out, where);
        }
        if (Aligns(node))
        {
            // The two positions are padded separately, since they drift apart once a given string
            // or array differs in length from the default one.
            out.Align();
            if (defaults != NULL)
                defaults->Align(where);
        }
    }

    // Renames are looked up by the structure's type name together with the child's current name,
    // so the same old name can be valid in one structure and unknown in another.
    static bool IsOlderFieldName(const TypeTree& node, const std::string& name)
    {
        for (const TypeTree& child : node)
        {
            if (GetFieldRenames(node.m_Type.c_str(), child.m_Name.c_str()).count(name) != 0)
                return true;
        }
        return false;
    }

    void WriteStruct(const TypeTree& node, const Json* value, ByteReader* defaults, ByteWriter& out, const std::string& where)
    {
        // An explicit null is refused for a structure. For a number, string or array it is
        // accepted and means zero or empty, not the default; only an absent key selects the
        // default.
        if (value != NULL && !value->is_object())
            throw DataToolError(where + ": expected an object of fields");
        if (value != NULL)
        {
            // The keys are checked before this structure's fields are written, because the second
            // loop looks up only names it knows and would pass over a misspelled key in silence. A
            // key with a dot is refused even if the lookup finds it.
            for (Json::const_iterator i = value->begin(); i != value->end(); ++i)
            {
                if ((node.FindDescendant(i.key().c_str()) == NULL && !IsOlderFieldName(node, i.key())) || i.key().find('.') != std::string::npos)
                    throw DataToolError(Child(where, i.key()) + ": no such field in " + node.m_Type);
            }
        }
        for (const TypeTree& child : node)
        {
            const Json* childValue = NULL;
            if (value != NULL)
            {
                // The current name wins when both are given. Among older names the first one found
                // is used.
                Json::const_iterator found = value->find(child.m_Name);
                // A field given under an older name its class registered is read as the current one.
                for (const std::string& older : GetFieldRenames(node.m_Type.c_str(), child.m_Name.c_str()))
                {
                    if (found == value->end())
                        found = value->find(older);
                }
                if (found != value->end())
                    childValue = &*found;
            }
            WriteNode(child, childValue, defaults, out, Child(where, child.m_Name));
        }
    }

private:
    // Leaves the node's own padding to the caller. ReadNode applies it after reading, and
    // WriteNode applies it to the defaults and the output together.
    Json ReadContent(const TypeTree& node, ByteReader& in, const std::string& where)
    {
        switch (KindOf(node))
        {
        case kLeafNode:
            return ReadLeaf(node, in, where);
        case kReferenceNode:
        {
            SInt32 fileID, pathID;
            in.Read(&fileID, 4, where);
            in.Read(&pathID, 4, where);
            // The codec does not know which field it converts, so the path is put in front of its
            // message here.
            try
            {
                return m_References.ToJson(fileID, pathID);
            }
            catch (const DataToolError& error)
            {
                throw DataToolError(where + ": " + error.what());
            }
        }
        case kStringNode:
        {
            const TypeTree& array = *node.begin();
            SInt32 size = ReadArraySize(in, 1, where);
            std::string text(size, '\0');
            if (size > 0)
                in.Read(&text[0], size, where);
            // The array inside a string does not go through ReadNode, so its padding is applied
            // here. The flag on the string node itself is still the caller's job.
            if (Aligns(array))
                in.Align(where);
            // The JSON library refuses by default to print text that is not UTF-8, so such bytes
            // become numbers, which WriteContent takes back. The bytes 41 FF become [65, 255].
            if (IsValidUTF8(text))
                return text;
            Json bytes = Json::array();
            for (unsigned char c : text)
                bytes.push_back(c);
            return bytes;
        }
        case kWrapperNode:
            return ReadNode(*node.begin(), in, where);
        case kArrayNode:
        {
            const TypeTree& element = ArrayElement(node, where);
            // The element size gives a lower bound for the count check. Elements without a
            // positive fixed size are counted as one byte each.
            SInt32 size = ReadArraySize(in, element.m_ByteSize > 0 ? (size_t)element.m_ByteSize : 1, where);
            Json values = Json::array();
            for (SInt32 i = 0; i < size; i++)
                values.push_back(ReadNode(element, in, Element(where, i)));
            return values;
        }
        case kStructNode:
            return ReadStruct(node, in, where);
        }
        return Json();
    }

    SInt32 ReadArraySize(ByteReader& in, size_t bytesPerElement, const std::string& where)
    {
        SInt32 size;
        in.Read(&size, 4, where);
        // Stops a corrupt count before the caller allocates or loops for it: 1000 elements of 4
        // bytes need 4000, which fails with 100 bytes left. The sign is tested first, since a
        // negative count would turn into a huge unsigned one.
        if (size < 0 || (UInt64)size * bytesPerElement > in.Left())
            throw DataToolError(where + ": array size " + std::to_string(size) + " does not fit the object's data");
        return size;
    }

    Json ReadLeaf(const TypeTree& node, ByteReader& in, const std::string& where)
    {
        const LeafType& type = LeafTypeOf(node, where);
        UInt8 raw[8] = { 0 };
        in.Read(raw, type.size, where);
        if (type.isFloat)
        {
            if (type.size == 4)
            {
                float f;
                memcpy(&f, raw, 4);
                return FloatToJson(f, true);
            }
            double d;
            memcpy(&d, raw, 8);
            return FloatToJson(d, false);
        }
        // The value lands in the low bytes of the 64 bits, which relies on a little-endian
        // machine. WriteLeaf relies on the same when it copies them out.
        UInt64 bits = 0;
        memcpy(&bits, raw, type.size);
        // A bool byte other than 0 or 1 stays a number, so writing the JSON back gives the same
        // byte.
        if (node.m_Type == "bool" && bits <= 1)
            return bits == 1;
        if (type.isSigned)
        {
            // Moves the value's sign bit to the top and shifts back down to extend it. For SInt8
            // the shift is 56, and the byte FF becomes -1.
            int shift = 64 - 8 * type.size;
            return (SInt64)(bits << shift) >> shift;
        }
        return bits;
    }

    // WriteNode handles structures and wrappers itself and does not pass them here, so the default
    // case has nothing to write.
    void WriteContent(const TypeTree& node, NodeKind kind, const Json* value, ByteWriter& out, const std::string& where)
    {
        switch (kind)
        {
        case kLeafNode:
            WriteLeaf(node, value, out, where);
            break;
        case kReferenceNode:
        {
            SInt32 fileID = 0, pathID = 0;
            try
            {
                if (value != NULL)
                    m_References.FromJson(*value, fileID, pathID);
            }
            catch (const DataToolError& error)
            {
                throw DataToolError(where + ": " + error.what());
            }
            out.Write(&fileID, 4);
            out.Write(&pathID, 4);
            break;
        }
        case kStringNode:
        {
            std::string text;
            if (value != NULL && value->is_string())
                text = value->get<std::string>();
            else if (value != NULL && value->is_array())
            {
                for (const Json& byte : *value)
                {
                    if (!byte.is_number_integer() || byte.get<SInt64>() < 0 || byte.get<SInt64>() > 255)
                        throw DataToolError(where + ": expected a string or an array of bytes");
                    text.push_back((char)byte.get<int>());
                }
            }
            else if (value != NULL && !value->is_null())
                throw DataToolError(where + ": expected a string");
            SInt32 size = (SInt32)text.size();
            out.Write(&size, 4);
            out.Write(text.data(), text.size());
            if (Aligns(*node.begin()))
                out.Align();
            break;
        }
        case kArrayNode:
        {
            const TypeTree& element = ArrayElement(node, where);
            if (value != NULL && value->is_binary())
            {
                // Bytes an import made: kept whole instead of as one JSON number each.
                if (KindOf(element) != kLeafNode || LeafTypeOf(element, where).size != 1 || element.m_Type == "bool")
                    throw DataToolError(where + ": expected an array");
                const Json::binary_t& bytes = value->get_binary();
                SInt32 size = (SInt32)bytes.size();
                out.Write(&size, 4);
                out.Write(bytes.data(), bytes.size());
                break;
            }
            if (value != NULL && !value->is_null() && !value->is_array())
                throw DataToolError(where + ": expected an array");
            SInt32 size = value != NULL && value->is_array() ? (SInt32)value->size() : 0;
            out.Write(&size, 4);
            for (SInt32 i = 0; i < size; i++)
                WriteNode(element, &(*value)[i], NULL, out, Element(where, i));
            break;
        }
        default:
            break;
        }
    }

    void WriteLeaf(const TypeTree& node, const Json* value, ByteWriter& out, const std::string& where)
    {
        const LeafType& type = LeafTypeOf(node, where);
        // Stays zero for a missing or null value, which is how a field without defaults becomes
        // zero.
        UInt8 raw[8] = { 0 };
        if (value != NULL && !value->is_null())
        {
            if (type.isFloat)
            {
                double d = JsonToFloat(*value, where);
                if (type.size == 4)
                {
                    float f = (float)d;
                    memcpy(raw, &f, 4);
                }
                else
                    memcpy(raw, &d, 8);
            }
            else
            {
                UInt64 bits;
                // is_number_integer is also true for unsigned numbers, so the unsigned test has to
                // come before it. A number with a fraction matches none of these branches and is
                // refused.
                if (value->is_boolean())
                    bits = value->get<bool>() ? 1 : 0;
                else if (value->is_number_unsigned())
                {
                    UInt64 u = value->get<UInt64>();
                    // The limit is (1 << 7) - 1 = 127 for SInt8 and 255 for UInt8. Unsigned
                    // eight-byte types are handled apart because a shift by 64 is undefined.
                    UInt64 limit = type.isSigned ? (UInt64)((1ull << (8 * type.size - 1)) - 1)
                                                 : (type.size == 8 ? ~0ull : (1ull << (8 * type.size)) - 1);
                    if (u > limit)
                        throw DataToolError(where + ": " + std::to_string(u) + " does not fit in " + node.m_Type);
                    bits = u;
                }
                else if (value->is_number_integer())
                {
                    SInt64 s = value->get<SInt64>();
                    // The lowest value is -128 for SInt8 and 0 for unsigned types, so -1 is
                    // refused there. The eight-byte minimum comes from the limits, as negating 1ll
                    // << 63 would overflow.
                    SInt64 low = type.isSigned ? (type.size == 8 ? std::numeric_limits<SInt64>::min() : -(1ll << (8 * type.size - 1))) : 0;
                    if (s < low)
                        throw DataToolError(where + ": " + std::to_string(s) + " does not fit in " + node.m_Type);
                    bits = (UInt64)s;
                }
                else
                    throw DataToolError(where + ": expected an integer");
                // Copies only the low bytes, which keeps negative numbers right in two's
                // complement: -2 as an SInt16 is stored as FE FF.
                memcpy(raw, &bits, type.size);
            }
        }
        out.Write(raw, type.size);
    }

    ReferenceCodec& m_References;
};
} // namespace

Json TypeTreeJson::Read(const TypeTree& root, const UInt8* data, size_t size, size_t& consumed, ReferenceCodec& references)
{
    ByteReader in(data, size);
    Walker walker(references);
    // The root is walked directly as a structure, so its own alignment flag is not applied. Bytes
    // after the last field are no error here; the caller can compare consumed with size.
    Json fields = walker.ReadStruct(root, in, "");
    consumed = in.Position();
    return fields;
}

std::vector<UInt8> TypeTreeJson::Write(const TypeTree& root, const Json& fields, const UInt8* defaults, size_t defaultsSize,
                                       ReferenceCodec& references)
{
    ByteReader defaultReader(defaults, defaults != NULL ? defaultsSize : 0);
    ByteWriter out;
    Walker walker(references);
    // Without defaults the walker gets NULL rather than the empty reader, which would fail on its
    // first read.
    walker.WriteStruct(root, &fields, defaults != NULL ? &defaultReader : NULL, out, "");
    return out.Bytes();
}

Json PairReferenceCodec::ToJson(SInt32 fileID, SInt32 pathID)
{
    // The path ID alone decides whether there is a reference; a file ID beside a path ID of 0 is
    // dropped.
    return pathID == 0 ? Json() : Json::array({ fileID, pathID });
}

void PairReferenceCodec::FromJson(const Json&, SInt32& fileID, SInt32& pathID)
{
    // Default references pass through here as well, so a write with this codec stores zeros for
    // every reference.
    fileID = pathID = 0;
}
