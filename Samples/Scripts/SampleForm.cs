using VornaEngine;

// The sample level's form: a text field, a password field, a toggle and a window dragged by
// its contents. The password is never logged, only its length.
public class SampleForm : MonoBehaviour
{
    private string m_Name = "Vorna";
    private string m_Password = "";
    private bool m_Sound;
    private Rect m_Window = new Rect(170, 340, 140, 90);

    void OnGUI()
    {
        GUI.changed = false;
        string name = GUI.TextField(new Rect(10, 340, 150, 28), m_Name);
        if (name != m_Name)
            Debug.Log("SampleForm: field " + name);
        if (GUI.changed)
            Debug.Log("SampleForm: field done " + name);
        m_Name = name;

        GUI.changed = false;
        m_Password = GUI.PasswordField(new Rect(10, 376, 150, 28), m_Password, '*');
        if (GUI.changed)
            Debug.Log("SampleForm: password set, " + m_Password.Length + " characters");

        bool sound = GUI.Toggle(new Rect(10, 412, 150, 24), m_Sound, "Sound");
        if (sound != m_Sound)
            Debug.Log("SampleForm: sound " + (sound ? "on" : "off"));
        m_Sound = sound;

        Rect window = GUI.Window(1, m_Window, DoWindow, "Drag me");
        if (window != m_Window)
            Debug.Log("SampleForm: window at " + window.x + " " + window.y);
        m_Window = window;
    }

    void DoWindow(int id)
    {
        GUI.Label(new Rect(10, 50, 120, 24), "Window");
        GUI.DragWindow();
    }
}
