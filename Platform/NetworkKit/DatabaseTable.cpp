/*
 * Builds and compares table cells, and turns a whole table into a bit stream and back. Serialize
 * writes the columns, then the rows, through WriteShortString and WriteCell; Deserialize takes the
 * same fields in the same order with the matching readers, so the two sides must change together.
 */
#include "Platform/NetworkKit/DatabaseTable.h"

#include "Platform/NetworkKit/BitStream.h"

DatabaseCell DatabaseCell::Numeric(double value)
{
    DatabaseCell c;
    c.isEmpty = false;
    c.type = kNumeric;
    c.number = value;
    return c;
}

DatabaseCell DatabaseCell::String(const std::string& text)
{
    DatabaseCell c;
    c.isEmpty = false;
    c.type = kString;
    c.bytes = text;
    return c;
}

DatabaseCell DatabaseCell::Binary(const void* data, size_t length)
{
    DatabaseCell c;
    c.isEmpty = false;
    c.type = kBinary;
    c.bytes.assign(static_cast<const char*>(data), length);
    return c;
}

bool DatabaseCell::operator==(const DatabaseCell& o) const
{
    // Two empty cells are equal whatever their type or content; an empty cell never equals a
    // filled one.
    if (isEmpty || o.isEmpty)
        return isEmpty == o.isEmpty;
    if (type != o.type)
        return false;
    return type == kNumeric ? number == o.number : bytes == o.bytes;
}

void DatabaseTable::WriteShortString(BitStream& out, const std::string& text)
{
    // The length has to fit its one byte, so a 300-byte text is cut to its first 255 bytes.
    const size_t length = text.size() < 255 ? text.size() : 255;
    out.Write(static_cast<uint8_t>(length));
    out.Write(text.data(), length);
}

bool DatabaseTable::ReadShortString(BitStream& in, std::string& text)
{
    uint8_t length = 0;
    if (!in.Read(length) || in.GetNumberOfUnreadBits() < size_t(length) * 8)
        return false;
    text.resize(length);
    return length == 0 || in.Read(&text[0], length);
}

void DatabaseTable::WriteCell(BitStream& out, const DatabaseCell& cell)
{
    // An empty cell ends after this byte. A filled one adds its type and payload: the string "ab"
    // takes 1 + 1 + 4 + 2 = 8 bytes.
    out.Write(static_cast<uint8_t>(cell.isEmpty ? 0 : 1));
    if (cell.isEmpty)
        return;
    out.Write(static_cast<uint8_t>(cell.type));
    if (cell.type == DatabaseCell::kNumeric)
    {
        out.Write(cell.number);
        return;
    }
    out.Write(static_cast<uint32_t>(cell.bytes.size()));
    out.Write(cell.bytes.data(), cell.bytes.size());
}

bool DatabaseTable::ReadCell(BitStream& in, DatabaseCell& cell)
{
    cell = DatabaseCell();
    uint8_t filled = 0, type = 0;
    if (!in.Read(filled) || filled > 1)
        return false;
    if (filled == 0)
        return true;
    if (!in.Read(type) || type > DatabaseCell::kBinary)
        return false;
    cell.isEmpty = false;
    cell.type = static_cast<DatabaseCell::Type>(type);
    if (cell.type == DatabaseCell::kNumeric)
        return in.Read(cell.number);
    uint32_t length = 0;
    // Checked before the resize, so a damaged length cannot ask for up to 4 GB. Dividing the
    // unread bits, not multiplying the length, avoids overflow where size_t has 32 bits.
    if (!in.Read(length) || in.GetNumberOfUnreadBits() / 8 < length)
        return false;
    cell.bytes.resize(length);
    return length == 0 || in.Read(&cell.bytes[0], length);
}

void DatabaseTable::Serialize(BitStream& out) const
{
    out.Write(static_cast<uint16_t>(columns.size()));
    for (const Column& column : columns)
    {
        WriteShortString(out, column.name);
        out.Write(static_cast<uint8_t>(column.type));
    }
    out.Write(static_cast<uint32_t>(rows.size()));
    for (const Row& row : rows)
    {
        out.Write(row.rowID);
        // Rows carry no cell count, so each sends exactly one cell per column: with 3 columns, a
        // row of 2 cells gets a default third, and a fourth cell would be dropped.
        for (size_t i = 0; i < columns.size(); ++i)
            WriteCell(out, i < row.cells.size() ? row.cells[i] : DatabaseCell());
    }
}

bool DatabaseTable::Deserialize(BitStream& in)
{
    // Old content goes even when reading then fails, and the failure path clears again, so no
    // partial table remains. The stream's read position is not put back.
    columns.clear();
    rows.clear();
    uint16_t columnCount = 0;
    uint32_t rowCount = 0;
    bool ok = in.Read(columnCount);
    for (uint16_t i = 0; ok && i < columnCount; ++i)
    {
        Column column;
        uint8_t type = 0;
        ok = ReadShortString(in, column.name) && in.Read(type) && type <= DatabaseCell::kBinary;
        column.type = static_cast<DatabaseCell::Type>(type);
        if (ok)
            columns.push_back(column);
    }
    // Each row takes at least its number and one byte a cell: the count cannot outgrow the data.
    ok = ok && in.Read(rowCount) && rowCount <= in.GetNumberOfUnreadBits() / 8 / (4 + columns.size());
    // With 2 columns and 60 unread bytes, at most 60 / (4 + 2) = 10 rows get this far, which
    // bounds the reservation.
    if (ok)
        rows.reserve(rowCount);
    for (uint32_t r = 0; ok && r < rowCount; ++r)
    {
        Row row;
        ok = in.Read(row.rowID);
        row.cells.resize(columns.size());
        for (size_t c = 0; ok && c < columns.size(); ++c)
            ok = ReadCell(in, row.cells[c]);
        if (ok)
            rows.push_back(std::move(row));
    }
    if (!ok)
    {
        columns.clear();
        rows.clear();
    }
    return ok;
}
