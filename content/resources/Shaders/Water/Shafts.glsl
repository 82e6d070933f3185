// Soft wedges that fan out from a sun above the picture, one for each copy of a Grid. They drift across it as the
// camera turns.
#include "Common/Flat.glsl"

#ifdef VERTEX
#include "Common/Vertex.glsl"
#include "Common/Water.glsl"

uniform float _Count;
uniform vec4 _Color;

float chance(float shaft, float salt) { return fract((shaft + 1.) * (shaft + salt) * .618034 + salt * .37); }

void main() {
    float shaft = aPosition.z;
    // Three passes of the fan to a full turn of the camera, so that the pattern closes.
    float turns = atan(heading().x, heading().z) / 6.283185;
    float place = fract((shaft + chance(shaft, 1.) * .6) / _Count - turns * 3.);
    float slope = mix(-.4, .8, place);
    float down = 1. - aUv.y;
    float y = 1. - down * mix(1.1, 1.6, chance(shaft, 2.));
    float x = -.42 + (slope + aPosition.x * mix(.03, .1, chance(shaft, 3.))) * (2.5 - y);
    gl_Position = vec4(x + sin(uTime * .23 + shaft * 1.7) * .02 * (2. - y), y, 0, 1);

    float across = 1. - 4. * aPosition.x * aPosition.x;
    float along = (1. - down) * (1. - down * .6);
    float power = mix(.3, .52, chance(shaft, 4.)) * (1. - abs(slope)) * (.75 + .25 * sin(uTime * .6 + shaft * 5.1));
    float inFan = smoothstep(0., .12, min(place, 1. - place)) * clamp(1. + tilt(), .3, 1.);
    color = vec4(_Color.rgb * across * along * power * inFan, 0);
}
#endif
