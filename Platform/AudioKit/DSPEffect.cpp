/*
 * Implements the built-in audio effects, each working in place on interleaved stereo floats.
 * DSPEffect::Create picks the class for a type, and its constructor loads the initial parameters
 * and sizes the delay lines, so Process allocates nothing. Process reads the atomic parameters at
 * the start of a block and carries filter memory and line positions over to the next one. Blocks
 * must therefore be fed to one instance in order. Values are stored unclamped by SetParameter, and
 * where an effect has limits it applies them as it reads.
 */
#include "Platform/AudioKit/DSPEffect.h"

#include <math.h>

#include <algorithm>
#include <vector>

#include "Platform/AudioKit/AudioKit.h"

namespace AudioKit
{
namespace
{
const double kTwoPi = 6.28318530717958647692;

struct ParameterRange
{
    float low, high, initial;
};

float Clamped(float value, const ParameterRange& range)
{
    return std::min(std::max(value, range.low), range.high);
}

// RBJ biquad, one per stereo side.
class BiquadEffect : public DSPEffect
{
public:
    // Parameter 0 is the cutoff in Hz and parameter 1 the resonance.
    BiquadEffect(int rate, bool highPass) : DSPEffect(rate, 2), m_HighPass(highPass)
    {
        Init(0, 5000.0f);
        Init(1, 1.0f);
    }
    void Process(float* buffer, unsigned int frames) override
    {
        // The sine and cosine work is done just for blocks that follow a change. The flag starts
        // out true, so the first block designs the filter before using it.
        if (TakeChanged())
            Design();
        for (unsigned int i = 0; i < frames; i++)
        {
            for (int c = 0; c < 2; c++)
            {
                double x = buffer[2 * i + c];
                // Direct form: the output is built from the current input, the last two inputs and
                // the last two outputs. Each side has its own memory, and the shifts below must
                // move the older value first or it would be overwritten.
                double y = m_B0 * x + m_B1 * m_X1[c] + m_B2 * m_X2[c] - m_A1 * m_Y1[c] - m_A2 * m_Y2[c];
                m_X2[c] = m_X1[c];
                m_X1[c] = x;
                m_Y2[c] = m_Y1[c];
                m_Y1[c] = y;
                buffer[2 * i + c] = float(y);
            }
        }
    }

private:
    void Design()
    {
        // The cap stays just under half the sample rate, 23520 Hz at 48000, which keeps w below pi
        // and alpha positive.
        double cutoff = std::min(std::max(double(Parameter(0)), 1.0), 0.49 * m_Rate);
        // Resonance 1 maps to a q of about 0.707, the flattest response without a peak at the
        // cutoff.
        double q = std::min(std::max(double(Parameter(1)), 1.0), 10.0) * 0.70710678;
        double w = kTwoPi * cutoff / m_Rate;
        double alpha = sin(w) / (2.0 * q);
        double c = cos(w);
        // Every coefficient is divided by a0 here, so the per-sample loop needs no division.
        double a0 = 1.0 + alpha;
        if (m_HighPass)
        {
            m_B0 = (1.0 + c) / 2.0 / a0;
            m_B1 = -(1.0 + c) / a0;
        }
        else
        {
            m_B0 = (1.0 - c) / 2.0 / a0;
            m_B1 = (1.0 - c) / a0;
        }
        m_B2 = m_B0;
        m_A1 = -2.0 * c / a0;
        m_A2 = (1.0 - alpha) / a0;
    }

