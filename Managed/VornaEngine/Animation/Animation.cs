using System;
using System.Collections;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Plays animation clips on a game object and its children, by name, with fading, blending and queues.</summary>
    public partial class Animation : Behaviour, IEnumerable
    {
        /// <summary>Stops every playing animation of this component.</summary>
        public void Stop()
        {
            INTERNAL_CALL_Stop(this);
        }

        /// <summary>Stops the animation of the given name.</summary>
        /// <param name="name">the state's name</param>
        public void Stop(string name)
        {
            Internal_StopByName(name);
        }

        /// <summary>Rewinds the animation of the given name to its start.</summary>
        /// <param name="name">the state's name</param>
        public void Rewind(string name)
        {
            Internal_RewindByName(name);
        }

        /// <summary>Rewinds every animation of this component to its start.</summary>
        public void Rewind()
        {
            INTERNAL_CALL_Rewind(this);
        }

        /// <summary>Samples the animations at their current time, posing the objects now.</summary>
        public void Sample()
        {
            INTERNAL_CALL_Sample(this);
        }

        /// <summary>The state of the animation of the given name, or null when there is none.</summary>
        /// <param name="name">the state's name</param>
        public AnimationState this[string name]
        {
            get { return GetState(name); }
        }

        /// <summary>Plays the default clip; false when there is no default clip.</summary>
        public bool Play()
        {
            return Play(PlayMode.StopSameLayer);
        }

        /// <summary>Plays the default clip, stopping others as the mode says; false when there is no default clip.</summary>
        /// <param name="mode">which other animations stop</param>
        public bool Play(PlayMode mode)
        {
            return PlayDefaultAnimation(mode);
        }

        /// <summary>Plays the animation of the given name; false when there is no such animation.</summary>
        /// <param name="animation">the state's name</param>
        public bool Play(string animation)
        {
            return Play(animation, PlayMode.StopSameLayer);
        }

        /// <summary>Plays the default clip with the given legacy play mode; false when there is no default clip.</summary>
        /// <param name="mode">stop the others, queue after them or mix with them</param>
        public bool Play(AnimationPlayMode mode)
        {
            return PlayDefaultAnimation((PlayMode)mode);
        }

        /// <summary>Plays the animation of the given name with the given legacy play mode; false when there is no such animation.</summary>
        /// <param name="animation">the state's name</param>
        /// <param name="mode">stop the others, queue after them or mix with them</param>
        public bool Play(string animation, AnimationPlayMode mode)
        {
            return Play(animation, (PlayMode)mode);
        }

        /// <summary>Fades the animation in and every other animation of its layer out over the given time.</summary>
        /// <param name="animation">the state's name</param>
        /// <param name="fadeLength">the fade's length in seconds</param>
        public void CrossFade(string animation, float fadeLength)
        {
            CrossFade(animation, fadeLength, PlayMode.StopSameLayer);
        }

        /// <summary>Fades the animation in and every other animation of its layer out over 0.3 seconds.</summary>
        /// <param name="animation">the state's name</param>
        public void CrossFade(string animation)
        {
            CrossFade(animation, 0.3F, PlayMode.StopSameLayer);
        }

        /// <summary>Blends the animation towards the given weight over 0.3 seconds, leaving others playing.</summary>
        /// <param name="animation">the state's name</param>
        /// <param name="targetWeight">the weight to reach</param>
        public void Blend(string animation, float targetWeight)
        {
            Blend(animation, targetWeight, 0.3F);
        }

        /// <summary>Blends the animation towards weight 1 over 0.3 seconds, leaving others playing.</summary>
        /// <param name="animation">the state's name</param>
        public void Blend(string animation)
        {
            Blend(animation, 1.0F, 0.3F);
        }

        /// <summary>Cross-fades to a copy of the animation once the others finish, or at once; returns the copy's state.</summary>
        /// <param name="animation">the state's name</param>
        /// <param name="fadeLength">the fade's length in seconds</param>
        /// <param name="queue">wait for the others or start now</param>
        /// <returns>the queued copy's state, or null when there is no such animation</returns>
        public AnimationState CrossFadeQueued(string animation, float fadeLength, QueueMode queue)
        {
            return CrossFadeQueued(animation, fadeLength, queue, PlayMode.StopSameLayer);
        }

        /// <summary>Cross-fades to a copy of the animation once the others finish.</summary>
        /// <param name="animation">the state's name</param>
        /// <param name="fadeLength">the fade's length in seconds</param>
        /// <returns>the queued copy's state, or null when there is no such animation</returns>
        public AnimationState CrossFadeQueued(string animation, float fadeLength)
        {
            return CrossFadeQueued(animation, fadeLength, QueueMode.CompleteOthers, PlayMode.StopSameLayer);
        }

        /// <summary>Cross-fades over 0.3 seconds to a copy of the animation once the others finish.</summary>
        /// <param name="animation">the state's name</param>
        /// <returns>the queued copy's state, or null when there is no such animation</returns>
        public AnimationState CrossFadeQueued(string animation)
        {
            return CrossFadeQueued(animation, 0.3F, QueueMode.CompleteOthers, PlayMode.StopSameLayer);
        }

        /// <summary>Plays a copy of the animation after the others finish, or at once.</summary>
        /// <param name="animation">the state's name</param>
        /// <param name="queue">wait for the others or start now</param>
        /// <returns>the queued copy's state, or null when there is no such animation</returns>
        public AnimationState PlayQueued(string animation, QueueMode queue)
        {
            return PlayQueued(animation, queue, PlayMode.StopSameLayer);
        }

        /// <summary>Plays a copy of the animation after the others finish.</summary>
        /// <param name="animation">the state's name</param>
        /// <returns>the queued copy's state, or null when there is no such animation</returns>
        public AnimationState PlayQueued(string animation)
        {
            return PlayQueued(animation, QueueMode.CompleteOthers, PlayMode.StopSameLayer);
        }

        /// <summary>Adds the frames firstFrame to lastFrame of a clip as a new state of the given name.</summary>
        /// <param name="clip">the clip to take frames from</param>
        /// <param name="newName">the new state's name</param>
        /// <param name="firstFrame">the first frame taken</param>
        /// <param name="lastFrame">the last frame taken</param>
        public void AddClip(AnimationClip clip, string newName, int firstFrame, int lastFrame)
        {
            AddClip(clip, newName, firstFrame, lastFrame, false);
        }

        /// <summary>Adds a clip as a new state of the given name.</summary>
        /// <param name="clip">the clip to add</param>
        /// <param name="newName">the new state's name</param>
        public void AddClip(AnimationClip clip, string newName)
        {
            AddClip(clip, newName, Int32.MinValue, Int32.MaxValue);
        }

        /// <summary>Removes the clip of the given name and its state.</summary>
        /// <param name="clipName">the state's name</param>
        public void RemoveClip(string clipName)
        {
            RemoveClip2(clipName);
        }

        /// <summary>Keeps the animations of one layer in step, their normalized times equal.</summary>
        /// <param name="layer">the layer to synchronise</param>
        public void SyncLayer(int layer)
        {
            INTERNAL_CALL_SyncLayer(this, layer);
        }

        /// <summary>Enumerates the animation's states.</summary>
        public IEnumerator GetEnumerator()
        {
            return new Animation.Enumerator(this);
        }

        /// <summary>The clip of the state of the given name, or null when there is none.</summary>
        /// <param name="name">the state's name</param>
        public AnimationClip GetClip(string name)
        {
            AnimationState state = GetState(name);
            if (state)
                return state.clip;
            return null;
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
