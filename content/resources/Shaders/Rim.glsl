// A glow drawn over a model: strongest on its edges, with a wave of light that climbs it.
#pragma merge

VARYING vec3 glow; // on the edge; the wave's phase; what the fog leaves

#ifdef VERTEX
#include "Common/Sway.glsl"
#include "Common/Water.glsl"

void main() {
    vec3 world = swayed();
    vec3 toEye = normalize(uEye - world);
    gl_Position = toClip(world + toEye * .01);
    float edge = 1. - abs(dot(normalToWorld(aNormal), toEye));
    glow = vec3(edge * edge, world.y * 1.3 - uTime * 2.4, 1. - fogAt(world));
}
#else
uniform vec4 _Color;
out vec4 pixel;

void main() {
    float wave = smoothstep(.2, 1., sin(glow.y));
    pixel = _Color * (.05 + glow.x * .3 + wave * (.3 + glow.x * .2)) * glow.z;
}
#endif
