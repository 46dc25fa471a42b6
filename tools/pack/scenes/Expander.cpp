/*
 * Turns a written scene into a tree of SceneNodes. Expand treats the scene as a template applied
 * to an empty root. ApplyTemplate binds the parameters, applies what the template extends and then
 * its own body through Apply, which in turn applies used templates, components, shorthands and
 * children. Whatever is applied later overrides what is there, so this order decides which value
 * wins. The finished tree is numbered at the end, when no more nodes can come or go.
 */
#include "pack/scenes/Expander.h"

#include "pack/scenes/Shorthands.h"
#include "pack/source/Repeat.h"

namespace lk::pack {

namespace {

// Counts ApplyTemplate calls that are inside one another, also through children, so the 65th level
// is taken for a cycle.
constexpr int kDeepestNesting = 64;

// Keys that shape the tree and say nothing of the node itself.
const std::set<std::string_view> kStructure{"use",    "extends",  "params", "templates", "bundle",
                                            "one_of", "children", "repeat", "if",        "before"};

// Marks nested items too, since a reference may sit inside a list or map. Resolve reads the flag
// to look first among nodes written in the reference's own file.
void MarkAsArgument(Value& value)
{
    value.isArgument = true;
    std::ranges::for_each(value.items, MarkAsArgument);
}

// Adds to a numeric property instead of replacing it: "at" of [10, 5] shifted by (120, 0) becomes
// [130, 5]. Amounts that are all zero leave the property as it was, even missing.
void Shift(SceneNode& node, const char* property, std::vector<double> amounts, Where where)
{
    if (std::ranges::all_of(amounts, [](double amount) { return amount == 0; }))
        return;
    if (const Value* before = node.properties.Find(property); before && before->IsSet())
        std::ranges::transform(amounts, before->ToNumbers({amounts.size()}), amounts.begin(), std::plus{});
    // The old numbers are already summed into `amounts`, so replacing the property here loses
    // nothing.
    Value& shifted = node.properties.Set(property, Value::Empty(Value::Kind::List, where));
    for (const double amount : amounts)
        shifted.items.push_back(Value::Number(amount, where));
}

class Expander {
public:
    explicit Expander(const SceneLibrary& library)
        : m_Library(library)
    {
    }

    // What a template takes its arguments from. A template that `extends` another passes its own user on.
    struct User {
        const Value& body;
        const Scope& scope;
        // Set for `extends`, where it leads to the user of the extending template; null for `use`
        // and for the scene itself, which ends the climb in Argument.
        const User* outer = nullptr;
    };

    // Applies a template, with those keys of its user that are its parameters. Returns which they were.
    std::set<std::string> ApplyTemplate(SceneNode& node, const Value& body, const Scope& outer, const User& user)
    {
        if (++m_Depth > kDeepestNesting)
            throw ContentError(user.body.where, "a template uses itself");
        // Parameters are set one by one in this scope, so a default can refer to "name" and to the
        // parameters declared before it.
        Scope scope(&outer);
        scope.Set("name", Value::Scalar(node.name, user.body.keyWhere));
        std::set<std::string> taken;
        if (const Value* params = body.Find("params")) {
            for (const Value& param : params->Members()) {
                scope.Set(param.key, ValueOfParameter(param, scope, user));
                taken.insert(param.key);
            }
        }
        RequireOneOf(body, scope, user);
        // Goes before the template's own body so that the body overrides what it extends. The
        // names that come back are keys already spent as arguments, and Apply must not take them
        // for properties.
        std::set<std::string> inherited = ApplyTemplates(node, "extends", {body, scope, &user});
        Apply(node, body, scope, inherited);
        // The user's keys may also feed parameters of the extended templates, so the caller has to
        // skip those as well.
        taken.merge(inherited);
        --m_Depth;
        return taken;
    }

private:
    // `one_of` lists parameters of which the user must give at least one, such as what a tap on a hotspot does.
    static void RequireOneOf(const Value& body, const Scope& scope, const User& user)
    {
        const Value* oneOf = body.Find("one_of");
        if (!oneOf)
            return;
        std::vector<std::string> names;
        for (const Value& name : oneOf->Entries()) {
            // Looks at the bound values, so a default that is set satisfies the rule as well as an
            // argument does.
            if (const Value* given = scope.Find(name.Text()); given && given->IsSet())
                return;
            names.push_back(name.Text());
        }
        throw ContentError(user.body.keyWhere, "give it one of {}", fmt::join(names, ", "));
    }

