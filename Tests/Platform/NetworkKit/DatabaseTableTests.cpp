/*
 * Checks the serialized form of DatabaseTable and how reading copes with damaged input. The tests
 * share one small table whose cells cover a number, a string, an empty cell and binary data. Its
 * bytes are first compared with a fixed list, then read back whole, cut short, given oversized
 * counts and randomly altered.
 */
#include "Platform/NetworkKit/DatabaseTable.h"

#include "Platform/NetworkKit/BitStream.h"

#include <gtest/gtest.h>

#include <random>

namespace DatabaseTableTestDetail
{
std::vector<uint8_t> Bytes(const BitStream& s)
{
    return std::vector<uint8_t>(s.GetData(), s.GetData() + s.GetNumberOfBytesUsed());
}

DatabaseTable SmallTable()
{
    DatabaseTable t;
    t.columns = { { "N", DatabaseCell::kNumeric }, { "S", DatabaseCell::kString } };
    DatabaseTable::Row row;
    row.rowID = 7;
    row.cells = { DatabaseCell::Numeric(1.5), DatabaseCell::String("ab") };
    t.rows.push_back(row);
    DatabaseTable::Row empty;
    empty.rowID = 8;
    // The length is passed because the data is a zero byte, which would end a C string. This
    // binary cell sits in a string column, so the cell's own type has to survive the trip.
    empty.cells = { DatabaseCell(), DatabaseCell::Binary("\0", 1) };
    t.rows.push_back(empty);
    return t;
}
}


TEST(DatabaseTable, BytesAreFrozen)
{
    BitStream s;
    DatabaseTableTestDetail::SmallTable().Serialize(s);
    // Numbers are big-endian. The column count takes two bytes, the row count and row IDs four, a
    // column name's length one and a cell's data length four. A present cell starts with 1 and its
    // type; an empty one is a single 0. Changing this list means changing the format.
    const std::vector<uint8_t> expected = {
        0x00, 0x02, 0x01, 'N', 0x00, 0x01, 'S', 0x01,             // two columns
        0x00, 0x00, 0x00, 0x02,                                   // two rows
        0x00, 0x00, 0x00, 0x07,                                   // row 7
        0x01, 0x00, 0x3F, 0xF8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 1.5
        0x01, 0x01, 0x00, 0x00, 0x00, 0x02, 'a', 'b',             // "ab"
        0x00, 0x00, 0x00, 0x08,                                   // row 8
        0x00,                                                     // empty
        0x01, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00,                 // one zero byte
    };
    EXPECT_EQ(DatabaseTableTestDetail::Bytes(s), expected);
}

TEST(DatabaseTable, RoundTripsAndRefusesEveryTruncation)
{
    BitStream s;
    const DatabaseTable original = DatabaseTableTestDetail::SmallTable();
    original.Serialize(s);
    DatabaseTable back;
    ASSERT_TRUE(back.Deserialize(s));
    ASSERT_EQ(back.rows.size(), 2u);
    EXPECT_EQ(back.columns[1].name, "S");
    EXPECT_EQ(back.rows[0].rowID, 7u);
    EXPECT_EQ(back.rows[0].cells[0], DatabaseCell::Numeric(1.5));
    EXPECT_EQ(back.rows[1].cells[1].bytes, std::string("\0", 1));
    EXPECT_TRUE(back.rows[1].cells[0].isEmpty);

    const std::vector<uint8_t> bytes = DatabaseTableTestDetail::Bytes(s);
    // Each proper prefix must fail, from no bytes to all but the last, and a failed read must
    // leave neither rows nor columns behind.
    for (size_t n = 0; n < bytes.size(); ++n)
    {
        BitStream cut(bytes.data(), n);
        DatabaseTable t;
        EXPECT_FALSE(t.Deserialize(cut)) << n;
        EXPECT_TRUE(t.rows.empty() && t.columns.empty());
    }
}

TEST(DatabaseTable, CountsLargerThanTheDataAreRefusedBeforeAllocating)
{
    // The first input claims 0xFFFFFFFF rows with no columns and no data. The second is well
    // formed up to a string cell that claims 0x7FFFFFFF bytes and holds one.
    const std::vector<uint8_t> rows = { 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF };
    const std::vector<uint8_t> cell = { 0x00, 0x01, 0x01, 'S', 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01,
                                        0x01, 0x01, 0x7F, 0xFF, 0xFF, 0xFF, 'x' };
    for (const auto* bytes : { &rows, &cell })
    {
        BitStream s(bytes->data(), bytes->size());
        DatabaseTable t;
        EXPECT_FALSE(t.Deserialize(s));
    }
}

TEST(DatabaseTable, MutatedTablesAreReadSafely)
{
    BitStream s;
    DatabaseTableTestDetail::SmallTable().Serialize(s);
    const std::vector<uint8_t> base = DatabaseTableTestDetail::Bytes(s);
    std::mt19937 random(60);
    for (int i = 0; i < 20000; ++i)
    {
        std::vector<uint8_t> bytes = base;
        // One to three bytes are overwritten, and about a third of the inputs are also cut to a
        // random length, possibly 0.
        for (int e = 0, edits = 1 + int(random() % 3); e < edits; ++e)
            bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
        if (random() % 3 == 0)
            bytes.resize(random() % (bytes.size() + 1));
        BitStream in(bytes.data(), bytes.size());
        DatabaseTable t;
        // An altered table may still be valid, for instance when only a digit of a number changed.
        // Either result is accepted, but a table that was read must have one cell per column in
        // each row.
        if (!t.Deserialize(in))
            continue;
        for (const DatabaseTable::Row& row : t.rows)
            ASSERT_EQ(row.cells.size(), t.columns.size());
    }
}
