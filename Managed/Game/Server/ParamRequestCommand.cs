// Uses an item on a character, or else on a supporter, whichever id is set.
public class ParamRequestCommand : GameRequestCommand
{
    public string characterId;
    public string supporterId;
    public string itemId;
    public bool flag;
    public int count;

    public void InitParams()
    {
        characterId = null;
        supporterId = null;
        itemId = ServerTexts.NoChange;
        count = 0;
    }

    public override bool Execute()
    {
        GameConnection connection = GameConnection.Instance;
        if (connection == null || !connection.IsReady)
            return false;
        if (characterId != null)
            connection.UseItemOnCharacter(characterId, flag ? 1 : 0, itemId, count);
        else if (supporterId != null)
            connection.UseItemOnSupporter(supporterId, flag ? 1 : 0, itemId, count);
        else
            return false;
        return true;
    }
}
