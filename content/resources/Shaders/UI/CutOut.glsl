// A shade with a hole around _Center: a circle of radius _Slider, or a box of half sizes _SliderX and _SliderY.
#include "Common/Widget.glsl"

#ifdef FRAGMENT
uniform vec4 _Center;
uniform float _Slider;
uniform float _SliderX;
uniform float _SliderY;

void main() {
    vec2 away = abs(local - _Center.xy);
    float outside = min(length(away) - _Slider, max(away.x - _SliderX, away.y - _SliderY));
    pixel = vec4(color.rgb, color.a * smoothstep(0., 6., outside));
}
#endif
