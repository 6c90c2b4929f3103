using VornaEngine;

// What a quest or a day gift gives besides counters: an item template, a character template with
// its grade and a supporter template with its grade, each given when its id is above 0.
public class GameRewardPart
{
    public const int Cells = 5;

    public bool GiveItem;
    public bool GiveCharacter;
    public bool GiveSupporter;
    public int ItemId;
    public int CharacterId;
    public int CharacterGrade;
    public int SupporterId;
    public int SupporterGrade;

    // Five cells from the first: item id, character id and grade, supporter id and grade.
    public static GameRewardPart Read(JsonNode row, int first)
    {
        GameRewardPart r = new GameRewardPart();
        r.ItemId = GameConnectionData.Int(GameConnectionData.Cell(row, first));
        r.CharacterId = GameConnectionData.Int(GameConnectionData.Cell(row, first + 1));
        r.CharacterGrade = GameConnectionData.Int(GameConnectionData.Cell(row, first + 2));
        r.SupporterId = GameConnectionData.Int(GameConnectionData.Cell(row, first + 3));
        r.SupporterGrade = GameConnectionData.Int(GameConnectionData.Cell(row, first + 4));
        r.GiveItem = r.ItemId > 0;
        r.GiveCharacter = r.CharacterId > 0;
        r.GiveSupporter = r.SupporterId > 0;
        return r;
    }
}
