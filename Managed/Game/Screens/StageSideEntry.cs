using VornaEngine;

// One row of the stage screen's side list: a name, a picture, two labels and the numeric text it
// is sorted by.
public class StageSideEntry
{
    public string name = "";
    public Texture2D picture;
    public string firstLabel = "";
    public string secondLabel = "";
    public string sortText = "";
}
