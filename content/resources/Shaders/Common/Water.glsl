// The water's colour, light and fog, all per vertex.
#include "Common/View.glsl"

const float kLandHeight = -6.36;
const float kSeabedHeight = -9.86;

// How far the camera has tilted from its resting pitch, in half screens: the bright water slides out of the picture.
float tilt() { return (uCameraAxes[2].y + .34) * 1.3; }

// One function colours both the backdrop and the fog, so that distant shapes dissolve with no horizon.
vec3 waterColor(vec2 screen) {
    screen.y += tilt();
    vec3 color = mix(vec3(.02, .20, .52), vec3(.03, .50, .80), smoothstep(-1.1 + min(tilt(), 0.) * 1.6, .45, screen.y));
    color = mix(color, vec3(.16, .82, .88), smoothstep(.15, 1.15, screen.y - .22 * screen.x * screen.x));
    vec2 sun = (screen - vec2(-.22, 1.2 + max(tilt(), 0.))) * vec2(1.5, 1.7);
    return color + vec3(.55, .26, .10) * exp(-dot(sun, sun));
}

vec2 onScreen(vec4 clip) { return clamp(clip.xy / max(clip.w, .1), -1.2, 1.2); }

// The sun stays behind the camera's left shoulder, so that no side of the tank is the dark one.
vec3 sunDirection() { return uCameraAxes[0] * -.42 + vec3(0, .68, 0) - heading() * .6; }

// A warm sun, a blue-violet sky, a cool rim and a highlight. Glow is the share that needs no light.
vec3 shade(vec3 albedo, vec3 world, vec3 normal, float glow, float gloss) {
    vec3 toEye = normalize(uEye - world);
    float sun = clamp(dot(normal, sunDirection()) * .75 + .28, 0., 1.);
    vec3 light = mix(vec3(.54, .56, .80), vec3(.58, .66, .80), normal.y * .5 + .5) + vec3(.56, .45, .24) * sun;
    float rim = 1. - abs(dot(normal, toEye));
    float highlight = max(dot(normal, normalize(toEye + sunDirection())) * 6. - 5., 0.);
    return albedo * mix(light, vec3(1.08), glow) + vec3(.10, .24, .26) * rim * rim * rim * step(normal.y, .95) +
           vec3(.5, .48, .4) * gloss * highlight * highlight;
}

// 0 at the lands' height and above, 1 just under the seabed.
float depthAt(vec3 world) { return 1. - smoothstep(kSeabedHeight - .3, kLandHeight, world.y); }

// Fog starts behind what the camera looks at, which so stays clear at any zoom; a close camera does not draw it in.
float fogAt(vec3 world) {
    float reach = max(distance(uEye, world) - max(uFocusDistance, 11.5) - 1.5, 0.) * .075;
    return 1. - exp(-reach * reach / (reach + .22) * 1.12) * (1. - .14 * depthAt(world));
}

vec3 throughWater(vec3 color, vec3 world, vec4 clip, float fog) {
    vec2 screen = onScreen(clip);
    float depth = depthAt(world);
    color = mix(color, color * vec3(.72, .86, .86) + vec3(0, .05, .15), depth);
    fog = min(1., fog + .3 * smoothstep(.7, 2.2, dot(screen, screen)) * depth);
    // Blue arrives first, so that reds fade through violet rather than grey.
    float clear = 1.0001 - fog;
    vec3 haze = 1. - vec3(clear, clear, pow(clear, 1.6));
    return mix(color, max(waterColor(screen), vec3(0, 0, color.b * clear)), haze);
}
