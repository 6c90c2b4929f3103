using VornaEngine;

// One row of the stage screen's side list: a name, a picture downloaded from its address, two
// labels and the numeric text it is sorted by.
public class StageSideEntry : IImageEntry
{
    public string name = "";
    public string pictureAddress = "";
    public Texture picture;
    public string firstLabel = "";
    public string secondLabel = "";
    public string sortText = "";

    public string ImageAddress
    {
        get { return pictureAddress; }
    }

    public Texture Image
    {
        get { return picture; }
        set { picture = value; }
    }
}
