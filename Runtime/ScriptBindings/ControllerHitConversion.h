#pragma once

// Makes the character controller's hit reports into VornaEngine.ControllerColliderHit objects.
void InstallControllerHitConversion();
