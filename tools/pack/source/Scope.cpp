/*
 * Evaluates a tree of values: fills in variables, applies `if`, splices lists and unrolls repeats.
 * Evaluate picks the routine for a scalar, list or map, and the latter two call it again for what
 * they contain. A repeat goes through Unroll, whose step scopes evaluate the body and look outward
 * for names they lack. Unset is the signal that something is to be left out, and the surrounding
 * list or map acts on it.
 */
#include "pack/source/Scope.h"

#include "pack/source/Expression.h"
#include "pack/source/Repeat.h"

namespace lk::pack {

namespace {

constexpr std::string_view kSplice = "...";

void Append(Value& list, Value entry)
{
    if (entry.IsSet())
        list.items.push_back(std::move(entry));
}

} // namespace

// An inner variable hides an outer one of the same name, even if the inner value is unset.
const Value* Scope::Find(std::string_view name) const
{
    const Value* value = m_Variables.Find(name);
    return value || !m_Outer ? value : m_Outer->Find(name);
}

Value Scope::Substitute(const Value& scalar) const
{
    std::string_view rest = scalar.text;
    if (rest.find('$') == rest.npos)
        return scalar;

    Value result = Value::Scalar("", scalar.where);
    for (size_t dollar = 0; (dollar = rest.find('$')) != rest.npos;) {
        const bool isFirst = dollar == 0 && result.text.empty();
        result.text += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        // "$$" stands for a plain dollar sign: "a$$b" gives "a$b".
        if (rest.starts_with('$')) {
            result.text += '$';
            rest.remove_prefix(1);
            continue;
        }
        Value piece = ReadExpression(rest, *this, scalar.where);
        // An expression that makes up the entire text keeps its kind, so "$list" can yield a list,
        // whereas "a $list" throws below. One unset piece makes the whole text unset.
        if (!piece.IsSet() || (isFirst && rest.empty()))
            return piece;
        if (!piece.IsScalar())
            throw ContentError(scalar.where, "a list or map cannot be part of '{}'", scalar.text);
        // "$target.Open" names a node of whoever supplied `target`.
        if (isFirst)
            result = std::move(piece);
        else
            result.text += piece.text;
    }
    result.text += rest;
    return result;
}

Value Scope::Evaluate(const Value& value) const
{
    Value result = value.IsList() ? EvaluateList(value) : value.IsMap() ? EvaluateMap(value) : Substitute(value);
    // The result may be a variable's value that still carries another key, so the key of the place
    // being filled is put back.
    result.key = value.key;
    result.keyWhere = value.keyWhere;
    return result;
}

bool Scope::Admits(const Value& map) const
{
    // A condition that comes out unset counts as false.
    const Value* condition = map.Find("if");
    return !condition || Evaluate(*condition).IsTrue();
}

Value Scope::EvaluateList(const Value& list) const
{
    Value result = Value::Empty(Value::Kind::List, list.where);
    for (const Value& entry : list.items) {
        // "...$names" puts the entries of `names` into this list. "...and more" has no `$` right
        // after the dots and stays text.
        const bool isSplice = entry.text.starts_with(kSplice) && entry.text.find('$') == kSplice.size();
        Value value = Evaluate(isSplice ? Value::Scalar(entry.text.substr(kSplice.size()), entry.where) : entry);
        if (isSplice || entry.Find("repeat"))
            std::ranges::copy(value.Entries(), std::back_inserter(result.items));
        else if (entry.IsSet())
            Append(result, std::move(value));
        else
            result.items.push_back(entry); // a written `~` keeps its place
    }
    return result;
}

Value Scope::EvaluateMap(const Value& map) const
{
    if (const Value* repeat = map.Find("repeat")) {
        Value body = map;
        // If `repeat` stayed in the body, evaluating it would unroll without end. The `if` does
        // stay, so it is tested per step: `if: $i` drops step 0.
        body.Remove("repeat");
        Value list = Value::Empty(Value::Kind::List, map.where);
        for (const RepeatStep& step : Unroll(*repeat, *this))
            Append(list, step.scope.Evaluate(body.Find("value") && !body.Find("if") ? *body.Find("value") : body));
        return list;
    }
    if (!Admits(map))
        return Value::Empty(Value::Kind::Unset, map.where);
    // With an `if`, `value` replaces the whole map. Without one, `value` is an ordinary key here.
    if (map.Find("if") && map.Find("value"))
        return Evaluate(*map.Find("value"));

    Value result = Value::Empty(Value::Kind::Map, map.where);
    for (const Value& member : map.items) {
        const Value key = SubstituteKey(member);
        if (member.key == "if" || !key.IsSet())
            continue;
        // A member that becomes unset is dropped, but one written without a value is kept. If two
        // keys come out the same, the later value replaces the earlier.
        if (Value value = Evaluate(member); value.IsSet() || !member.IsSet())
            result.Set(key.Text(), std::move(value));
    }
    return result;
}

} // namespace lk::pack
