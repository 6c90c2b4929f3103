#pragma once

#include <cstdint>
#include <string>
#include <vector>

class BitStream;

// One cell of a database row: a number, a text or raw bytes, or nothing.
struct DatabaseCell
{
    enum Type : uint8_t { kNumeric = 0, kString = 1, kBinary = 2 };

    bool isEmpty = true;
    Type type = kNumeric;
    double number = 0;
    // The text or the bytes.
    std::string bytes;

    static DatabaseCell Numeric(double value);
    static DatabaseCell String(const std::string& text);
    static DatabaseCell Binary(const void* data, size_t length);
    bool operator==(const DatabaseCell& o) const;
    bool operator!=(const DatabaseCell& o) const { return !(*this == o); }
};

// A named cell as a row update carries it.
struct DatabaseNamedCell
{
    std::string columnName;
    DatabaseCell cell;
};

// A table as the database plug-in's services send it: named, typed columns and numbered rows
// holding one cell per column.
class DatabaseTable
{
public:
    struct Column
    {
        std::string name;
        DatabaseCell::Type type;
    };
    struct Row
    {
        uint32_t rowID = 0;
        std::vector<DatabaseCell> cells;
    };

    std::vector<Column> columns;
    std::vector<Row> rows;

    void Serialize(BitStream& out) const;
    // False, leaving the table empty, for data that does not hold a whole table.
    bool Deserialize(BitStream& in);

    static void WriteCell(BitStream& out, const DatabaseCell& cell);
    static bool ReadCell(BitStream& in, DatabaseCell& cell);
    // A text of at most 255 bytes behind its length byte.
    static void WriteShortString(BitStream& out, const std::string& text);
    static bool ReadShortString(BitStream& in, std::string& text);
};
