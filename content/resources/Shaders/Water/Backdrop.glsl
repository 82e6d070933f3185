// The open water: a Grid stretched over the screen, behind everything.
#include "Common/Flat.glsl"

#ifdef VERTEX
#include "Common/Vertex.glsl"
#include "Common/Water.glsl"

void main() {
    gl_Position = vec4(aPosition.xy * 2., .99999, 1);
    color = vec4(waterColor(gl_Position.xy), 1);
}
#endif
