// Rock beyond the reach of the fog: a deeper shade of the water, which thins with distance and towards the seabed.
#include "Common/Flat.glsl"

#ifdef VERTEX
#include "Common/Sway.glsl"
#include "Common/Water.glsl"

void main() {
    vec3 world = swayed();
    gl_Position = toClip(world);
    float sun = dot(normalToWorld(aNormal), sunDirection()) * .5 + .5;
    float shown = smoothstep(kSeabedHeight, kSeabedHeight + 5., world.y) * exp(-distance(uEye, world) / 75.);
    vec3 rock = mix(vec3(.03, .2, .58), vec3(.12, .42, .78), sun);
    color = vec4(mix(waterColor(onScreen(gl_Position)), rock, shown), 1);
}
#endif
