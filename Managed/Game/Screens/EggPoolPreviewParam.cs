// The preview of an egg pool's possible contents.
public class EggPoolPreviewParam : ContentsPreviewParam
{
}
