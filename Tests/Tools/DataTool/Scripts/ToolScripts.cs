using System;
using System.Collections.Generic;
using VornaEngine;

namespace ToolScripts
{
    public enum Mood { Calm, Angry = 5 }

    [Serializable]
    public class Stats
    {
        public int level = 1;
        public string title = "novice";
    }

    public class Hero : MonoBehaviour
    {
        public int count = 3;
        public float speed = 1.5f;
        public string label = "start";
        public bool brave = true;
        public Mood mood = Mood.Calm;
        public Vector3 offset = new Vector3(1, 2, 3);
        public int[] numbers = { 1, 2 };
        public List<string> tags = new List<string>();
        public Transform target;
        public Stats stats = new Stats();
    }

    public class Follower : MonoBehaviour
    {
        public Hero leader;
    }

    // Every message the player schedules: the tool runs none of them.
    public class Ticker : MonoBehaviour
    {
        public int ticks;
        void Awake() { Debug.Log("Ticker: Awake"); }
        void OnEnable() { Debug.Log("Ticker: OnEnable"); }
        void Start() { Debug.Log("Ticker: Start"); }
        void Update() { ticks++; }
        void FixedUpdate() { ticks++; }
        void LateUpdate() { ticks++; }
    }

    public abstract class Shapeless : MonoBehaviour
    {
        public int sides;
    }

    public class Helper
    {
        public int value;
    }
}
