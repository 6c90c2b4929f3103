using System;
using System.Collections;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class Animation : Behaviour, IEnumerable
    {

        public void Stop()
        {
            INTERNAL_CALL_Stop(this);
        }

        public void Stop(string name)
        {
            Internal_StopByName(name);
        }

        public void Rewind(string name)
        {
            Internal_RewindByName(name);
        }

        public void Rewind()
        {
            INTERNAL_CALL_Rewind(this);
        }

        public void Sample()
        {
            INTERNAL_CALL_Sample(this);
        }

        public AnimationState this[string name]
        {
            get { return GetState(name); }
        }

        public bool Play()
        {
            return Play(PlayMode.StopSameLayer);
        }

        public bool Play(PlayMode mode)
        {
            return PlayDefaultAnimation(mode);
        }

        public bool Play(string animation)
        {
            return Play(animation, PlayMode.StopSameLayer);
        }

        public bool Play(AnimationPlayMode mode)
        {
            return PlayDefaultAnimation((PlayMode)mode);
        }

        public bool Play(string animation, AnimationPlayMode mode)
        {
            return Play(animation, (PlayMode)mode);
        }

        public void CrossFade(string animation, float fadeLength)
        {
            CrossFade(animation, fadeLength, PlayMode.StopSameLayer);
        }

        public void CrossFade(string animation)
        {
            CrossFade(animation, 0.3F, PlayMode.StopSameLayer);
        }

        public void Blend(string animation, float targetWeight)
        {
            Blend(animation, targetWeight, 0.3F);
        }

        public void Blend(string animation)
        {
            Blend(animation, 1.0F, 0.3F);
        }

        public AnimationState CrossFadeQueued(string animation, float fadeLength, QueueMode queue)
        {
            return CrossFadeQueued(animation, fadeLength, queue, PlayMode.StopSameLayer);
        }

        public AnimationState CrossFadeQueued(string animation, float fadeLength)
        {
            return CrossFadeQueued(animation, fadeLength, QueueMode.CompleteOthers, PlayMode.StopSameLayer);
        }

        public AnimationState CrossFadeQueued(string animation)
        {
            return CrossFadeQueued(animation, 0.3F, QueueMode.CompleteOthers, PlayMode.StopSameLayer);
        }

        public AnimationState PlayQueued(string animation, QueueMode queue)
        {
            return PlayQueued(animation, queue, PlayMode.StopSameLayer);
        }

        public AnimationState PlayQueued(string animation)
        {
            return PlayQueued(animation, QueueMode.CompleteOthers, PlayMode.StopSameLayer);
        }

        public void AddClip(AnimationClip clip, string newName, int firstFrame, int lastFrame)
        {
            AddClip(clip, newName, firstFrame, lastFrame, false);
        }

        public void AddClip(AnimationClip clip, string newName)
        {
            AddClip(clip, newName, Int32.MinValue, Int32.MaxValue);
        }

        public void RemoveClip(string clipName)
        {
            RemoveClip2(clipName);
        }

        public void SyncLayer(int layer)
        {
            INTERNAL_CALL_SyncLayer(this, layer);
        }

        public IEnumerator GetEnumerator()
        {
            return new Animation.Enumerator(this);
        }

        public AnimationClip GetClip(string name)
        {
            AnimationState state = GetState(name);
            if (state)
                return state.clip;
            return null;
        }

        public Bounds localBounds
        {
            get { Bounds value; INTERNAL_get_localBounds(out value); return value; }
            set { INTERNAL_set_localBounds(ref value); }
        }

        // Reads the state count anew at every step: states added meanwhile are visited too.
        sealed class Enumerator : IEnumerator
        {
            Animation m_Outer;
            int m_CurrentIndex = -1;

            internal Enumerator(Animation outer)
            {
                m_Outer = outer;
            }

            public object Current
            {
                get { return m_Outer.GetStateAtIndex(m_CurrentIndex); }
            }

            public bool MoveNext()
            {
                int childCount = m_Outer.GetStateCount();
                m_CurrentIndex++;
                return m_CurrentIndex < childCount;
            }

            public void Reset()
            {
                m_CurrentIndex = -1;
            }
        }
    }
}
