using System;
using System.Collections.Generic;

// The relay events: each raised only by the mediator, after the game data has taken the reply;
// their accessors share the object's lock as field-like events do.
public partial class GameMediator
{
    public delegate void ConnectionStateHandler(GameConnection.ResultState state);
    public delegate void Relay3Handler();
    public delegate void Relay4Handler();
    public delegate void Relay5Handler();
    public delegate void Relay6Handler(bool ok);
    public delegate void Relay7Handler(bool ok);
    public delegate void Relay8Handler(bool ok, string id1, string id2, string id3);
    public delegate void Relay9Handler(bool ok, string id);
    public delegate void Relay10Handler(bool ok);
    public delegate void Relay11Handler(bool ok);
    public delegate void Relay12Handler(bool ok);
    public delegate void Relay13Handler(bool ok, string kind);
    public delegate void Relay14Handler(bool ok, int stage);
    public delegate void Relay15Handler(bool ok, int stage, long value);
    public delegate void StageEndHandler(bool ok, long value, int stage, GameStageResultData reward);
    public delegate void Relay18Handler(bool ok, int value, int reachedLevel);
    public delegate void Relay19Handler(bool ok, InvItemData item, int a, int b);
    public delegate void Relay20Handler(bool ok, int a, int b);
    public delegate void Relay24Handler(bool ok, string message, GameBuyItemmallData purchase);
    public delegate void Relay25Handler(bool ok, string text, int value);
    public delegate void Relay26Handler(bool ok, string message);
    public delegate void Relay27Handler(bool ok, int index);
    public delegate void Relay28Handler(bool ok, string text, int count);
    public delegate void Relay33Handler(bool ok, int status, Dictionary<string, GameConnectionData> parts);
    public delegate void Relay34Handler(bool ok, int status, int result, GameStageResultData reward);
    public delegate void Relay35Handler(bool ok, int status, GameStageResultData reward);
    public delegate void Relay36Handler(bool ok, Dictionary<string, GameConnectionData> parts);
    public delegate void Relay41Handler(bool ok, string message, GameKeycodeProductData part);
    public delegate void Relay43Handler(bool ok, string message, GameDayLoginGiftData part);
    public delegate void Relay45Handler(bool ok, string message, GameDayLoginGiftData part);
    public delegate void Relay47Handler(bool ok, string message, GameDayLoginGiftData part);
    public delegate void Relay49Handler(bool ok, string message, GameDayLoginGiftData part);
    public delegate void Relay50Handler(bool ok, string message, int id, GameAchievementQuestRewardData part);

    ConnectionStateHandler m_ConnectionStateChanged;
    Relay3Handler m_Relay3;
    Relay4Handler m_Relay4;
    Relay5Handler m_Relay5;
    Relay6Handler m_Relay6;
    Relay7Handler m_Relay7;
    Relay8Handler m_Relay8;
    Relay9Handler m_Relay9;
    Relay10Handler m_Relay10;
    Relay11Handler m_Relay11;
    Relay12Handler m_Relay12;
    Relay13Handler m_Relay13;
    Relay14Handler m_Relay14;
    Relay15Handler m_Relay15;
    StageEndHandler m_Relay16;
    StageEndHandler m_Relay17;
    Relay18Handler m_Relay18;
    Relay19Handler m_Relay19;
    Relay20Handler m_Relay20;
    Relay24Handler m_Relay24;
    Relay25Handler m_Relay25;
    Relay26Handler m_Relay26;
    Relay27Handler m_Relay27;
    Relay28Handler m_Relay28;
    Relay33Handler m_Relay33;
    Relay34Handler m_Relay34;
    Relay35Handler m_Relay35;
    Relay36Handler m_Relay36;
    Relay41Handler m_Relay41;
    Relay43Handler m_Relay43;
    Relay45Handler m_Relay45;
    Relay47Handler m_Relay47;
    Relay49Handler m_Relay49;
    Relay50Handler m_Relay50;

