// The chosen chapter (from 1) and the chapter screen's mode.
public class StageListParam
{
    public int chapter;
    public int mode;
}
