using VornaEngine;

// A list entry whose picture is downloaded from its address.
public interface IImageEntry
{
    string ImageAddress { get; }
    Texture Image { get; set; }
}
