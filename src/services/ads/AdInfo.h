#pragma once

#include <string>

namespace lk::Zentor::Core {

// What one shown ad earned, in the form that revenue reports take.
struct AdInfo {
    std::string ad_platform;
    std::string ad_source;
    std::string ad_unit_name;
    std::string ad_format;
    std::string currency;
    double ecpm = 0;
    double revenue = 0;
};

} // namespace lk::Zentor::Core
