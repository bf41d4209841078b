// A guard's cone: one thread per rim ray, from the left edge to the right. Element 0 of the result is the apex; each
// rim point lies at the cone's range, or where its ray first meets one of the occluding boxes.
layout(local_size_x = 16) in;

layout(std430, binding = 0) buffer _ResultPoints { float resultPoints[]; };
layout(std430, binding = 1) buffer _Occluders { float occluders[]; };

uniform vec4 _VisionOrigin;
uniform vec4 _VisionDirection;
uniform float _VisionAngle;
uniform float _VisionRange;
uniform int _RayCount;
uniform int _OccluderCount;

void WritePoint(int index, vec3 point) {
    resultPoints[index * 3] = point.x;
    resultPoints[index * 3 + 1] = point.y;
    resultPoints[index * 3 + 2] = point.z;
}

// How far along the ray it enters the box, or the range when it does not before that.
float Entry(vec3 origin, vec3 direction, vec3 center, vec3 size, float range) {
    vec3 lower = center - size * 0.5;
    vec3 upper = center + size * 0.5;
    float near = -1e30;
    float far = 1e30;
    for (int axis = 0; axis < 3; ++axis) {
        if (abs(direction[axis]) < 1e-6) {
            if (origin[axis] < lower[axis] || origin[axis] > upper[axis]) return range;
        } else {
            float t1 = (lower[axis] - origin[axis]) / direction[axis];
            float t2 = (upper[axis] - origin[axis]) / direction[axis];
            near = max(near, min(t1, t2));
            far = min(far, max(t1, t2));
        }
    }
    // A ray that starts inside a box passes through it.
    if (near > far || near < 0.0) return range;
    return min(near, range);
}

void CalculateVision() {
    int ray = int(gl_GlobalInvocationID.x);
    vec3 origin = _VisionOrigin.xyz;
    if (ray == 0) WritePoint(0, origin);
    if (ray >= _RayCount) return;

    vec3 forward = normalize(vec3(_VisionDirection.x, 0.0, _VisionDirection.z));
    float steps = float(max(_RayCount - 1, 1));
    float degrees = -_VisionAngle * 0.5 + _VisionAngle * float(ray) / steps;
    float radians = degrees * 0.017453292;
    float s = sin(radians);
    float c = cos(radians);
    vec3 direction = vec3(forward.x * c + forward.z * s, 0.0, -forward.x * s + forward.z * c);

    float reach = _VisionRange;
    for (int i = 0; i < _OccluderCount; ++i) {
        vec3 center = vec3(occluders[i * 6], occluders[i * 6 + 1], occluders[i * 6 + 2]);
        vec3 size = vec3(occluders[i * 6 + 3], occluders[i * 6 + 4], occluders[i * 6 + 5]);
        reach = min(reach, Entry(origin, direction, center, size, reach));
    }
    WritePoint(ray + 1, origin + direction * reach);
}
