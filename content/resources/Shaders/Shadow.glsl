// Darkens the ground under a Disc, most at its middle. It multiplies by a colour: shadows go blue-violet, never grey.
#pragma default _Core 0.3

VARYING vec2 shadow; // the way from the edge to the middle; what the fog leaves of it

#ifdef VERTEX
#include "Common/Vertex.glsl"
#include "Common/Water.glsl"

void main() {
    vec3 world = toWorld(aPosition);
    gl_Position = toClip(world);
    float clear = 1. - fogAt(world);
    shadow = vec2(aUv.y, clear * clear);
}
#else
uniform vec4 _Color;
uniform float _Core; // the share of the radius that is fully dark
out vec4 pixel;

void main() { pixel = mix(vec4(1), _Color, smoothstep(0., 1. - _Core, shadow.x) * shadow.y); }
#endif
