using System;

// The account server's base address and one path per request kind (scene data).
[Serializable]
public class AccountServer
{
    public string baseAddress = "";
    public string checkAccountPath = "check";
    public string loginPath = "login";
    public string taskEPath = "task_e";
    public string taskFPath = "task_f";
    public string registerPath = "register";
    public string registerAlternativePath = "register_alt";
    public string registerThirdPath = "register_third";
    public string refreshPath = "refresh";
    public string taskGPath = "task_g";
    public string taskAPath = "task_a";
    public string pingPath = "ping";
    public string taskBPath = "task_b";
    public string taskCPath = "task_c";
    public string taskDPath = "task_d";
}
