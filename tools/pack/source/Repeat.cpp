/*
 * Turns the value of a `repeat` key into steps, each with its own variables, offset and rotation.
 * Unroll evaluates the value in the outer scope, brings it into map form, settles the count and
 * then fills one scope per step. The step scopes point back to the outer scope, which must outlive
 * them. Rows and grids are centred on zero, and rings lie on a circle around it.
 */
#include "pack/source/Repeat.h"

namespace lk::pack {

namespace {

constexpr int kMostSteps = 5000;

// `repeat: 3` becomes `count: 3`, while a list or other text becomes `each`. An unset value
// becomes an `each` without entries, which gives no steps.
Value InLongForm(Value repeat)
{
    if (repeat.IsMap())
        return repeat;
    Value map = Value::Empty(Value::Kind::Map, repeat.where);
    const bool isCount = ParseNumber(repeat.text).has_value();
    map.Set(isCount ? "count" : "each", std::move(repeat));
    return map;
}

glm::dvec2 Pair(const Value* value)
{
    const std::vector<double> numbers = value ? value->ToNumbers({2}) : std::vector<double>(2);
    return {numbers[0], numbers[1]};
}

double NumberOrZero(const Value* value)
{
    return value ? value->ToNumber() : 0;
}

} // namespace

std::string RepeatStep::NameFor(const Value& member) const
{
    const bool hasVariable = member.key.find('$') != std::string::npos;
    return hasVariable ? scope.SubstituteKey(member).Text() : member.key + std::to_string(index);
}

std::vector<RepeatStep> Unroll(const Value& repeat, const Scope& outer)
{
    const Value form = InLongForm(outer.Evaluate(repeat));
    form.AllowOnly({"count", "each", "grid", "ring", "step", "radius", "start", "turn", "as"});
    const Value* each = form.Find("each");
    const Value* ring = form.Find("ring");
    // `count` goes before `ring`, so `count: 3` with `ring: 8` fills three places, 45 degrees
    // apart.
    const Value* counted = form.Find("count") ? form.Find("count") : ring;
    const glm::ivec2 grid = Pair(form.Find("grid"));
    const int count = each ? std::ssize(each->Entries()) : counted ? counted->ToInt() : grid.x * grid.y;
    // A ring of zero is refused even if `count` sets the number of steps, because the angle below
    // is divided by it.
    if (count < 0 || count > kMostSteps || (ring && ring->ToInt() <= 0))
        throw ContentError(repeat.where, "cannot repeat {} times", count);

    const bool isGrid = grid.x > 0;
    const glm::dvec2 stride = Pair(form.Find("step"));
    std::vector<RepeatStep> steps;
    for (int i = 0; i < count; ++i) {
        RepeatStep& step = steps.emplace_back(RepeatStep{i, Scope(&outer)});
        const auto set = [&](const char* name, double n) { step.scope.Set(name, Value::Number(n, repeat.where)); };
        set("i", i);
        set("n", i + 1);
        set("count", count);
        if (each)
            step.scope.Set("it", each->Entries()[i]);
        if (const Value* alias = form.Find("as"))
            step.scope.Set(alias->Text(), *step.scope.Find(each ? "it" : "i"));

        if (isGrid) {
            const glm::dvec2 cell(i % grid.x, i / grid.x);
            set("col", cell.x);
            set("row", cell.y);
            // In a 3 by 2 grid, step 4 is cell (1, 1). Less the centre (1, 0.5) and times a stride
            // of (10, 20), that gives (0, 10).
            step.offset = (cell - glm::dvec2(grid - 1) / 2.0) * stride;
        } else if (ring) {
            const double angle = NumberOrZero(form.Find("start")) + 360.0 * i / ring->ToInt();
            set("angle", angle);
            // Angle 0 lies along +y and grows towards +x: in a ring of four, step 1 is at 90
            // degrees, or (radius, 0).
            step.offset = NumberOrZero(form.Find("radius"))
                          * glm::dvec2(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)));
            step.rotation = form.Find("turn") && form.Find("turn")->ToBool() ? -angle : 0;
        } else {
            // Four steps with a stride of 10 land at -15, -5, 5 and 15.
            step.offset = (i - (count - 1) / 2.0) * stride;
        }
    }
    return steps;
}

} // namespace lk::pack
