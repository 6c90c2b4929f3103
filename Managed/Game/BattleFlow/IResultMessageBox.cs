// The message box a result screen draws its message dialogs with: a box with the text at its fixed
// place and, by kind, one button (1), two buttons (the first gives 2, the second 1) or none; 0
// while nothing is pressed.
public interface IResultMessageBox
{
    int Draw(string text, int kind);
}