    bool m_HighPass;
    double m_B0 = 1, m_B1 = 0, m_B2 = 0, m_A1 = 0, m_A2 = 0;
    double m_X1[2] = {}, m_X2[2] = {}, m_Y1[2] = {}, m_Y2[2] = {};
};

// 0 delay (ms), 1 decay ratio, 2 channels (unused), 3 dry, 4 wet.
class EchoEffect : public DSPEffect
{
public:
    // The line holds five seconds plus one spare frame, since a delay must be shorter than the
    // ring. At 48000 that is 240001 frames, which allows a delay of 240000, exactly 5000 ms.
    explicit EchoEffect(int rate) : DSPEffect(rate, 5), m_Line(size_t(rate) * 5 * 2 + 2, 0.0f)
    {
        Init(0, 500.0f);
        Init(1, 0.5f);
        Init(2, 0.0f);
        Init(3, 1.0f);
        Init(4, 1.0f);
    }
    void Process(float* buffer, unsigned int frames) override
    {
        const size_t capacity = m_Line.size() / 2;
        // Milliseconds are rounded to the nearest frame: 500 ms at 48000 gives 24000.
        size_t delay = size_t(std::min(std::max(double(Parameter(0)), 10.0), 5000.0) * m_Rate / 1000.0 + 0.5);
        delay = std::min(std::max<size_t>(delay, 1), capacity - 1);
        const float decay = std::min(std::max(Parameter(1), 0.0f), 1.0f);
        const float dry = Parameter(3);
        const float wet = Parameter(4);
        for (unsigned int i = 0; i < frames; i++)
        {
            // Adding the capacity before subtracting keeps the unsigned value from going below
            // zero.
            size_t read = (m_Write + capacity - delay) % capacity;
            for (int c = 0; c < 2; c++)
            {
                float in = buffer[2 * i + c];
                float echoed = m_Line[read * 2 + c];
                // The decayed echo is written back with the input, so it repeats. With decay 0.5
                // and wet 1 an impulse returns at 1, then 0.5, then 0.25.
                m_Line[m_Write * 2 + c] = in + echoed * decay;
                buffer[2 * i + c] = in * dry + echoed * wet;
            }
            m_Write = (m_Write + 1) % capacity;
        }
    }

private:
    std::vector<float> m_Line;
    size_t m_Write = 0;
};

class DistortionEffect : public DSPEffect
{
public:
    explicit DistortionEffect(int rate) : DSPEffect(rate, 1) { Init(0, 0.5f); }
    void Process(float* buffer, unsigned int frames) override
    {
        const float level = std::min(std::max(Parameter(0), 0.0f), 1.0f);
        // Level 0 to 1 becomes a gain of 1 to 50 ahead of the curve, so 0.5 gives 25.5. Level 0
        // still bends the signal slightly and is not a bypass.
        const float drive = 1.0f + level * 49.0f;
        // Dividing by this keeps a full-scale input of 1 at an output of 1 whatever the drive.
        const float norm = tanhf(drive);
        for (unsigned int i = 0; i < frames * 2; i++)
            buffer[i] = tanhf(buffer[i] * drive) / norm;
    }
};

// 0 dry, 1-3 wet taps, 4 delay (ms), 5 rate (Hz), 6 depth, 7 feedback.
class ChorusEffect : public DSPEffect
{
public:
    // A fifth of a second covers the longest swing: a 100 ms delay at depth 1 reaches 200 ms. At
    // 48000 the line has 9602 frames, and the limit of capacity - 2 is 9600.
    explicit ChorusEffect(int rate) : DSPEffect(rate, 8), m_Line(size_t(rate) / 5 * 2 + 4, 0.0f)
    {
        const float initial[8] = { 0.5f, 0.5f, 0.5f, 0.5f, 40.0f, 0.8f, 0.03f, 0.0f };
        for (int i = 0; i < 8; i++)
            Init(i, initial[i]);
    }
    void Process(float* buffer, unsigned int frames) override
    {
        const size_t capacity = m_Line.size() / 2;
        const double delayFrames = std::min(std::max(double(Parameter(4)), 0.1), 100.0) * m_Rate / 1000.0;
        const double rate = std::min(std::max(double(Parameter(5)), 0.0), 20.0);
        const double depth = std::min(std::max(double(Parameter(6)), 0.0), 1.0);
        const float feedback = std::min(std::max(Parameter(7), 0.0f), 1.0f);
        const float dry = Parameter(0);
        const float wet[3] = { Parameter(1), Parameter(2), Parameter(3) };
        for (unsigned int i = 0; i < frames; i++)
        {
            float taps[2] = { 0.0f, 0.0f };
            for (int t = 0; t < 3; t++)
            {
                // The three taps share one sine, a third of a cycle apart, so their delays never
                // move in step.
                double phase = m_Phase + double(t) / 3.0;
                double d = delayFrames * (1.0 + depth * sin(kTwoPi * phase));
                // The frame at m_Write is not written until after the taps are read, so a tap must
                // lie at least one frame back.
                d = std::min(std::max(d, 1.0), double(capacity - 2));
                double readPosition = double(m_Write) + double(capacity) - d;
                size_t r0 = size_t(readPosition) % capacity;
                size_t r1 = (r0 + 1) % capacity;
                // The delay is rarely a whole number of frames, so two neighbours are blended.
                // Position 100.25 takes three quarters of frame 100 and a quarter of frame 101,
                // which avoids steps as the delay glides.
                float f = float(readPosition - floor(readPosition));
                for (int c = 0; c < 2; c++)
                    taps[c] += wet[t] * (m_Line[r0 * 2 + c] + (m_Line[r1 * 2 + c] - m_Line[r0 * 2 + c]) * f);
            }
            for (int c = 0; c < 2; c++)
            {
                float in = buffer[2 * i + c];
                // The taps are a sum of three, so the feedback is divided by three to keep the
                // loop gain down.
                m_Line[m_Write * 2 + c] = in + taps[c] * feedback / 3.0f;
                buffer[2 * i + c] = in * dry + taps[c];
            }
            m_Write = (m_Write + 1) % capacity;
            m_Phase += rate / m_Rate;
            if (m_Phase >= 1.0)
                m_Phase -= 1.0;
        }
    }

private:
    std::vector<float> m_Line;
    size_t m_Write = 0;
    double m_Phase = 0.0;
};

// Levels in millibels (hundredths of a decibel); times in seconds.
class SFXReverbEffect : public DSPEffect
{
public:
    static const ParameterRange* Ranges()
    {
        // Rows are low, high and initial, in parameter order; the constructor and Process index
        // this table by parameter number.
        static const ParameterRange kRanges[14] = {
            { -10000, 0, 0 }, { -10000, 0, -10000 }, { -10000, 0, 0 }, { 0.1f, 20, 1 }, { 0.1f, 2, 0.5f }, { -10000, 1000, -10000 },
            { 0, 0.3f, 0.02f }, { -10000, 2000, 0 }, { 0, 0.1f, 0.04f }, { 0, 100, 100 }, { 0, 100, 100 }, { 20, 20000, 5000 },
            { -10000, 0, 0 }, { 20, 1000, 250 },
        };
        return kRanges;
    }
    explicit SFXReverbEffect(int rate) : DSPEffect(rate, 14)
    {
        for (int i = 0; i < 14; i++)
            Init(i, Ranges()[i].initial);
        static const int kCombLengths[4] = { 1116, 1188, 1277, 1356 };
        static const int kAllPassLengths[2] = { 556, 441 };
        const double scale = double(rate) / 44100.0;
        for (int c = 0; c < 2; c++)
        {
            // Lengths are in frames at 44100 and scale with the rate: 1116 becomes 1215 at 48000,
            // including the extra one that keeps a line from being empty. The right side is 23
            // frames longer before scaling, so the two sides do not ring alike.
            for (int k = 0; k < 4; k++)
                m_Combs[c][k].assign(size_t((kCombLengths[k] + c * 23) * scale) + 1, 0.0f);
            for (int k = 0; k < 2; k++)
                m_AllPasses[c][k].assign(size_t((kAllPassLengths[k] + c * 23) * scale) + 1, 0.0f);
        }
        m_PreDelay.assign(size_t(rate * 0.4) + 2, 0.0f);
    }
    void Process(float* buffer, unsigned int frames) override
    {
        // Turns millibels into a linear gain: 0 gives 1, -2000 gives 0.1 and -10000 gives 0.00001.
        auto level = [this](int index) { return float(pow(10.0, double(Clamped(Parameter(index), Ranges()[index])) / 2000.0)); };
        const float dry = level(0);
        const float room = level(1);
        const float roomHF = level(2);
        const float decay = Clamped(Parameter(3), Ranges()[3]);
        const float reflections = level(5);
        const float reverb = level(7);
        const size_t preFrames = m_PreDelay.size() / 2;
        // The two delay times are in seconds and add up. The cap keeps the read position inside
        // the ring.
        const size_t delay = std::min(preFrames - 1, size_t((Clamped(Parameter(6), Ranges()[6]) + Clamped(Parameter(8), Ranges()[8])) * m_Rate));
        // At a roomHF gain of 1 there is no damping. The ceiling of 0.95 keeps some new signal
        // entering the comb filter below.
        const float damping = std::min(0.95f, std::max(0.0f, 1.0f - roomHF));
        float feedbacks[2][4];
        for (int c = 0; c < 2; c++)
        {
            // Sets each comb's gain so that its loop falls to a thousandth, 60 dB down, in the
            // decay time whatever its length. A line of 0.03 seconds with a decay of 1 second gets
            // about 0.81.
            for (int k = 0; k < 4; k++)
                feedbacks[c][k] = float(pow(0.001, double(m_Combs[c][k].size()) / m_Rate / decay));
        }
        // The lines and their state in locals: stores into a line cannot then be taken to change the state.
        float* combLines[2][4];
        size_t combSizes[2][4], combAt[2][4];
        float combFilter[2][4];
        float* passLines[2][2];
        size_t passSizes[2][2], passAt[2][2];
        for (int c = 0; c < 2; c++)
        {
            for (int k = 0; k < 4; k++)
            {
                combLines[c][k] = m_Combs[c][k].data();
                combSizes[c][k] = m_Combs[c][k].size();
                combAt[c][k] = m_CombAt[c][k];
                combFilter[c][k] = m_CombFilter[c][k];
            }
            for (int k = 0; k < 2; k++)
            {
                passLines[c][k] = m_AllPasses[c][k].data();
                passSizes[c][k] = m_AllPasses[c][k].size();
                passAt[c][k] = m_AllPassAt[c][k];
            }
        }
        float* preDelay = m_PreDelay.data();
        size_t preWrite = m_PreWrite;
        for (unsigned int i = 0; i < frames; i++)
        {
            for (int c = 0; c < 2; c++)
            {
                float in = buffer[2 * i + c];
                // Written before the read below, so that a delay of zero returns the current
                // sample.
                preDelay[(preWrite * 2 + size_t(c))] = in;
                // Positions wrap by a compare: a division per delay line and sample costs more than the filter.
                size_t read = preWrite + preFrames - delay;
                if (read >= preFrames)
                    read -= preFrames;
                float delayed = preDelay[read * 2 + size_t(c)];
                float sum = 0.0f;
                for (int k = 0; k < 4; k++)
                {
                    float* line = combLines[c][k];
                    size_t& at = combAt[c][k];
                    float out = line[at];
                    // A one-pole low-pass inside the loop: with damping above zero, high
                    // frequencies die away faster on every pass. The undamped value read from the
                    // line is what goes to the output.
                    combFilter[c][k] = out * (1.0f - damping) + combFilter[c][k] * damping;
                    line[at] = delayed + combFilter[c][k] * feedbacks[c][k];
                    if (++at == combSizes[c][k])
                        at = 0;
                    sum += out;
                }
                // These two stages run in series, each taking the previous one's output, and smear
                // the comb echoes into a denser tail.
                for (int k = 0; k < 2; k++)
                {
                    float* line = passLines[c][k];
                    size_t& at = passAt[c][k];
                    float stored = line[at];
                    float out = stored - sum * 0.5f;
                    line[at] = sum + stored * 0.5f;
                    if (++at == passSizes[c][k])
                        at = 0;
                    sum = out;
                }
                // The 0.25 averages the four combs. Room scales both the early part and the tail,
                // and its initial -10000 makes the effect practically inaudible until it is
                // raised.
                buffer[2 * i + c] = in * dry + room * (delayed * reflections + sum * 0.25f * reverb);
            }
            if (++preWrite >= preFrames)
                preWrite = 0;
        }
        // The working copies go back to the members here. Without this the next block would
        // restart from old positions and break the tail.
        m_PreWrite = preWrite;
        for (int c = 0; c < 2; c++)
        {
            for (int k = 0; k < 4; k++)
            {
                m_CombAt[c][k] = combAt[c][k];
                m_CombFilter[c][k] = combFilter[c][k];
            }
            for (int k = 0; k < 2; k++)
                m_AllPassAt[c][k] = passAt[c][k];
        }
    }

private:
    std::vector<float> m_Combs[2][4];
    size_t m_CombAt[2][4] = {};
    float m_CombFilter[2][4] = {};
    std::vector<float> m_AllPasses[2][2];
    size_t m_AllPassAt[2][2] = {};
    std::vector<float> m_PreDelay;
    size_t m_PreWrite = 0;
};
} // namespace

// Each call builds a fresh instance with its own lines and memory, so two units of the same type
// do not share a tail.
std::shared_ptr<DSPEffect> DSPEffect::Create(int type, int rate)
{
    switch (type)
    {
        case kDSPTypeLowPass:
            return std::make_shared<BiquadEffect>(rate, false);
        case kDSPTypeHighPass:
            return std::make_shared<BiquadEffect>(rate, true);
        case kDSPTypeEcho:
            return std::make_shared<EchoEffect>(rate);
        case kDSPTypeDistortion:
            return std::make_shared<DistortionEffect>(rate);
        case kDSPTypeChorus:
            return std::make_shared<ChorusEffect>(rate);
        case kDSPTypeSFXReverb:
            return std::make_shared<SFXReverbEffect>(rate);
        default:
            return nullptr;
    }
}

bool DSPEffect::SetParameter(int index, float value)
{
    // NaN is refused because it would pass through the min/max clamps and then stay in the
    // recursive filter memory. Other values are stored as given, so GetParameter returns the raw
    // number and not the limited one.
    if (index < 0 || index >= m_Count || !(value == value))
        return false;
    m_Parameters[index].store(value, std::memory_order_relaxed);
    // The flag is raised after the value with release order, paired with the exchange in
    // TakeChanged, so a block that sees the flag also sees the value. A change that arrives later
    // raises it again for the next block.
    m_Changed.store(true, std::memory_order_release);
    return true;
}

bool DSPEffect::GetParameter(int index, float* value) const
{
    if (index < 0 || index >= m_Count || !value)
        return false;
    *value = m_Parameters[index].load(std::memory_order_relaxed);
    return true;
}
} // namespace AudioKit