    public event ConnectionStateHandler ConnectionStateChanged
    {
        add { lock (this) { m_ConnectionStateChanged = (ConnectionStateHandler)Delegate.Combine(m_ConnectionStateChanged, value); } }
        remove { lock (this) { m_ConnectionStateChanged = (ConnectionStateHandler)Delegate.Remove(m_ConnectionStateChanged, value); } }
    }

    public event Relay3Handler Relay3
    {
        add { lock (this) { m_Relay3 = (Relay3Handler)Delegate.Combine(m_Relay3, value); } }
        remove { lock (this) { m_Relay3 = (Relay3Handler)Delegate.Remove(m_Relay3, value); } }
    }

    public event Relay4Handler Relay4
    {
        add { lock (this) { m_Relay4 = (Relay4Handler)Delegate.Combine(m_Relay4, value); } }
        remove { lock (this) { m_Relay4 = (Relay4Handler)Delegate.Remove(m_Relay4, value); } }
    }

    public event Relay5Handler Relay5
    {
        add { lock (this) { m_Relay5 = (Relay5Handler)Delegate.Combine(m_Relay5, value); } }
        remove { lock (this) { m_Relay5 = (Relay5Handler)Delegate.Remove(m_Relay5, value); } }
    }

    public event Relay6Handler Relay6
    {
        add { lock (this) { m_Relay6 = (Relay6Handler)Delegate.Combine(m_Relay6, value); } }
        remove { lock (this) { m_Relay6 = (Relay6Handler)Delegate.Remove(m_Relay6, value); } }
    }

    public event Relay7Handler Relay7
    {
        add { lock (this) { m_Relay7 = (Relay7Handler)Delegate.Combine(m_Relay7, value); } }
        remove { lock (this) { m_Relay7 = (Relay7Handler)Delegate.Remove(m_Relay7, value); } }
    }

    public event Relay8Handler Relay8
    {
        add { lock (this) { m_Relay8 = (Relay8Handler)Delegate.Combine(m_Relay8, value); } }
        remove { lock (this) { m_Relay8 = (Relay8Handler)Delegate.Remove(m_Relay8, value); } }
    }

    public event Relay9Handler Relay9
    {
        add { lock (this) { m_Relay9 = (Relay9Handler)Delegate.Combine(m_Relay9, value); } }
        remove { lock (this) { m_Relay9 = (Relay9Handler)Delegate.Remove(m_Relay9, value); } }
    }

    public event Relay10Handler Relay10
    {
        add { lock (this) { m_Relay10 = (Relay10Handler)Delegate.Combine(m_Relay10, value); } }
        remove { lock (this) { m_Relay10 = (Relay10Handler)Delegate.Remove(m_Relay10, value); } }
    }

    public event Relay11Handler Relay11
    {
        add { lock (this) { m_Relay11 = (Relay11Handler)Delegate.Combine(m_Relay11, value); } }
        remove { lock (this) { m_Relay11 = (Relay11Handler)Delegate.Remove(m_Relay11, value); } }
    }

    public event Relay12Handler Relay12
    {
        add { lock (this) { m_Relay12 = (Relay12Handler)Delegate.Combine(m_Relay12, value); } }
        remove { lock (this) { m_Relay12 = (Relay12Handler)Delegate.Remove(m_Relay12, value); } }
    }

    public event Relay13Handler Relay13
    {
        add { lock (this) { m_Relay13 = (Relay13Handler)Delegate.Combine(m_Relay13, value); } }
        remove { lock (this) { m_Relay13 = (Relay13Handler)Delegate.Remove(m_Relay13, value); } }
    }

    public event Relay14Handler Relay14
    {
        add { lock (this) { m_Relay14 = (Relay14Handler)Delegate.Combine(m_Relay14, value); } }
        remove { lock (this) { m_Relay14 = (Relay14Handler)Delegate.Remove(m_Relay14, value); } }
    }

    public event Relay15Handler Relay15
    {
        add { lock (this) { m_Relay15 = (Relay15Handler)Delegate.Combine(m_Relay15, value); } }
        remove { lock (this) { m_Relay15 = (Relay15Handler)Delegate.Remove(m_Relay15, value); } }
    }

