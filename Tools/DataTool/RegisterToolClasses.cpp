#include "Tools/DataTool/RegisterToolClasses.h"

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Misc/RegisterAllClasses.h"

void RegisterToolClasses()
{
    SetClassRegistrationFunction(Mesh::GetClassIDStatic(), &RegisterClass_Mesh, &Mesh::RegisterClassRecord);
    RegisterAllClasses();
}
