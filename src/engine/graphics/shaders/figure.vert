VARYING vec4 colour;
VARYING vec4 uvLightEdge;

// The light goes with the camera, so that a face is never in the dark.
const vec3 towardsLight = vec3(-0.35, 0.55, 0.76);

void MAIN() {
    vec3 normal = normalize(mat3(VIEW_MATRIX) * NORMAL);
    vec3 towardsEye = -normalize((VIEW_MATRIX * vec4(VERTEX, 1.0)).xyz);
    colour = COLOR;
    uvLightEdge = vec4(UV0, dot(normal, towardsLight), 1.0 - dot(normal, towardsEye));
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
