using VornaEngine;

// The record-set summary: eight values of a row; every row is read into them, so the last wins.
public class GameRecordSetSummaryData : GameConnectionData
{
    public int[] values = new int[8];

    public static bool IsValid(JsonNode node)
    {
        return IsTableNode(node);
    }

    public override GameConnectionData Parse(JsonNode node)
    {
        ReadRows<int>(node, delegate(JsonNode row)
        {
            for (int i = 0; i < values.Length; i++)
                values[i] = Int(Cell(row, i));
            return 0;
        });
        return this;
    }
}
