using System.Collections.Generic;

// What the native message receiver hands its messages to.
public interface INativeMessageHandler
{
    void OnTable(Dictionary<string, string> table);
    void OnText1(string text);
    void OnText2(string text);
    void OnText3(string text);
}
