// A record of authored stage notes; nothing creates it at run time.
[System.Serializable]
public class StageNote
{
    public int id;
    public int kind;
    public int first;
    public int second;
    public float weight;
    public string title;
    public string text = "-";
}
