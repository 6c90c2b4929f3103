#include "Tools/DataTool/RegisterToolClasses.h"

#include "Runtime/Misc/RegisterAllClasses.h"

void RegisterToolClasses()
{
    RegisterAllClasses();
}
