// The fragment stage of a shader that colours its vertices and no more.
VARYING vec4 color;

#ifdef FRAGMENT
out vec4 pixel;

void main() { pixel = color; }
#endif
