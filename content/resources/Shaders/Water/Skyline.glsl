// Rock beyond the reach of the fog: a deeper shade of the water, which thins with distance and towards the seabed.
// It is the backdrop of the tank. When the camera backs out among it, as it does to show a huge fish, rock that comes
// between the camera and what it looks at is left out, and the rock just beyond fades in.
VARYING vec4 color;
VARYING float beyondFocus;

#ifdef VERTEX
#include "Common/Sway.glsl"
#include "Common/Water.glsl"

const float kFadeIn = 6.;

void main() {
    vec3 world = swayed();
    gl_Position = toClip(world);
    float away = distance(uEye, world);
    beyondFocus = away - uFocusDistance;
    float sun = dot(normalToWorld(aNormal), sunDirection()) * .5 + .5;
    float shown = smoothstep(kSeabedHeight, kSeabedHeight + 5., world.y) * exp(-away / 75.) *
                  smoothstep(0., kFadeIn, beyondFocus);
    vec3 rock = mix(vec3(.03, .2, .58), vec3(.12, .42, .78), sun);
    color = vec4(mix(waterColor(onScreen(gl_Position)), rock, shown), 1);
}
#endif

#ifdef FRAGMENT
out vec4 pixel;

void main() {
    if (beyondFocus < 0.)
        discard;
    pixel = color;
}
#endif