    public event StageEndHandler Relay16
    {
        add { lock (this) { m_Relay16 = (StageEndHandler)Delegate.Combine(m_Relay16, value); } }
        remove { lock (this) { m_Relay16 = (StageEndHandler)Delegate.Remove(m_Relay16, value); } }
    }

    public event StageEndHandler Relay17
    {
        add { lock (this) { m_Relay17 = (StageEndHandler)Delegate.Combine(m_Relay17, value); } }
        remove { lock (this) { m_Relay17 = (StageEndHandler)Delegate.Remove(m_Relay17, value); } }
    }

    public event Relay18Handler Relay18
    {
        add { lock (this) { m_Relay18 = (Relay18Handler)Delegate.Combine(m_Relay18, value); } }
        remove { lock (this) { m_Relay18 = (Relay18Handler)Delegate.Remove(m_Relay18, value); } }
    }

    public event Relay19Handler Relay19
    {
        add { lock (this) { m_Relay19 = (Relay19Handler)Delegate.Combine(m_Relay19, value); } }
        remove { lock (this) { m_Relay19 = (Relay19Handler)Delegate.Remove(m_Relay19, value); } }
    }

    public event Relay20Handler Relay20
    {
        add { lock (this) { m_Relay20 = (Relay20Handler)Delegate.Combine(m_Relay20, value); } }
        remove { lock (this) { m_Relay20 = (Relay20Handler)Delegate.Remove(m_Relay20, value); } }
    }

    public event Relay24Handler Relay24
    {
        add { lock (this) { m_Relay24 = (Relay24Handler)Delegate.Combine(m_Relay24, value); } }
        remove { lock (this) { m_Relay24 = (Relay24Handler)Delegate.Remove(m_Relay24, value); } }
    }

    public event Relay25Handler Relay25
    {
        add { lock (this) { m_Relay25 = (Relay25Handler)Delegate.Combine(m_Relay25, value); } }
        remove { lock (this) { m_Relay25 = (Relay25Handler)Delegate.Remove(m_Relay25, value); } }
    }

    public event Relay26Handler Relay26
    {
        add { lock (this) { m_Relay26 = (Relay26Handler)Delegate.Combine(m_Relay26, value); } }
        remove { lock (this) { m_Relay26 = (Relay26Handler)Delegate.Remove(m_Relay26, value); } }
    }

    public event Relay27Handler Relay27
    {
        add { lock (this) { m_Relay27 = (Relay27Handler)Delegate.Combine(m_Relay27, value); } }
        remove { lock (this) { m_Relay27 = (Relay27Handler)Delegate.Remove(m_Relay27, value); } }
    }

    public event Relay28Handler Relay28
    {
        add { lock (this) { m_Relay28 = (Relay28Handler)Delegate.Combine(m_Relay28, value); } }
        remove { lock (this) { m_Relay28 = (Relay28Handler)Delegate.Remove(m_Relay28, value); } }
    }

    public event Relay33Handler Relay33
    {
        add { lock (this) { m_Relay33 = (Relay33Handler)Delegate.Combine(m_Relay33, value); } }
        remove { lock (this) { m_Relay33 = (Relay33Handler)Delegate.Remove(m_Relay33, value); } }
    }

    public event Relay34Handler Relay34
    {
        add { lock (this) { m_Relay34 = (Relay34Handler)Delegate.Combine(m_Relay34, value); } }
        remove { lock (this) { m_Relay34 = (Relay34Handler)Delegate.Remove(m_Relay34, value); } }
    }

    public event Relay35Handler Relay35
    {
        add { lock (this) { m_Relay35 = (Relay35Handler)Delegate.Combine(m_Relay35, value); } }
        remove { lock (this) { m_Relay35 = (Relay35Handler)Delegate.Remove(m_Relay35, value); } }
    }