    // The outermost user's wins, unless a template on the way declares a parameter of that name for itself.
    static std::optional<Value> Argument(const std::string& name, const User& user)
    {
        // Say B extends A and gives size 10, while B's user gives size 20: A gets 20. If B
        // declares a parameter "size" of its own, the 20 goes to that one, and A gets what B's
        // body says.
        const Value* declared = user.body.Find("params");
        if (user.outer && !(declared && declared->Find(name)))
            if (std::optional<Value> argument = Argument(name, *user.outer))
                return argument;

        const Value* given = user.body.Find(name);
        if (!given)
            return std::nullopt;
        // Evaluated in the scope of the user who wrote it, not in that of the template that
        // receives it.
        Value argument = user.scope.Evaluate(*given);
        MarkAsArgument(argument);
        // A value that was written but came out unset, such as one passing on an unset parameter,
        // counts as not given, so the default applies. One written as unset is passed on as such.
        return argument.IsSet() || !given->IsSet() ? std::optional(argument) : std::nullopt;
    }

    // The argument comes first, then the default; the text "required" in place of a default makes
    // a missing argument an error.
    static Value ValueOfParameter(const Value& param, const Scope& scope, const User& user)
    {
        if (std::optional<Value> argument = Argument(param.key, user))
            return *argument;
        if (param.text == "required")
            throw ContentError(user.body.keyWhere, "the parameter '{}' is missing", param.key);
        return scope.Evaluate(param);
    }

    void Apply(SceneNode& node, const Value& body, const Scope& scope, std::set<std::string> parameters = {})
    {
        // Resolve uses these files to tell which nodes the writer of an argument could have meant.
        node.writtenIn.insert(body.where.file);
        // Used templates go first so that the members below override them; the keys they took as
        // parameters are left out of the loop.
        parameters.merge(ApplyTemplates(node, "use", {body, scope}));
        Value shorthands = Value::Empty(Value::Kind::Map, body.where);
        for (const Value& member : body.Members()) {
            if (kStructure.contains(member.key) || parameters.contains(member.key))
                continue;
            const Value key = scope.SubstituteKey(member);
            Value value = scope.Evaluate(member);
            // Drops a member whose key, or whose written value, came out unset. A member written
            // as unset stays, so it can clear what a template set.
            if (!key.IsSet() || (member.IsSet() && !value.IsSet()))
                continue;
            // A capital first letter marks a component; other keys are gathered and handed to
            // Shorthands together, after the components. The cast is needed because isupper is
            // undefined for negative char values.
            if (std::isupper(static_cast<unsigned char>(key.Text()[0])))
                ApplyComponent(node, key.text, std::move(value));
            else
                shorthands.Set(key.text, std::move(value));
        }
        Shorthands::Apply(node, shorthands);
        // Comes after the templates have made their children, which lets this body override or
        // remove them by name.
        if (const Value* children = body.Find("children"))
            for (const Value& child : children->Members())
                ApplyChild(node, child, scope);
    }

    std::set<std::string> ApplyTemplates(SceneNode& node, const char* key, const User& user)
    {
        std::set<std::string> parameters;
        const Value names = user.body.Find(key) ? user.scope.Evaluate(*user.body.Find(key)) : Value{};
        for (const Value& name : names.Entries()) {
            // A template of the same file also sees that file's parameters.
            const Value* local = m_Library.FindLocalTemplate(name);
            // A local template hides a shared one of the same name, and the shared lookup is then
            // not made at all.
            const SceneSource* shared = local ? nullptr : &m_Library.Find(name);
            parameters.merge(
                ApplyTemplate(node, local ? *local : *shared->root, local ? user.scope : *shared->scope, user));
        }
        return parameters;
    }

    // "Graphic: false" removes the component, "Graphic: true" just makes sure it exists, and
    // "Graphic.sprite" sets one field. Only the first dot splits here; Merge takes the rest of a
    // longer key apart.
    static void ApplyComponent(SceneNode& node, const std::string& key, Value value)
    {
        const size_t dot = key.find('.');
        if (dot == key.npos && value.text == "false")
            return node.RemoveComponent(key);
        SceneComponent& component = node.ComponentFor(key.substr(0, dot), value.keyWhere);
        if (dot != key.npos) {
            Value fields = Value::Empty(Value::Kind::Map, value.keyWhere);
            fields.Set(key.substr(dot + 1), std::move(value));
            Merge(component.fields, fields);
        } else if (value.text != "true" && !value.Members().empty()) {
            Merge(component.fields, value);
        }
    }

