using System;
using VornaEngine;

// Teaches the battle controls the first time the player meets them: four lessons run as small
// step machines that restrict and highlight HUD controls, show a text and wait for the player;
// lessons 1 to 3 freeze game time while their text is up.
public class BattleTutorial : MonoBehaviour
{
    public const int TextSection = 17;
    public const int AllControls = 0xFFFF;
    const int FightingState = 2;
    const int OverState = 9;
    const float Pause = 0.5f;
    const float MoveTime = 3.0f;

    // The player data in place of the player state's; without either every lesson counts as shown.
    public static ITutorialFlags GameData;
    // The session's command queue of online play.
    public static Action<GameRequestCommand> CommandQueue;

    public Component panel;
    public GUIText label;
    public string labelTemplate;
    public MonoBehaviour hudObject;
    public ITutorialHud Hud;
    Action<int, int> enter;
    Action<int> update;
    Action<int, int> leave;
    Action finish;
    public int lesson = -1;
    public int step;
    public float stepStart;
    public bool savedControlFlag;
    public int savedSkillPoints;
    public bool stepFlag;
    public int counter;
    public float timer;
    float frameDelta;

    // A tap on the screen this frame.
    public Func<bool> Tapped = () => Input.GetMouseButtonDown(0);

    public void Awake()
    {
        if (Hud == null)
            Hud = hudObject as ITutorialHud;
        HideText();
        if (label != null)
            labelTemplate = label.text;
    }

    public void Update()
    {
        Step(Time.deltaTime);
    }

    // One frame of the tutorial with that frame's delta time.
    public void Step(float delta)
    {
        if (!DataTableBase.IsPresent(Hud))
        {
            enabled = false;
            return;
        }
        if (lesson < 0)
        {
            StartDueLesson();
            return;
        }
        if (Hud.BattleState < OverState)
        {
            frameDelta = delta;
            if (update != null)
                update(step);
        }
        else
        {
            EndLesson();
        }
    }

    void StartDueLesson()
    {
        if (Hud.BattleState == FightingState)
        {
            for (int l = 0; l < 4 && lesson < 0; l++)
            {
                if (!IsLessonShown(l) && Triggered(l))
                    StartLesson(l, true);
            }
        }
        if (lesson < 0 && IsLessonShown(0) && IsLessonShown(1) && IsLessonShown(2) && IsLessonShown(3))
            enabled = false;
    }

    bool Triggered(int l)
    {
        Unit unit = Hud.PlayerUnit;
        switch (l)
        {
            case 0:
                return true;
            case 1:
                {
                    ICharacterDefinition d = unit != null && unit.character != null ? unit.character.GetDefinition() : null;
                    ActionData[] skills = d != null ? d.Skills : null;
                    return skills != null && skills.Length > 0 && unit.CanPerform(ActionEnum.SkillA, skills[0], 0);
                }
            case 2:
                return Hud.HasSupporterSkills;
            case 3:
                return unit != null && unit.character != null && unit.character.Hp / 100 < unit.character.GetAttrib().MaxHp
                    && Hud.ItemPanelEnabled && Hud.FirstItemButtonEnabled;
        }
        return false;
    }

    static ITutorialFlags Flags()
    {
        if (GameData != null)
            return GameData;
        GameDataManager state = GameDataManager.Instance;
        return state != null ? new PlayerTutorialFlags(state) : null;
    }

    public bool IsLessonShown(int l)
    {
        ITutorialFlags flags = Flags();
        if (flags == null || l < 0 || l > 3)
            return true;
        return flags.GetTutorialFlag(l + 1);
    }

    public void MarkLessonShown(int l)
    {
        ITutorialFlags flags = Flags();
        if (flags == null || l < 0 || l > 3)
            return;
        flags.SetTutorialFlag(l + 1);
        if (GameAssets.OnlineMode)
        {
            CompleteTutorLessonCommand command = new CompleteTutorLessonCommand();
            command.lesson = l + 1;
            if (CommandQueue != null)
                CommandQueue(command);
            else
                Debug.LogError(BattleFlowTexts.NoCommandQueue);
        }
        else
        {
            flags.Save();
        }
    }

    public void StartLesson(int l, bool markShown)
    {
        if (markShown)
            MarkLessonShown(l);
        lesson = l;
        step = 0;
        enter = null;
        update = null;
        leave = null;
        finish = null;
        switch (l)
        {
            case 0: SetUpMoveAndAttack(); break;
            case 1: SetUpSkill(0x8, 0x208, false); break;
            case 2: SetUpSkill(0, 0x10, true); break;
            case 3: SetUpItems(); break;
        }
        GotoStep(1);
    }

    public void GotoStep(int s)
    {
        int old = step;
        if (leave != null)
            leave(old, s);
        step = s;
        stepStart = GameClock.RealTime;
        if (enter != null)
            enter(s, old);
    }

    public void EndLesson()
    {
        if (leave != null)
            leave(step, -1);
        if (finish != null)
            finish();
        lesson = -1;
        step = 0;
        enter = null;
        update = null;
        leave = null;
        finish = null;
    }

    public void ShowText(string text)
    {
        if (label != null)
            label.text = text;
        if (panel != null)
            panel.gameObject.active = true;
    }

    public void HideText()
    {
        if (panel != null)
            panel.gameObject.active = false;
    }

    void ShowLine(int line)
    {
        string text;
        try
        {
            text = GameRoot.GetText(TextSection, line);
        }
        catch (Exception e)
        {
            Debug.LogError(BattleFlowTexts.MissingTutorialText + line + ": " + e.Message);
            text = "";
        }
        ShowText(text);
    }

