// A cell of a footprint that has to stand out on ground of its own hue: a deep fill inside a bright rim. The mesh is a
// flat-topped hexagon about its origin, so the rim is found from the point's place in the mesh, and the shader is never
// merged, which would move that into the world.
#pragma default _RimColor 1 1 1 1

VARYING vec2 place; // across the mesh, before it is moved into the world

#ifdef VERTEX
#include "Common/Vertex.glsl"

void main() {
    gl_Position = toClip(toWorld(aPosition));
    place = aPosition.xz;
}
#else
uniform vec4 _Color;
uniform vec4 _RimColor;
out vec4 pixel;

// How far out a point lies, in the hexagon's own measure: how far it is from the middle along the normal of the side
// that it faces.
float outwards(vec2 point) {
    vec2 folded = abs(point);
    return max(folded.y, dot(folded, vec2(.8660254, .5)));
}

void main() {
    const float kRimFrom = .16; // the top's sides are .195 from its middle
    float reach = outwards(place);
    float blur = fwidth(reach);
    pixel = mix(_Color, _RimColor, smoothstep(kRimFrom - blur, kRimFrom + blur, reach));
}
#endif
