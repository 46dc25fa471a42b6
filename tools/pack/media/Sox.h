#pragma once

#include "pack/source/ContentError.h"

#include <vector>

// Runs the SoX program, without a shell, on mono samples. Its noise is the same on every run.
namespace lk::pack::Sox {

using Samples = std::vector<float>;
inline constexpr int kSampleRate = 44100;

Samples Generate(std::string_view effects, Where where);
Samples Apply(const Samples& input, std::string_view effects, Where where);
std::string EncodeOgg(const Samples& input, Where where);

} // namespace lk::pack::Sox
