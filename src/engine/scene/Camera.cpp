/*
 * Converts points between the world and the screen around the camera's node, scaled by
 * ScreenUnitsPerWorldUnit, and keeps the last enabled main camera in one shared ref until that
 * camera is disabled.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Screen.h"

namespace lk {

namespace {

Ref<Camera> mainCamera;

} // namespace

void Camera::Describe(Class<Camera>& c)
{
    c.Field("main", &Camera::m_IsMain);
    c.Field("depth", &Camera::m_Depth);
    c.Field("halfHeight", &Camera::m_HalfHeight);
}

Ref<Camera> Camera::Main()
{
    return mainCamera;
}

void Camera::OnEnable()
{
    if (m_IsMain)
        mainCamera = this;
}

void Camera::OnDisable()
{
    // If another main camera was enabled in the meantime, the ref belongs to that one and stays.
    if (mainCamera == this)
        mainCamera = nullptr;
}

float Camera::ScreenUnitsPerWorldUnit() const
{
    // A screen 1080 high with a half height of 5 gives 108 screen units per world unit.
    return Screen::Size().y / 2 / m_HalfHeight;
}

Vec2 Camera::WorldToScreen(Vec3 world) const
{
    return Screen::Size() / 2.0f + Vec2(world - GetNode().WorldPosition()) * ScreenUnitsPerWorldUnit();
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const
{
    // Depth cannot be recovered from a screen point, so z comes back as 0.
    return {Vec2(GetNode().WorldPosition()) + (screen - Screen::Size() / 2.0f) / ScreenUnitsPerWorldUnit(), 0};
}

std::optional<Vec2> Camera::ScreenToLocal(Ref<Node> node, Vec2 screen) const
{
    return node->WorldToLocal(ScreenToWorld(screen));
}

} // namespace lk
