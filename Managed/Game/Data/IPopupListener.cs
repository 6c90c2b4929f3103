// Told which button of a pop-up was pressed; true lets the pop-up close.
public interface IPopupListener
{
    bool OnPopupButton(string tag, int button);
}
