using System.Collections.Generic;
using VornaEngine;

// A table reply record: one nested record per row after the header row, in row order, its cells
// read by position.
public abstract class GameTableData<T> : GameConnectionData
{
    public List<T> list;

    public static bool IsValid(JsonNode node)
    {
        return IsTableNode(node);
    }

    public override GameConnectionData Parse(JsonNode node)
    {
        list = ReadRows<T>(node, ReadRow);
        return this;
    }

    protected abstract T ReadRow(JsonNode row);
}
