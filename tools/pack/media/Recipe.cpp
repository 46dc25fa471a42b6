/*
 * Turns a tree of recipes into samples. Renderer works from the leaves up: it generates or
 * combines the parts, then repeats, applies effects, loops and delays, in that order. Each step
 * passes on a Track, whose length says where the next sound starts while its samples may run
 * longer. The final result is scaled down if the sums got too loud.
 */
#include "pack/media/Recipe.h"

namespace lk::pack {

namespace {

using Sox::Samples;

constexpr float kLoudest = 0.9f;
constexpr float kInaudible = 0.0005f;
constexpr double kReverbTail = 4;

// Negative times count as 0.
size_t ToSamples(double seconds)
{
    return std::lround(std::max(seconds, 0.0) * Sox::kSampleRate);
}

// What a recipe sounds like, and after how many samples the next one begins. It may ring on past that.
struct Track {
    Samples samples;
    size_t length = 0;

    // Mixes the other track in from the given sample on. With length 100 and 150 samples, added at
    // 50 to an empty track, it gives length 150 and 200 samples. Resizing to the length as well
    // turns a rest, which has no samples, into real silence.
    void Add(const Track& other, size_t start)
    {
        length = std::max(length, start + other.length);
        samples.resize(std::max({samples.size(), start + other.samples.size(), length}));
        float* out = samples.data() + start;
        for (const float sample : other.samples)
            *out++ += sample;
    }
};

// Only scales down: the peak starts at the limit, so quieter sounds stay as they are, while a peak
// of 1.8 halves every sample.
void AvoidClipping(Samples& samples)
{
    float peak = kLoudest;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    if (peak > kLoudest)
        for (float& sample : samples)
            sample *= kLoudest / peak;
}

class Renderer {
public:
    Track Render(const Recipe& recipe)
    {
        Track once = Source(recipe);
        if (recipe.length > 0)
            once.length = ToSamples(recipe.length);
        Track track;
        // Repeats are spaced by length, not by sample count, so the ringing end of one overlaps
        // the start of the next.
        for (int i = 0; i < recipe.times; ++i)
            track.Add(once, i * once.length);
        // For the Effects kind the text is the source itself and has already been run.
        if (recipe.kind != Recipe::Kind::Effects && !recipe.effects.empty())
            ApplyEffects(track, recipe);
        if (recipe.loop > 0)
            track = Looped(track, ToSamples(recipe.loop));

        Track delayed;
        delayed.Add(track, ToSamples(recipe.start));
        return delayed;
    }

private:
    Track Source(const Recipe& recipe)
    {
        if (recipe.kind == Recipe::Kind::Effects) {
            // Looking up a new text inserts an empty entry, which marks it as not generated yet. A
            // text used many times in one recipe runs SoX once.
            Samples& samples = m_Generated[recipe.effects];
            if (samples.empty())
                samples = Sox::Generate(recipe.effects, recipe.where);
            return {samples, samples.size()};
        }
        Track track;
        // In a sequence each part starts at the length reached so far; in a mix all start at 0.
        for (const Recipe& part : recipe.parts)
            track.Add(Render(part), recipe.kind == Recipe::Kind::Sequence ? track.length : 0);
        return track;
    }

    static void ApplyEffects(Track& track, const Recipe& recipe)
    {
        // SoX cuts reverberation off where its input ends.
        const size_t tail = recipe.effects.find("reverb") == std::string::npos ? 0 : ToSamples(kReverbTail);
        const size_t before = track.samples.size() + tail;
        AvoidClipping(track.samples);
        track.samples.resize(before);
        track.samples = Sox::Apply(track.samples, recipe.effects, recipe.where);
        // Effects can change the duration, so the length shrinks or grows in proportion: if 88200
        // samples come back as 44100, a length of 44100 becomes 22050.
        track.length = track.length * track.samples.size() / before;
        // Drops the silent end, such as unused room for reverb, but never cuts into the length.
        while (track.samples.size() > track.length && std::abs(track.samples.back()) < kInaudible)
            track.samples.pop_back();
    }

    // Folds what rings past the loop's end back onto its beginning, so that the sound repeats
    // without a gap: in a loop of 100 samples, sample 130 is added to sample 30. At least one
    // sample is kept, as the remainder by 0 is undefined.
    static Track Looped(const Track& track, size_t length)
    {
        Track looped{Samples(std::max<size_t>(length, 1)), length};
        for (size_t i = 0; i < track.samples.size(); ++i)
            looped.samples[i % looped.samples.size()] += track.samples[i];
        return looped;
    }

    std::map<std::string, Samples> m_Generated;
};

} // namespace

// Leaves out the source position, so equal recipes written in different places match. The brackets
// keep the nesting of parts distinct.
std::string Recipe::Fingerprint() const
{
    std::string text = fmt::format("({} {} {} {} {} {}", static_cast<int>(kind), effects, length, start, times, loop);
    for (const Recipe& part : parts)
        text += part.Fingerprint();
    return text + ')';
}

Samples Recipe::Render() const
{
    Samples samples = Renderer().Render(*this).samples;
    if (samples.empty())
        throw ContentError(where, "the recipe gives no sound");
    AvoidClipping(samples);
    return samples;
}

} // namespace lk::pack