    public event Relay36Handler Relay36
    {
        add { lock (this) { m_Relay36 = (Relay36Handler)Delegate.Combine(m_Relay36, value); } }
        remove { lock (this) { m_Relay36 = (Relay36Handler)Delegate.Remove(m_Relay36, value); } }
    }

    public event Relay41Handler Relay41
    {
        add { lock (this) { m_Relay41 = (Relay41Handler)Delegate.Combine(m_Relay41, value); } }
        remove { lock (this) { m_Relay41 = (Relay41Handler)Delegate.Remove(m_Relay41, value); } }
    }

    public event Relay43Handler Relay43
    {
        add { lock (this) { m_Relay43 = (Relay43Handler)Delegate.Combine(m_Relay43, value); } }
        remove { lock (this) { m_Relay43 = (Relay43Handler)Delegate.Remove(m_Relay43, value); } }
    }

    public event Relay45Handler Relay45
    {
        add { lock (this) { m_Relay45 = (Relay45Handler)Delegate.Combine(m_Relay45, value); } }
        remove { lock (this) { m_Relay45 = (Relay45Handler)Delegate.Remove(m_Relay45, value); } }
    }

    public event Relay47Handler Relay47
    {
        add { lock (this) { m_Relay47 = (Relay47Handler)Delegate.Combine(m_Relay47, value); } }
        remove { lock (this) { m_Relay47 = (Relay47Handler)Delegate.Remove(m_Relay47, value); } }
    }

    public event Relay49Handler Relay49
    {
        add { lock (this) { m_Relay49 = (Relay49Handler)Delegate.Combine(m_Relay49, value); } }
        remove { lock (this) { m_Relay49 = (Relay49Handler)Delegate.Remove(m_Relay49, value); } }
    }

    public event Relay50Handler Relay50
    {
        add { lock (this) { m_Relay50 = (Relay50Handler)Delegate.Combine(m_Relay50, value); } }
        remove { lock (this) { m_Relay50 = (Relay50Handler)Delegate.Remove(m_Relay50, value); } }
    }

    void RaiseConnectionStateChanged(GameConnection.ResultState state)
    {
        ConnectionStateHandler handler = m_ConnectionStateChanged;
        if (handler != null)
            handler(state);
    }

    void RaiseRelay3()
    {
        Relay3Handler handler = m_Relay3;
        if (handler != null)
            handler();
    }

    void RaiseRelay4()
    {
        Relay4Handler handler = m_Relay4;
        if (handler != null)
            handler();
    }

    void RaiseRelay5()
    {
        Relay5Handler handler = m_Relay5;
        if (handler != null)
            handler();
    }

    void RaiseRelay6(bool ok)
    {
        Relay6Handler handler = m_Relay6;
        if (handler != null)
            handler(ok);
    }

    void RaiseRelay7(bool ok)
    {
        Relay7Handler handler = m_Relay7;
        if (handler != null)
            handler(ok);
    }

    void RaiseRelay8(bool ok, string id1, string id2, string id3)
    {
        Relay8Handler handler = m_Relay8;
        if (handler != null)
            handler(ok, id1, id2, id3);
    }

    void RaiseRelay9(bool ok, string id)
    {
        Relay9Handler handler = m_Relay9;
        if (handler != null)
            handler(ok, id);
    }

    void RaiseRelay10(bool ok)
    {
        Relay10Handler handler = m_Relay10;
        if (handler != null)
            handler(ok);
    }

    void RaiseRelay11(bool ok)
    {
        Relay11Handler handler = m_Relay11;
        if (handler != null)
            handler(ok);
    }

    void RaiseRelay12(bool ok)
    {
        Relay12Handler handler = m_Relay12;
        if (handler != null)
            handler(ok);
    }

    void RaiseRelay13(bool ok, string kind)
    {
        Relay13Handler handler = m_Relay13;
        if (handler != null)
            handler(ok, kind);
    }

    void RaiseRelay14(bool ok, int stage)
    {
        Relay14Handler handler = m_Relay14;
        if (handler != null)
            handler(ok, stage);
    }

