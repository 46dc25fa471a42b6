#pragma once

#include "core/extensions/TextExtensions.h"
#include "data/config/BaseCfgs.h"
#include "data/config/ProtobufLoader.h"
#include "data/config/Rows.h"

namespace lk {

template <class TMessage>
using RowOf = std::remove_cvref_t<decltype(std::declval<TMessage>().datas(0))>;

// A table message of the schema with its rows found by ID. TTable is the deriving class.
template <class TTable, class TMessage>
class ConfigTable : public BaseCfgs<std::string, RowOf<TMessage>> {
public:
    using Message = TMessage;
    using Row = RowOf<TMessage>;
    using RowList = std::vector<Row*>;

    // Reads the table's file, or the one named. None, after an error line, when it is missing or damaged.
    static std::unique_ptr<TTable> LoadConfig(std::string_view args = {})
    {
        if (auto message = ProtobufLoader::Loader<TMessage>(args))
            return FromMessage(std::move(*message));
        return Failed(Descriptor().name());
    }

    // The same from the table's JSON form.
    static std::unique_ptr<TTable> Loader(std::string_view fileName)
    {
        TMessage message;
        if (ProtobufLoader::Detail::LoadJsonFile(fileName, message))
            return FromMessage(std::move(message));
        return Failed(fileName);
    }

    static std::unique_ptr<TTable> FromMessage(TMessage message)
    {
        auto table = std::make_unique<TTable>();
        table->m_Message = std::move(message);
        table->Init({});
        return table;
    }

    static const google::protobuf::Descriptor& Descriptor() { return *TMessage::descriptor(); }

    void Init(std::string_view) override { this->AfterLoaded(); }

    const TMessage& AsMessage() const { return m_Message; }
    // The rows in file order.
    const auto& Datas() const { return m_Message.datas(); }
    RowList datas() { return _DeserializedList(); }

protected:
    std::string_view TableName() const final { return Descriptor().name(); }
    std::string GetID(const Row& row) const final { return row.id(); }

    RowList _DeserializedList() final
    {
        return {m_Message.mutable_datas()->pointer_begin(), m_Message.mutable_datas()->pointer_end()};
    }

    // The rows whose column reads "<chapter>_...". One that starts with no number belongs to the prologue.
    std::vector<const Row*> RowsOfChapter(int chapter, const std::string& (Row::*column)() const) const
    {
        std::vector<const Row*> rows;
        for (const Row& row : Datas()) {
            if (EngineExtensions::ToInt(ExtendMethods::SubString((row.*column)(), '_')) == chapter)
                rows.push_back(&row);
        }
        return rows;
    }

private:
    static std::unique_ptr<TTable> Failed(std::string_view name)
    {
        LogError("==配置表[{}]解析失败", name);
        return nullptr;
    }

    TMessage m_Message;
};

} // namespace lk
