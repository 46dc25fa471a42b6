#pragma once

#include "pack/source/Value.h"

namespace lk::pack {

// The variables that `$name` and `$(arithmetic)` can use at one place: parameters and the counters of repeats.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr)
        : m_Outer(outer)
    {
    }

    void Set(std::string name, Value value) { m_Variables.Set(std::move(name), std::move(value)); }
    const Value* Find(std::string_view name) const;

    // Fills in the variables of one plain value. The result is unset if one of them is.
    Value Substitute(const Value& scalar) const;
    Value SubstituteKey(const Value& member) const { return Substitute(Value::Scalar(member.key, member.keyWhere)); }

    // Fills in variables throughout, unrolls repeats, and leaves out what is unset or has a false `if`.
    Value Evaluate(const Value& value) const;

    // False if `map` has an `if` that does not hold.
    bool Admits(const Value& map) const;

private:
    Value EvaluateList(const Value& list) const;
    Value EvaluateMap(const Value& map) const;

    const Scope* m_Outer;
    Value m_Variables = Value::Empty(Value::Kind::Map, {});
};

} // namespace lk::pack
