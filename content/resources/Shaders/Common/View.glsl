// What the engine tells every shader about the camera. For the vertex stage.
uniform mat4 uViewProjection;
uniform mat3 uCameraAxes;     // right, up, forward
uniform vec3 uEye;
uniform float uTime;          // seconds; starts again after a whole number of turns of any rate in thousandths
uniform float uFocusDistance; // from the camera to what it looks at
uniform float uAspect;        // width over height

// Where the camera looks, on the level.
vec3 heading() { return vec3(-uCameraAxes[0].z, 0, uCameraAxes[0].x); }
