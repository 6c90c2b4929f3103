// How a widget is drawn and what a click on it does; any other value draws nothing.
public enum GUIWidgetKind
{
    Image = 0,
    Button = 1,
    RadioButton = 2,
    ListItem = 3,
    Custom = 4,
    Toggle = 5,
    CustomButton = 6,
    FramedBox = 7,
    StretchedImage = 8,
    NinePieceFrame = 9,
    Custom2 = 10,
}
