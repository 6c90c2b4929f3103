/*
 * Holds the shell's single state object and takes it down in order. DestroyShell releases the
 * screen surface first and then calls ResetShellState, which detaches the context and puts every
 * field back to its default.
 */
#include "Classes/ShellState.h"

#include "Classes/EAGLSurface.h"
#include "Classes/EAGLView.h"
#include "Platform/EAGL/EAGLContext.h"
#include "Platform/UIKit/UIDevice.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UIViewController.h"
#include "Platform/UIKit/UIWindow.h"

namespace
{
ShellState gShellState;

bool AtLeast(const char* version)
{
    // The comparison is numeric, so "10.0" counts as later than "5.0"; an equal version passes
    // too.
    return NSStringCompareNumeric(UIDevice::currentDevice().systemVersion(), version) != NSOrderedAscending;
}
}

ShellState& GetShellState()
{
    return gShellState;
}

void SetOSVersionFlags()
{
    gShellState.osAtLeast30 = AtLeast("3.0");
    gShellState.osAtLeast31 = AtLeast("3.1");
    gShellState.osAtLeast50 = AtLeast("5.0");
    gShellState.osAtLeast60 = AtLeast("6.0");
}

void ResetShellState()
{
    // Detached before the assignment below destroys it, so that no dead context stays current.
    if (gShellState.context && EAGLContext::currentContext() == gShellState.context.get())
        EAGLContext::setCurrentContext(nullptr);
    gShellState = ShellState();
}

void DestroyShell()
{
    if (gShellState.context)
        DestroySurface(&GetMainSurface());
    ResetShellState();
}
