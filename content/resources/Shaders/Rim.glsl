// A breathing glow on the edges of a model, drawn over it.
#include "Common/Flat.glsl"

#ifdef VERTEX
#include "Common/Sway.glsl"
#include "Common/Water.glsl"

uniform vec4 _Color;

void main() {
    vec3 world = swayed();
    vec3 toEye = normalize(uEye - world);
    gl_Position = toClip(world + toEye * .03);
    float edge = 1. - abs(dot(normalToWorld(aNormal), toEye));
    float breath = .75 + .25 * sin(uTime * 3.);
    color = vec4(_Color.rgb, _Color.a * (.08 + edge * edge) * breath * (1. - fogAt(world)));
}
#endif
