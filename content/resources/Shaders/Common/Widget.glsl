// For the material of a widget: its vertex stage, and what its fragment stage starts from.
VARYING vec4 color;
VARYING vec2 uv;
VARYING vec2 local; // the point in the widget's own space

#ifdef VERTEX
#include "Common/Vertex.glsl"

void main() {
    gl_Position = toClip(toWorld(aPosition));
    color = aColor;
    uv = aUv;
    local = aNormal.xy;
}
#else
uniform sampler2D _MainTex;
out vec4 pixel;
#endif