    void RaiseRelay15(bool ok, int stage, long value)
    {
        Relay15Handler handler = m_Relay15;
        if (handler != null)
            handler(ok, stage, value);
    }

    void RaiseRelay16(bool ok, long value, int stage, GameStageResultData reward)
    {
        StageEndHandler handler = m_Relay16;
        if (handler != null)
            handler(ok, value, stage, reward);
    }

    void RaiseRelay17(bool ok, long value, int stage, GameStageResultData reward)
    {
        StageEndHandler handler = m_Relay17;
        if (handler != null)
            handler(ok, value, stage, reward);
    }

    void RaiseRelay18(bool ok, int value, int reachedLevel)
    {
        Relay18Handler handler = m_Relay18;
        if (handler != null)
            handler(ok, value, reachedLevel);
    }

    void RaiseRelay19(bool ok, InvItemData item, int a, int b)
    {
        Relay19Handler handler = m_Relay19;
        if (handler != null)
            handler(ok, item, a, b);
    }

    void RaiseRelay20(bool ok, int a, int b)
    {
        Relay20Handler handler = m_Relay20;
        if (handler != null)
            handler(ok, a, b);
    }

    void RaiseRelay24(bool ok, string message, GameBuyItemmallData purchase)
    {
        Relay24Handler handler = m_Relay24;
        if (handler != null)
            handler(ok, message, purchase);
    }

    void RaiseRelay25(bool ok, string text, int value)
    {
        Relay25Handler handler = m_Relay25;
        if (handler != null)
            handler(ok, text, value);
    }

    void RaiseRelay26(bool ok, string message)
    {
        Relay26Handler handler = m_Relay26;
        if (handler != null)
            handler(ok, message);
    }

    void RaiseRelay27(bool ok, int index)
    {
        Relay27Handler handler = m_Relay27;
        if (handler != null)
            handler(ok, index);
    }

    void RaiseRelay28(bool ok, string text, int count)
    {
        Relay28Handler handler = m_Relay28;
        if (handler != null)
            handler(ok, text, count);
    }

    void RaiseRelay33(bool ok, int status, Dictionary<string, GameConnectionData> parts)
    {
        Relay33Handler handler = m_Relay33;
        if (handler != null)
            handler(ok, status, parts);
    }

    void RaiseRelay34(bool ok, int status, int result, GameStageResultData reward)
    {
        Relay34Handler handler = m_Relay34;
        if (handler != null)
            handler(ok, status, result, reward);
    }

    void RaiseRelay35(bool ok, int status, GameStageResultData reward)
    {
        Relay35Handler handler = m_Relay35;
        if (handler != null)
            handler(ok, status, reward);
    }

    void RaiseRelay36(bool ok, Dictionary<string, GameConnectionData> parts)
    {
        Relay36Handler handler = m_Relay36;
        if (handler != null)
            handler(ok, parts);
    }

    void RaiseRelay41(bool ok, string message, GameKeycodeProductData part)
    {
        Relay41Handler handler = m_Relay41;
        if (handler != null)
            handler(ok, message, part);
    }

    void RaiseRelay43(bool ok, string message, GameDayLoginGiftData part)
    {
        Relay43Handler handler = m_Relay43;
        if (handler != null)
            handler(ok, message, part);
    }

    void RaiseRelay45(bool ok, string message, GameDayLoginGiftData part)
    {
        Relay45Handler handler = m_Relay45;
        if (handler != null)
            handler(ok, message, part);
    }

    void RaiseRelay47(bool ok, string message, GameDayLoginGiftData part)
    {
        Relay47Handler handler = m_Relay47;
        if (handler != null)
            handler(ok, message, part);
    }

    void RaiseRelay49(bool ok, string message, GameDayLoginGiftData part)
    {
        Relay49Handler handler = m_Relay49;
        if (handler != null)
            handler(ok, message, part);
    }

    void RaiseRelay50(bool ok, string message, int id, GameAchievementQuestRewardData part)
    {
        Relay50Handler handler = m_Relay50;
        if (handler != null)
            handler(ok, message, id, part);
    }
}
