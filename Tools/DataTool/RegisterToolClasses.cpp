#include "Tools/DataTool/RegisterToolClasses.h"

#include "Runtime/BaseClasses/EditorExtension.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/Graphics/Transform.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/QualitySettings.h"

void RegisterToolClasses()
{
    RegisterClass_EditorExtension();
    RegisterClass_NamedObject();
    RegisterClass_GameManager();
    RegisterClass_GlobalGameManager();
    RegisterClass_LevelGameManager();
    RegisterClass_GameObject();
    RegisterClass_Component();
    RegisterClass_Transform();
    RegisterClass_TagManager();
    RegisterClass_PlayerSettings();
    RegisterClass_BuildSettings();
    RegisterClass_QualitySettings();
}
