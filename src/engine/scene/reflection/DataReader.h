#pragma once

#include "engine/scene/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace lk {

// What a text field of scene data names, so that the packer can check it against the tables.
enum class IdKind { Any, Room, Item, Paragraph, Text, Sound };

// One value of scene data. Whatever does not fit is reported through Fail, which knows the place.
class DataReader {
public:
    virtual ~DataReader() = default;

    virtual bool IsNull() const = 0;
    virtual bool IsList() const = 0;
    virtual bool IsMap() const = 0;
    virtual bool IsNumber() const = 0;

    virtual bool ReadBool() const = 0;
    virtual double ReadNumber() const = 0;
    // Any single value as it was written.
    virtual std::string ReadText() const = 0;
    // The same, but with a colour's name turned into "#rrggbbaa".
    virtual std::string ReadColorText() const = 0;

    virtual void ForEachItem(const std::function<void(const DataReader&)>& visit) const = 0;
    virtual void ForEachEntry(const std::function<void(std::string_view, const DataReader&)>& visit) const = 0;

    // The node that the value names. Its components exist, though their fields may not be read yet.
    virtual Ref<Node> ReadNode() const = 0;
    // The component of that node that the value picks with "@Class"; none if it leaves the choice open.
    virtual Ref<Component> ReadPickedComponent() const = 0;
    // The asset that the value names, of the given class.
    virtual std::shared_ptr<void> ReadAsset(std::type_index type) const = 0;
    // The calls that the value lists, for an event that offers the given argument.
    virtual std::vector<Binding> ReadBindings(ArgumentKind offered) const = 0;

    // Checks a single text that is not empty against the ids of its kind.
    virtual void CheckId(IdKind kind) const = 0;

    [[noreturn]] virtual void Fail(std::string_view problem) const = 0;
};

} // namespace lk
