#pragma once

// Lets script fields of type AnimationCurve transfer through the native curve behind them.
void InstallAnimationCurveFieldHooks();
