using VornaEngine;

// The achievement quests: kind word, quest id, threshold, target, the player's progress and
// claimed values, the points and the amounts for counters 2, 1, 3 and 6; a row of 16 cells also
// carries the reward part.
public class GameQuestDefinitionData : GameTableData<GameQuestDefinitionData.Data>
{
    public const int CellsWithReward = 16;

    public class Data
    {
        public string Kind;
        public int QuestId;
        public int Threshold;
        public int Target;
        public int Progress;
        public int Claimed;
        public int Points;
        public int Counter2;
        public int Counter1;
        public int Counter3;
        public int Counter6;
        public GameRewardPart Reward;
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Kind = Text(Cell(row, 0));
        d.QuestId = Int(Cell(row, 1));
        d.Threshold = Int(Cell(row, 2));
        d.Target = Int(Cell(row, 3));
        d.Progress = Int(Cell(row, 4));
        d.Claimed = Int(Cell(row, 5));
        d.Points = Int(Cell(row, 6));
        d.Counter2 = Int(Cell(row, 7));
        d.Counter1 = Int(Cell(row, 8));
        d.Counter3 = Int(Cell(row, 9));
        d.Counter6 = Int(Cell(row, 10));
        if (row.values.Count >= CellsWithReward)
            d.Reward = GameRewardPart.Read(row, 11);
        return d;
    }
}
