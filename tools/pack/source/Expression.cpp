/*
 * Evaluates an expression while parsing it, by recursive descent, with no tree in between.
 * ReadExpression starts a Parser on the caller's own `text`, and Take and TakeWhile cut off what
 * they consume, so the rest is left for the caller. Binary goes from the loosest operators to the
 * tightest and ends at Operand, which reads literals, calls, parameters and bracketed parts. Apply
 * computes each result at once.
 */
#include "pack/source/Expression.h"

namespace lk::pack {

namespace {

// From the loosest to the tightest. Within a level, longer spellings come first.
const std::vector<std::vector<std::string_view>> kOperators{
    {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

class Parser {
public:
    Parser(std::string_view& text, const Scope& scope, Where where)
        : m_Text(text)
        , m_Scope(scope)
        , m_Where(where)
    {
    }

    // Anything beyond a bare name needs brackets: "(a + 1)px" leaves "px", while "a + 1" yields
    // `a` and leaves " + 1".
    Value Start() { return m_Text.starts_with('(') ? Operand() : Variable(Word()); }

private:
    // Skips spaces even when the token does not follow, so a TakeWhile after a failed Take starts
    // at the next visible character.
    bool Take(std::string_view token)
    {
        m_Text.remove_prefix(std::min(m_Text.find_first_not_of(' '), m_Text.size()));
        if (!m_Text.starts_with(token))
            return false;
        m_Text.remove_prefix(token.size());
        return true;
    }

    std::string_view TakeWhile(auto belongs)
    {
        const std::string_view taken(m_Text.begin(), std::ranges::find_if_not(m_Text, belongs));
        m_Text.remove_prefix(taken.size());
        return taken;
    }

    std::string_view Word()
    {
        const auto word = TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (word.empty())
            throw ContentError(m_Where, "expected a name or a number at '{}'", m_Text);
        return word;
    }

    Value Variable(std::string_view name) const
    {
        if (const Value* value = m_Scope.Find(name))
            return *value;
        throw ContentError(m_Where, "unknown parameter '{}'", name);
    }

    // Each round takes one operator of this level and a right side made of tighter ones, so 2 + 3
    // * 4 gives 14, and 10 - 4 - 3 groups from the left to 3. Both sides are evaluated in any
    // case: an unknown parameter after "||" throws even if the left side is true.
    Value Binary(size_t level)
    {
        if (level == kOperators.size())
            return Operand();
        Value left = Binary(level + 1);
        for (;;) {
            const auto found = std::ranges::find_if(kOperators[level], [&](auto token) { return Take(token); });
            if (found == kOperators[level].end())
                return left;
            left = Apply(*found, left, Binary(level + 1));
        }
    }

    Value Bracketed()
    {
        Value value = Binary(0);
        if (!Take(")"))
            throw ContentError(m_Where, "expected ')' at '{}'", m_Text);
        return value;
    }

    Value Operand()
    {
        if (Take("("))
            return Bracketed();
        if (Take("-"))
            return Apply("-", Number(0), Operand());
        if (Take("!"))
            return Truth(!Operand().IsTrue());
        if (Take("'")) {
            const auto text = TakeWhile([](char c) { return c != '\''; });
            Take("'");
            return Value::Scalar(std::string(text), m_Where);
        }
        const auto digits = TakeWhile([](unsigned char c) { return std::isdigit(c) || c == '.'; });
        if (!digits.empty())
            return Value::Scalar(std::string(digits), m_Where);

        Take("$");
        const std::string_view name = Word();
        if (Take("("))
            return Call(name, Bracketed());
        Value value = Variable(name);
        while (Take("."))
            value = Member(value);
        return value;
    }

    Value Member(const Value& value)
    {
        const Value index = Take("(") ? Bracketed() : Value::Scalar(std::string(Word()), m_Where);
        // A key spelled like the index wins. Failing that, a parameter of that name supplies the
        // key or position: with i = 2, `row.i` is the third entry of a list.
        if (const Value* member = value.Find(index.text))
            return *member;
        const Value* variable = m_Scope.Find(index.text);
        if (value.IsMap() || !value.IsSet()) {
            const Value* member = variable && variable->IsScalar() ? value.Find(variable->text) : nullptr;
            // A member that a map lacks is unset rather than an error, and so is a member of
            // something unset. A chain such as a.b.c can thus run through a gap.
            return member ? *member : Value::Empty(Value::Kind::Unset, m_Where);
        }
        // A negative index becomes a huge size_t and fails the check below; the cast to int shows
        // it as -1 again.
        const size_t at = (variable ? *variable : index).ToInt();
        if (at >= Length(value))
            throw ContentError(m_Where, "there is no entry {} among {}", static_cast<int>(at), Length(value));
        return value.IsList() ? value.items[at] : Value::Scalar(value.text.substr(at, 1), m_Where);
    }

    Value Call(std::string_view function, const Value& argument) const
    {
        // Comes before ToNumber, because a list or a word has a length without being a number.
        if (function == "len")
            return Number(Length(argument));
        const double x = argument.ToNumber();
        if (function == "sin")
            return Number(std::sin(glm::radians(x)));
        if (function == "cos")
            return Number(std::cos(glm::radians(x)));
        if (function == "floor")
            return Number(std::floor(x));
        if (function == "abs")
            return Number(std::abs(x));
        throw ContentError(m_Where, "unknown function '{}'", function);
    }

    Value Apply(std::string_view sign, const Value& left, const Value& right) const
    {
        // Both operators return one of the operands, not true or false, so (title || 'None')
        // supplies a default.
        if (sign == "||")
            return left.IsTrue() ? left : right;
        if (sign == "&&")
            return left.IsTrue() ? right : left;
        // Stands before the test for unset operands, so it yields true or false for them too. It
        // compares texts, not numbers: 1.0 == 1 is false.
        if (sign == "==" || sign == "!=")
            return Truth((left.text == right.text) == (sign == "=="));
        if (!left.IsSet() || !right.IsSet())
            return Value::Empty(Value::Kind::Unset, m_Where);

        const double a = ToNumber(left);
        const double b = ToNumber(right);
        switch (sign.front()) {
        case '<':
            return Truth(sign == "<" ? a < b : a <= b);
        case '>':
            return Truth(sign == ">" ? a > b : a >= b);
        case '+':
            return Number(a + b);
        case '-':
            return Number(a - b);
        case '*':
            return Number(a * b);
        default:
            if (b == 0)
                throw ContentError(m_Where, "division by zero");
            // The remainder takes the sign of the divisor: -1 % 4 is -1 - 4 * floor(-0.25) = 3, so
            // negative numbers wrap around.
            return Number(sign == "/" ? a / b : a - b * std::floor(a / b));
        }
    }

    // Lets truths be added up: (a > 1) + (b > 1) counts how many hold.
    static double ToNumber(const Value& value)
    {
        return value.text == "true" ? 1 : value.text == "false" ? 0 : value.ToNumber();
    }

    static size_t Length(const Value& value) { return value.IsScalar() ? value.text.size() : value.items.size(); }
    Value Number(double number) const { return Value::Number(number, m_Where); }
    Value Truth(bool truth) const { return Value::Scalar(truth ? "true" : "false", m_Where); }

    std::string_view& m_Text;
    const Scope& m_Scope;
    Where m_Where;
};

} // namespace

Value ReadExpression(std::string_view& text, const Scope& scope, Where where)
{
    return Parser(text, scope, where).Start();
}

} // namespace lk::pack
