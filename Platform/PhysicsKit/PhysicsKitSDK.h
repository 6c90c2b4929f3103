#pragma once

#include <vector>

class PhysicsKitAllocator;
class PhysicsKitScene;

// Where the kit sends its errors and prints.
class PhysicsKitOutput
{
public:
    virtual ~PhysicsKitOutput() {}
    virtual void ReportError(int code, const char* message, const char* file, int line) = 0;
    virtual void Print(const char* message) = 0;
    // The answer tells the kit what to do next: 0 continues.
    virtual int ReportAssertion(const char* message, const char* file, int line)
    {
        ReportError(0, message, file, line);
        return 0;
    }
};

// The kit's process object: parameters and scenes. Parameters whose defaults the kit chooses:
// 1 = 0.025, 2 = 0.15 squared, 3 = 0.14 squared, 4 = -2, 7 = 7.
// Setting the environment variable VORNA_PHYSICS_KIT_FAIL to "sdk" makes creation fail.
class PhysicsKitSDK
{
public:
    // Null when the kit cannot start (or a second SDK is asked for while one lives). The kit's
    // memory comes from allocator from then on (null: the C heap).
    static PhysicsKitSDK* Create(PhysicsKitOutput* output, PhysicsKitAllocator* allocator = nullptr);
    ~PhysicsKitSDK();

    // Numbers outside 0..127 are reported as errors and ignored (read as 0).
    void SetParameter(int parameter, float value);
    float GetParameter(int parameter) const;

    PhysicsKitScene* CreateScene();
    void ReleaseScene(PhysicsKitScene* scene);
    int GetSceneCount() const { return (int)m_Scenes.size(); }

    void ReportError(int code, const char* message, const char* file, int line) const;
    PhysicsKitOutput* GetOutput() const { return m_Output; }

private:
    explicit PhysicsKitSDK(PhysicsKitOutput* output);
    void ApplyParameterToScenes(int parameter);

    PhysicsKitOutput* m_Output;
    float m_Parameters[128];
    std::vector<PhysicsKitScene*> m_Scenes;
};
