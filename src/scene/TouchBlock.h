#pragma once

#include <utility>

namespace lk {

// Holds the player's touches back, on the game view or on the interface, until it is released or destroyed. A routine
// that keeps one in its frame gives the touches back however it ends: at its end, stopped, or with its owner gone.
// While blocks overlap, the last one released gives the touches back.
class [[nodiscard]] TouchBlock {
public:
    enum class Layer { Game, Interface };

    explicit TouchBlock(Layer layer);
    TouchBlock(TouchBlock&& other) noexcept
        : m_Layer(other.m_Layer)
        , m_Era(other.m_Era)
        , m_IsHeld(std::exchange(other.m_IsHeld, false))
    {
    }
    TouchBlock& operator=(TouchBlock&&) = delete;
    ~TouchBlock() { Release(); }

    void Release();
    // Gives every touch back and forgets the blocks held so far, whose later release then changes nothing.
    static void ReleaseAll();

private:
    Layer m_Layer;
    // Holds from before the last ReleaseAll count no more.
    int m_Era;
    bool m_IsHeld = true;
};

// Hides the HUD until it is released or destroyed, in the same way.
class [[nodiscard]] HiddenUI {
public:
    HiddenUI();
    HiddenUI(HiddenUI&& other) noexcept
        : m_Era(other.m_Era)
        , m_IsHeld(std::exchange(other.m_IsHeld, false))
    {
    }
    HiddenUI& operator=(HiddenUI&&) = delete;
    ~HiddenUI() { Release(); }

    void Release();
    // Leaves the HUD hidden for whoever comes next, such as the room that is opened.
    void HandOver();
    // Forgets every hold, as a chapter starts; the HUD is the caller's to show.
    static void ForgetAll();

private:
    int m_Era;
    bool m_IsHeld = true;
};

} // namespace lk
