VARYING vec4 colour;
VARYING vec4 uvLightEdge;

const vec3 shade = vec3(0.84, 0.77, 0.88);
const vec3 rim = vec3(0.16, 0.14, 0.16);

void MAIN() {
    vec4 texel = texture(picture, uvLightEdge.xy) * colour;
    vec3 lit = texel.rgb * mix(shade, vec3(1.0), smoothstep(0.1, 0.32, uvLightEdge.z));
    lit += rim * smoothstep(0.55, 0.95, uvLightEdge.w);
    float alpha = mix(1.0, texel.a, heedsAlpha);
    FRAGCOLOR = vec4(lit * alpha, alpha);
}
