// Vertex colour, _Color and _MainTex, untouched by light or water.
#pragma merge
#pragma default _Color 1 1 1 1

VARYING vec4 color;
VARYING vec2 uv;

#ifdef VERTEX
#include "Common/Vertex.glsl"

uniform vec4 _Color;

void main() {
    gl_Position = toClip(toWorld(aPosition));
    color = aColor * aTint * _Color;
    uv = aUv;
}
#else
uniform sampler2D _MainTex;
out vec4 pixel;

void main() { pixel = color * texture(_MainTex, uv); }
#endif
