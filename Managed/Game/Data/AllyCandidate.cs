using System;

// One entry of the player's ally-candidate table: what it offers and its two keys. A stage's
// default ally is the candidate whose first key is the stage's ally key and whose second is 0, or
// else the one whose first key is 0 and whose second is the player's value V2 (V1 when V2 is 0).
[Serializable]
public class AllyCandidate
{
    public ItemCharSupporterInfo entry;
    public int firstKey;
    public int secondKey;

    public CharAttrib Character
    {
        get { return entry != null && entry.hasCharacter ? entry.character : null; }
    }
}
