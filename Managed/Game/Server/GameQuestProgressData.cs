using VornaEngine;

// The quest progress rows that come with the quest definitions: quest id, progress, claimed.
public class GameQuestProgressData : GameTableData<GameQuestProgressData.Data>
{
    public class Data
    {
        public int QuestId;
        public int Progress;
        public int Claimed;
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.QuestId = Int(Cell(row, 0));
        d.Progress = Int(Cell(row, 1));
        d.Claimed = Int(Cell(row, 2));
        return d;
    }
}
