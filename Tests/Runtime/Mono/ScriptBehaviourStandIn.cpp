#include "Tests/Runtime/Mono/ScriptBehaviourStandIn.h"

namespace StandIns
{
IMPLEMENT_CLASS(MonoBehaviour)
} // namespace StandIns
