// The preview of a box's possible contents.
public class BoxPreviewParam : ContentsPreviewParam
{
}
