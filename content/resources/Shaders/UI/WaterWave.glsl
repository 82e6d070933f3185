// A picture up to a wavy water line, and one colour above it.
#include "Common/Widget.glsl"

#ifdef FRAGMENT
uniform vec4 _Wave; // level, amplitude, radians across the picture, phase
uniform vec4 _DefaultColor;

void main() {
    float line = clamp(_Wave.x + _Wave.y * sin(_Wave.z * uv.x + _Wave.w), 0., 1.);
    float under = clamp((line - uv.y) / fwidth(uv.y) + .5, 0., 1.);
    vec4 water = texture(_MainTex, uv);
    // Mixed by their alphas, so that a clear sky leaves no dark edge on the water.
    vec2 shares = vec2(under, (1. - under) * _DefaultColor.a) * water.a;
    float alpha = shares.x + shares.y;
    pixel = color * vec4((water.rgb * shares.x + _DefaultColor.rgb * shares.y) / max(alpha, .001), alpha);
}
#endif
