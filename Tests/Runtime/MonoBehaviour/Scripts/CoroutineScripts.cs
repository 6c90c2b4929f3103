using System;
using System.Collections;
using VornaEngine;

namespace BehaviourScripts
{
    public class YieldsNullThreeTimes : MonoBehaviour
    {
        public Coroutine started;
        void Start() { started = Engine.StartCoroutine(this, Run()); Engine.Log(started != null ? "got Coroutine" : "got null"); }
        void Update() { Engine.Log("Update"); }
        void LateUpdate() { Engine.Log("LateUpdate"); }
        IEnumerator Run()
        {
            Engine.Log("MoveNext 1");
            yield return null;
            Engine.Log("MoveNext 2");
            yield return null;
            Engine.Log("MoveNext 3");
            yield return null;
            Engine.Log("MoveNext 4");
        }
    }

    public class Waits : MonoBehaviour
    {
        public float waitedFrom;
        public IEnumerator WaitHalfASecond()
        {
            waitedFrom = Engine.Time();
            Engine.Log("waiting");
            yield return new WaitForSeconds(0.5f);
            Engine.Log("resumed after " + (Engine.Time() - waitedFrom).ToString("0.00", System.Globalization.CultureInfo.InvariantCulture));
        }
        public IEnumerator WaitFixed()
        {
            yield return new WaitForFixedUpdate();
            Engine.Log("after fixed step");
        }
        public IEnumerator WaitEndOfFrame()
        {
            yield return new WaitForEndOfFrame();
            Engine.Log("end of frame");
        }
        public Coroutine inner;
        public IEnumerator Outer()
        {
            Engine.Log("A before");
            inner = Engine.StartCoroutine(this, Inner());
            yield return inner;
            Engine.Log("A after");
        }
        public IEnumerator Inner()
        {
            Engine.Log("B first");
            yield return null;
            Engine.Log("B last");
        }
        public IEnumerator YieldsFinished()
        {
            Coroutine finished = Engine.StartCoroutine(this, EndsAtOnce());
            Engine.Log(finished == null ? "finished is null" : "finished is a Coroutine");
            yield return finished;
            Engine.Log("after finished");
        }
        public IEnumerator EndsAtOnce()
        {
            Engine.Log("ends at once");
            yield break;
        }
        public IEnumerator Named(int id)
        {
            Engine.Log("named start " + id);
            yield return null;
            Engine.Log("named resumed " + id);
        }
        public IEnumerator Throws()
        {
            Engine.Log("throws first");
            yield return null;
            throw new InvalidOperationException("coroutine failed");
        }
        public IEnumerator YieldValue(object value)
        {
            yield return value;
            Engine.Log("after value");
        }
        public IEnumerator YieldsSomethingElse()
        {
            yield return 42;
            Engine.Log("after 42");
        }
        public void Update() { Engine.Log("Update"); }
        public void FixedUpdate() { Engine.Log("FixedUpdate"); }
        public void LateUpdate() { Engine.Log("LateUpdate"); }
        public void NotACoroutine(string text) { Engine.Log("called with " + text); }
    }

    public class Invokes : MonoBehaviour
    {
        public void Tick() { Engine.Log("Tick " + Engine.Time().ToString("0.00", System.Globalization.CultureInfo.InvariantCulture)); }
        public void Tock() { Engine.Log("Tock"); }
        public void TakesParameter(int value) { Engine.Log("TakesParameter"); }
        public void Thrower() { Engine.Log("Thrower"); throw new InvalidOperationException("invoke failed"); }
        public void CancelsItself() { Engine.Log("CancelsItself"); Engine.CancelInvoke(this, "CancelsItself"); }
        public bool invokeFromUpdate;
        public void Update()
        {
            Engine.Log("Update");
            if (invokeFromUpdate)
            {
                invokeFromUpdate = false;
                Engine.Invoke(this, "Tock", 0);
            }
        }
        public void LateUpdate() { Engine.Log("LateUpdate"); }
        public void FixedUpdate() { Engine.Log("FixedUpdate"); }
        public string TryInvokeRepeating(float rate) { return Engine.Caught(() => Engine.InvokeRepeating(this, "Tick", 0, rate)); }
    }

    public class BaseWithTick : MonoBehaviour
    {
        public void BaseTick() { Engine.Log("BaseTick"); }
    }

    public class DerivedInvokes : BaseWithTick
    {
    }
}