    void Controls(int enabledBits, int highlightBits)
    {
        Hud.SetLockMask(enabledBits);
        Hud.SetHighlightMask(highlightBits);
    }

    bool Waited()
    {
        return GameClock.RealTime - stepStart >= Pause;
    }

    int PlayerAction()
    {
        Unit unit = Hud.PlayerUnit;
        return unit != null ? (int)unit.CurrentAction : 0;
    }

    CharacterBase PlayerCharacter()
    {
        Unit unit = Hud.PlayerUnit;
        return unit != null ? unit.character : null;
    }

    // Lesson 0: move, attack, then the extra control.
    void SetUpMoveAndAttack()
    {
        savedControlFlag = Hud.ExtraControlEnabled;
        Hud.ExtraControlEnabled = false;
        Hud.TutorialLocked = true;
        CharacterBase c = PlayerCharacter();
        savedSkillPoints = c != null ? c.Sp : 0;
        enter = (s, previous) =>
        {
            switch (s)
            {
                case 1: timer = 0; Controls(0x3, 0x2); ShowLine(4); break;
                case 2: Hud.SetLockMask(0); break;
                case 3: stepFlag = false; counter = 0; Controls(0x7, 0x4); ShowLine(5); break;
                case 4: Hud.SetLockMask(0); break;
                case 5: stepFlag = false; Controls(0x807, 0x800); ShowLine(11); break;
            }
        };
        update = s =>
        {
            switch (s)
            {
                case 1:
                    {
                        VirtualStick stick = Hud.Stick;
                        bool moving = stick != null && stick.Value != Vector2.zero;
                        if (moving)
                            timer += frameDelta;
                        if (timer >= MoveTime || (!moving && timer > 0))
                            GotoStep(2);
                        break;
                    }
                case 2:
                    if (Waited())
                        GotoStep(3);
                    break;
                case 3:
                    WatchAction(ActionEnum.Attack, () => { if (counter > 0) GotoStep(4); });
                    break;
                case 4:
                    if (Waited())
                        GotoStep(5);
                    break;
                case 5:
                    WatchAction(ActionEnum.SkillB, EndLesson);
                    break;
            }
            CharacterBase c2 = PlayerCharacter();
            if (c2 != null && lesson == 0)
                c2.Sp = savedSkillPoints;
        };
        leave = (s, next) =>
        {
            switch (s)
            {
                case 1: case 3: case 5: Controls(AllControls, 0); HideText(); break;
                case 2: case 4: Hud.SetLockMask(AllControls); break;
            }
        };
        finish = () =>
        {
            Hud.ExtraControlEnabled = savedControlFlag;
            Hud.TutorialLocked = false;
        };
    }

    // Entering the action sets the step flag and counts; leaving it runs the follow-up.
    void WatchAction(ActionEnum action, Action left)
    {
        bool inside = PlayerAction() == (int)action;
        if (inside && !stepFlag)
        {
            stepFlag = true;
            counter++;
        }
        else if (!inside && stepFlag)
        {
            stepFlag = false;
            left();
        }
    }

    void FreezeTime()
    {
        timer = Time.timeScale;
        Time.timeScale = 0;
    }

    void RestoreTime()
    {
        Time.timeScale = timer;
    }

    // Lessons 1 and 2: one text, ended by a tap after half a second of real time.
    void SetUpSkill(int setupControls, int highlight, bool supporter)
    {
        FreezeTime();
        Hud.SetLockMask(setupControls);
        enter = (s, previous) =>
        {
            if (s != 1)
                return;
            if (supporter)
                Hud.SetLockMask(0x10);
            Hud.SetHighlightMask(highlight);
            ShowLine(supporter ? 7 : 6);
        };
        update = s =>
        {
            if (s == 1 && GameClock.RealTime - stepStart > Pause && Tapped())
                EndLesson();
        };
        leave = (s, next) =>
        {
            if (s != 1)
                return;
            Hud.SetHighlightMask(0);
            Hud.SetLockMask(AllControls);
            HideText();
        };
        finish = () =>
        {
            RestoreTime();
            Hud.SetLockMask(AllControls);
        };
    }

    // Lesson 3: the item panel and its buttons.
    void SetUpItems()
    {
        FreezeTime();
        enter = (s, previous) =>
        {
            switch (s)
            {
                case 1: Hud.SetHighlightMask(0x100); ShowLine(10); break;
                case 2: stepFlag = Hud.ItemPanelOpen; Controls(0x20, 0x20); ShowLine(8); break;
                case 3: Hud.SetLockMask(0); break;
                case 4: Controls(0x60, 0x40); ShowLine(9); break;
            }
        };
        update = s =>
        {
            switch (s)
            {
                case 1:
                    if (Tapped())
                        GotoStep(Hud.ItemPanelOpen ? 4 : 2);
                    break;
                case 2:
                    if (Tapped())
                        stepFlag = false;
                    if (!stepFlag && Hud.ItemPanelOpen)
                        GotoStep(3);
                    break;
                case 3:
                    if (Waited())
                        GotoStep(4);
                    break;
                case 4:
                    if (Tapped())
                        GotoStep(5);
                    break;
                case 5:
                    EndLesson();
                    break;
            }
        };
        leave = (s, next) =>
        {
            switch (s)
            {
                case 2: case 4: Controls(AllControls, 0); HideText(); break;
                case 3: Hud.SetLockMask(AllControls); break;
            }
        };
        finish = RestoreTime;
    }
}
