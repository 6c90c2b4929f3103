#pragma once

// Set while the vertex-lit render loop draws objects: a fixed-function device may then skip
// re-applying texture combiners unchanged since the last draw.
void SetVertexLitDrawing(bool drawing);
bool IsVertexLitDrawing();
