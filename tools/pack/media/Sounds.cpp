/*
 * Reads the entries of the sounds files and turns them into recipes on request. Every entry can be
 * used by name inside other recipes, but only those that are not parts can be found as playable
 * sounds. Parse follows names and nested maps recursively, and hands tunes to ParseNotes, which
 * calls it back for each note. Both lookups refer to sounds in a deque, whose addresses hold as it
 * grows.
 */
#include "pack/media/Sounds.h"

#include "core/extensions/TextExtensions.h"
#include "pack/source/Scope.h"

namespace lk::pack {

namespace {

constexpr int kDeepestNesting = 32;
constexpr double kDefaultBeat = 0.5;

double NumberOr(const Value& map, std::string_view key, double fallback)
{
    return map.Find(key) ? map.Find(key)->ToNumber() : fallback;
}

// A space tells a SoX effect text, such as "synth 1 sine", from the name of another entry.
bool IsName(const Value& source)
{
    return source.IsScalar() && source.text.find(' ') == std::string::npos;
}

} // namespace

Sounds::Sounds(const Catalog& catalog, Errors& errors)
{
    for (const SourceFile* file : catalog.Files(SourceFile::Kind::Sounds)) {
        errors.Catch([&] {
            const Value entries = Value::Load(file->path);
            for (const Value& entry : entries.Members())
                errors.Catch([&] { Add(*file, entry); });
        });
    }
}

void Sounds::Add(const SourceFile& file, const Value& entry)
{
    const Sound& sound = m_Sounds.emplace_back(Sound{{entry.key, &file, entry.keyWhere}, entry});
    m_Recipes.Add(sound);
    if (!sound.IsPart()) {
        // Inserting never replaces: if two sounds lead to the same lower-case key, the first one
        // added keeps it.
        m_Playable.emplace(ToLower(sound.name), &sound);
        if (sound.name.starts_with("s_"))
            m_Playable.emplace(ToLower(sound.name.substr(2)), &sound);
    }
}

const Sound& Sounds::Find(const Value& name) const
{
    const auto found = m_Playable.find(ToLower(name.Text()));
    if (found == m_Playable.end())
        throw ContentError(name.where, "unknown sound '{}'", name.text);
    return *found->second;
}

// The order of the cases matters: a number is also a word without spaces, so it must be taken as a
// rest before names are tried.
Recipe Sounds::Parse(const Value& source, int depth) const
{
    // A recipe that leads back to itself would recurse without end; this limit stops it, and also
    // any honest nesting deeper than 32.
    if (depth > kDeepestNesting)
        throw ContentError(source.where, "the recipe uses itself");
    if (const auto seconds = ParseNumber(source.text))
        return {.kind = Recipe::Kind::Rest, .where = source.where, .length = *seconds};
    if (IsName(source))
        return Parse(static_cast<const Sound&>(m_Recipes.Find(source)).source, depth + 1);
    if (source.IsScalar())
        return {.kind = Recipe::Kind::Effects, .where = source.where, .effects = source.text};

    source.AllowOnly({"use", "mix", "sequence", "notes", "beat", "voice", "repeat", "then", "loop", "at"});
    // The presence of "sequence" decides for all the parts: those from "use" and "mix" then play
    // one after another too, ahead of those from "sequence", with the notes last.
    Recipe recipe{.kind = source.Find("sequence") ? Recipe::Kind::Sequence : Recipe::Kind::Mix, .where = source.where};
    for (const char* key : {"use", "mix", "sequence"})
        if (const Value* parts = source.Find(key))
            for (const Value& part : parts->Entries())
                recipe.parts.push_back(Parse(part, depth + 1));
    if (source.Find("notes"))
        recipe.parts.push_back(ParseNotes(source, depth));
    if (const Value* effects = source.Find("then"))
        recipe.effects = effects->Text();
    recipe.times = source.Find("repeat") ? source.Find("repeat")->ToInt() : 1;
    recipe.start = NumberOr(source, "at", 0);
    recipe.loop = NumberOr(source, "loop", 0);
    return recipe;
}

// Words follow one another, "+" joins notes into a chord and ":" gives the beats, 1 if absent. At
// the default beat "c4+e4:2 -" is a chord of 1 second and then a rest of 0.5.
Recipe Sounds::ParseNotes(const Value& source, int depth) const
{
    const Value& notes = *source.Find("notes");
    const Value* voice = source.Find("voice");
    if (!voice)
        throw ContentError(notes.where, "notes need a voice");
    // A named voice is replaced by its source here, because the note values must be filled in
    // before that source is parsed.
    if (IsName(*voice))
        voice = &static_cast<const Sound&>(m_Recipes.Find(*voice)).source;

    Recipe tune{.kind = Recipe::Kind::Sequence, .where = notes.where};
    for (const std::string& word : Split(notes.Text(), " \n|")) {
        const size_t colon = word.find(':');
        const double beats = colon == word.npos ? 1 : Value::Scalar(word.substr(colon + 1), notes.where).ToNumber();
        // The length sets when the next chord begins; the notes themselves may ring on past it.
        Recipe chord{.where = notes.where, .length = beats * NumberOr(source, "beat", kDefaultBeat)};
        for (const std::string& note : Split(word.substr(0, colon), "+")) {
            // A rest adds no part, but its chord keeps the length and so still takes up time.
            if (note == "-")
                continue;
            // Each note gets a scope of its own, from which the voice can take the note and the
            // chord's length in seconds.
            Scope scope;
            scope.Set("note", Value::Scalar(note, notes.where));
            scope.Set("length", Value::Number(chord.length, notes.where));
            chord.parts.push_back(Parse(scope.Evaluate(*voice), depth + 1));
        }
        tune.parts.push_back(std::move(chord));
    }
    return tune;
}

} // namespace lk::pack
