#pragma once

// Sampled velocity planning for one agent at a time against nearby agents and walls.

struct ObstacleAvoidanceParams
{
    float velBias;
    float weightDesVel;
    float weightCurVel;
    float weightSide;
    float weightToi;
    // Not used by the scoring.
    float weightGoal;
    float horizTime;
    // Only adaptive sampling exists; every set has 0 here.
    unsigned char gridSize;
    unsigned char adaptiveDivs;
    unsigned char adaptiveRings;
    unsigned char adaptiveDepth;
};

// The crowd's defaults: 0.7, 1, 0, 0.8, 1, 0, 2 and 0, 7, 3, 3.
void ResetObstacleAvoidanceParams(ObstacleAvoidanceParams& params);

struct ObstacleCircle
{
    float p[3];
    float vel[3];
    float dvel[3];
    float rad;
    // Horizontal unit direction from the agent and its side normal, set up before sampling.
    float dp[3];
    float np[3];
};

struct ObstacleSegment
{
    float p[3];
    float q[3];
    unsigned char flag;
    // The agent already touches the segment.
    unsigned char touch;
};

// The scored samples of one agent for a debug view.
class ObstacleAvoidanceDebugData
{
public:
    ObstacleAvoidanceDebugData();
    ~ObstacleAvoidanceDebugData();
    ObstacleAvoidanceDebugData(const ObstacleAvoidanceDebugData&) = delete;
    ObstacleAvoidanceDebugData& operator=(const ObstacleAvoidanceDebugData&) = delete;

    bool Init(int maxSamples);
    void Reset() { m_NSamples = 0; }
    // Ignored when full.
    void AddSample(const float* vel, float ssize, float pen, float vpen, float vcpen, float spen, float tpen);
    // Rescales every penalty array to [0, 1] by its minimum and maximum.
    void NormalizeSamples();

    int GetSampleCount() const { return m_NSamples; }
    const float* GetSampleVelocity(int i) const { return &m_Vel[i * 3]; }
    float GetSampleSize(int i) const { return m_SSize[i]; }
    float GetSamplePenalty(int i) const { return m_Pen[i]; }
    float GetSampleDesiredVelocityPenalty(int i) const { return m_VPen[i]; }
    float GetSampleCurrentVelocityPenalty(int i) const { return m_VCPen[i]; }
    float GetSampleSidePenalty(int i) const { return m_SPen[i]; }
    float GetSampleTimeOfImpactPenalty(int i) const { return m_TPen[i]; }

private:
    void Release();

    int m_NSamples;
    int m_MaxSamples;
    float* m_Vel;
    float* m_SSize;
    float* m_Pen;
    float* m_VPen;
    float* m_VCPen;
    float* m_SPen;
    float* m_TPen;
};

class ObstacleAvoidanceQuery
{
public:
    ObstacleAvoidanceQuery();
    ~ObstacleAvoidanceQuery();
    ObstacleAvoidanceQuery(const ObstacleAvoidanceQuery&) = delete;
    ObstacleAvoidanceQuery& operator=(const ObstacleAvoidanceQuery&) = delete;

    // False when allocation fails.
    bool Init(int maxCircles, int maxSegments);
    void Reset();
    // Both ignored when full.
    void AddCircle(const float* pos, float rad, const float* vel, const float* dvel);
    void AddSegment(const float* p, const float* q, unsigned char flag);

    // Writes the chosen velocity to nvel and returns the number of scored samples.
    int SampleVelocityAdaptive(const float* pos, float rad, float vmax, const float* vel, const float* dvel,
                               float* nvel, const ObstacleAvoidanceParams* params,
                               ObstacleAvoidanceDebugData* debug = nullptr);

    int GetObstacleCircleCount() const { return m_NCircles; }
    const ObstacleCircle* GetObstacleCircle(int i) const { return &m_Circles[i]; }
    int GetObstacleSegmentCount() const { return m_NSegments; }
    const ObstacleSegment* GetObstacleSegment(int i) const { return &m_Segments[i]; }

private:
    void Release();
    void Prepare(const float* pos, const float* dvel);
    float ProcessSample(const float* vcand, float cs, const float* pos, float rad, const float* vel,
                        const float* dvel, ObstacleAvoidanceDebugData* debug);

    ObstacleAvoidanceParams m_Params;
    float m_InvHorizTime;
    float m_Vmax;
    float m_InvVmax;

    int m_MaxCircles;
    ObstacleCircle* m_Circles;
    int m_NCircles;

    int m_MaxSegments;
    ObstacleSegment* m_Segments;
    int m_NSegments;
};
