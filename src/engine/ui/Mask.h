#pragma once

#include "engine/ui/CanvasPart.h"

namespace lk {

// Confines the node's descendants, and the taps on them, to its rectangle.
class RectMask : public CanvasPart {
public:
    virtual bool UsesPicture() const { return false; }
    virtual bool ShowsPicture() const { return true; }

private:
    void Enlist(CanvasParts& parts) override { parts.mask = IsEnabled() ? this : parts.mask; }
};

// Also confines them to where the node's own graphic is opaque.
class Mask : public RectMask {
public:
    static void Describe(Class<Mask>& c) { c.Field("show", &Mask::m_ShowsPicture); }

    bool UsesPicture() const override { return true; }
    bool ShowsPicture() const override { return m_ShowsPicture; }
    void SetShowsPicture(bool shows) { m_ShowsPicture = shows; }

private:
    bool m_ShowsPicture = true;
};

} // namespace lk
