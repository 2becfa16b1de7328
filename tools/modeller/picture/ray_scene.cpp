#include "modeller/picture/ray_scene.h"

#include <embree3/rtcore.h>
#include <stdexcept>

namespace Modeller {
namespace {

/// One device for the program. Its builder runs on the calling thread alone, which keeps the
/// tree, and so the triangle that wins a tie, the same on every run.
RTCDevice Device() {
    static const RTCDevice device = [] {
        RTCDevice made = rtcNewDevice("threads=1,set_affinity=0");
        if (!made) throw std::runtime_error{"The ray tracer cannot start"};
        return made;
    }();
    return device;
}

RTCRay MakeRay(Vec3 origin, Vec3 direction, float near, float far) {
    RTCRay ray{};
    ray.org_x = origin.x;
    ray.org_y = origin.y;
    ray.org_z = origin.z;
    ray.dir_x = direction.x;
    ray.dir_y = direction.y;
    ray.dir_z = direction.z;
    ray.tnear = near;
    ray.tfar = far;
    ray.mask = ~0U;
    return ray;
}

}  // namespace

RayScene::RayScene(std::vector<Mesh> source) : meshes(std::move(source)) {
    RTCDevice device = Device();
    handle = rtcNewScene(device);
    rtcSetSceneBuildQuality(handle, RTC_BUILD_QUALITY_HIGH);
    Bounds bounds;
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        const Mesh& mesh = meshes[m];
        if (mesh.TriangleCount() == 0) continue;
        bounds.Include(mesh.Extent());
        RTCGeometry geometry = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
        // The vertex buffer is read 16 bytes at a time, which stays inside the last vertex.
        rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                   mesh.vertices.data(), 0, sizeof(Vertex), mesh.vertices.size());
        rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                   mesh.indices.data(), 0, 3 * sizeof(std::uint32_t),
                                   mesh.TriangleCount());
        rtcCommitGeometry(geometry);
        rtcAttachGeometryByID(handle, geometry, static_cast<unsigned>(m));
        rtcReleaseGeometry(geometry);
    }
    rtcCommitScene(handle);
    diagonal = bounds.Empty() ? 0 : glm::length(bounds.Size());
}

RayScene::~RayScene() { rtcReleaseScene(handle); }

std::optional<RayScene::Hit> RayScene::Intersect(Vec3 origin, Vec3 direction, float near,
                                                 float far) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit query{};
    query.ray = MakeRay(origin, direction, near, far);
    query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rtcIntersect1(handle, &context, &query);
    if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID) return std::nullopt;
    return Hit{query.ray.tfar, query.hit.geomID, query.hit.primID, query.hit.u, query.hit.v};
}

bool RayScene::Occluded(Vec3 origin, Vec3 direction, float near, float far) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay ray = MakeRay(origin, direction, near, far);
    rtcOccluded1(handle, &context, &ray);
    // A blocked ray comes back with its far end at minus infinity.
    return ray.tfar < 0;
}

}  // namespace Modeller