    void ApplyChild(SceneNode& parent, const Value& body, const Scope& scope)
    {
        const Value* repeat = body.Find("repeat");
        if (!repeat) {
            // A key that comes out unset leaves the child out.
            if (const Value path = scope.SubstituteKey(body); path.IsSet())
                ApplyAt(parent, path.Text(), body, scope);
            return;
        }
        for (const RepeatStep& step : Unroll(*repeat, scope)) {
            // The offset is added after the body is applied, so it starts from the position the
            // body or its templates gave. The isRepeated flag lets patterns in references prefer
            // these nodes.
            for (SceneNode* node : ApplyAt(parent, step.NameFor(body), body, step.scope)) {
                node->isRepeated = true;
                Shift(*node, "at", {step.offset.x, step.offset.y}, repeat->where);
                Shift(*node, "rotate", {step.rotation}, repeat->where);
            }
        }
    }

    // Makes, overrides or removes the nodes at a path. Returns those that are there afterwards.
    std::vector<SceneNode*> ApplyAt(SceneNode& parent, const std::string& path, const Value& body, const Scope& scope)
    {
        const size_t slash = path.find('/');
        const std::string name = path.substr(0, slash);
        const auto matches = [&](const auto& child) { return MatchesPattern(name, child->name); };
        // The condition is tested at the last step of the path. A body that is not admitted also
        // removes matching children made earlier, for example by a template.
        if (slash == path.npos && !scope.Admits(body)) {
            std::erase_if(parent.children, matches);
            return {};
        }

        // Collected before anything is applied, because MoveBefore reorders the children. The
        // pointers stay good, as the children are held by unique_ptr.
        std::vector<SceneNode*> found;
        for (const auto& child : parent.children)
            if (matches(child))
                found.push_back(child.get());
        // Just a plain name at the end of a path can make a node. "Panel/Lid" makes a missing Lid
        // but needs an existing Panel, and "Wheel*" needs a match.
        if (found.empty() && (slash != path.npos || name.find('*') != name.npos))
            throw ContentError(body.keyWhere, "'{}' has no child '{}'", parent.name, name);
        if (found.empty())
            found.push_back(
                parent.children.emplace_back(std::make_unique<SceneNode>(SceneNode{.name = name, .parent = &parent}))
                    .get());

        std::vector<SceneNode*> applied;
        for (SceneNode* node : found) {
            if (slash != path.npos) {
                std::ranges::copy(ApplyAt(*node, path.substr(slash + 1), body, scope), std::back_inserter(applied));
                continue;
            }
            Apply(*node, body, scope);
            if (const Value* before = body.Find("before"))
                MoveBefore(*node, scope.Evaluate(*before));
            applied.push_back(node);
        }
        return applied;
    }

    static void MoveBefore(SceneNode& node, const Value& sibling)
    {
        auto& siblings = node.parent->children;
        const auto placeOf = [&](const SceneNode* one) {
            return std::ranges::find(siblings, one, [](const auto& child) { return child.get(); });
        };
        const SceneNode* next = node.parent->FindChild(sibling.Text());
        if (!next || next == &node)
            throw ContentError(sibling.where, "'{}' has no sibling '{}'", node.name, sibling.text);
        // The pointer is moved out first so that erasing the slot does not destroy the node. The
        // sibling's place is looked up after the erase, which shifts it: moving A before C in [A,
        // B, C] leaves [B, C], and inserting at 1 gives [B, A, C].
        const auto place = placeOf(&node);
        std::unique_ptr<SceneNode> moved = std::move(*place);
        siblings.erase(place);
        siblings.insert(placeOf(next), std::move(moved));
    }

    const SceneLibrary& m_Library;
    int m_Depth = 0;
};

} // namespace

std::unique_ptr<SceneNode> Expand(const SceneSource& scene, const SceneLibrary& library)
{
    auto root = std::make_unique<SceneNode>(SceneNode{.name = scene.name});
    // The scene has an empty user, so its parameters take their defaults and a required one is an
    // error.
    Expander(library).ApplyTemplate(*root, *scene.root, *scene.scope,
                                    {Value::Empty(Value::Kind::Map, scene.where), *scene.scope});
    // Subtree lists parents before children, so a parent's index is lower than its child's.
    // CompileScene uses the index as a position in its own lists.
    size_t index = 0;
    for (SceneNode* node : root->Subtree()) {
        node->index = index++;
        Shorthands::Finish(*node);
    }
    return root;
}

} // namespace lk::pack
