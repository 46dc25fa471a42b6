/*
 * Compiles YAML table sources into byte resources. CompileTables reads the sources and then the
 * lent ones into one TableRows, checks them, encodes each table as protobuf and adds a file list
 * with MD5 digests and a JSON list of rooms by chapter. Mistakes gather in the rows and come back
 * in the result, beside resources that are built all the same.
 */
#include "pack/Tables.h"

#include "core/crypto/Crypto.h"
#include "pack/tables/TableChecks.h"
#include "pack/tables/TableRows.h"
#include "pack/tables/TableSource.h"

#include <nlohmann/json.hpp>

namespace lk {
namespace {

using nlohmann::ordered_json;

// Builds the table through reflection. Its first field must be the repeated one that holds the
// rows, with the same message type as theirs.
std::string Encode(const google::protobuf::Descriptor& type, const TableRows::Rows& rows)
{
    const std::unique_ptr<google::protobuf::Message> table(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(&type)->New());
    for (const auto& [id, row] : rows)
        table->GetReflection()->AddMessage(table.get(), type.field(0))->CopyFrom(row->Message());
    return table->SerializeAsString();
}

// The stamp of the file list: when a source last changed, in seconds since the epoch.
std::int64_t NewestChange(std::span<const std::filesystem::path> sources)
{
    // Stays 0 for an empty list; a file whose time cannot be read is passed over.
    std::int64_t newest = 0;
    for (const auto& source : sources) {
        std::error_code error;
        const auto changed = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(source, error));
        if (!error)
            newest = std::max<std::int64_t>(
                newest, std::chrono::floor<std::chrono::seconds>(changed).time_since_epoch().count());
    }
    return newest;
}

ordered_json ChapterTable(TableRows& rows, const BundleOfTemplate& bundleOf)
{
    // Groups the rooms by chapter in ascending order; a room with chapters 1 and 3 is listed under
    // both.
    std::map<int, ordered_json> panels;
    for (const auto& [name, room] : rows.rooms) {
        const auto bundle = bundleOf(name);
        // The room is still written, with an empty abName, so the error is what marks the result
        // as bad.
        if (!bundle)
            rows.Fail(room.place, fmt::format("room '{}' has no template", name));
        for (int chapter : room.chapters)
            panels[chapter].push_back(
                {{"prefabName", name}, {"abName", bundle.value_or("")}, {"needLoadAbNames", room.needs}});
    }

    // Without a set maxChapter, the highest chapter that has a room counts: 3 for rooms in 1 and
    // 3, and 0 for no rooms.
    ordered_json table{{"maxChapter", rows.maxChapter.value_or(panels.empty() ? 0 : panels.rbegin()->first)},
                       {"cfgs", ordered_json::array()}};
    for (const auto& [chapter, list] : panels)
        table["cfgs"].push_back({{"ID", chapter}, {"panels", list}});
    return table;
}

TableIds::Set Keys(const auto& map)
{
    TableIds::Set keys;
    for (const auto& [key, value] : map)
        keys.insert(key);
    return keys;
}

} // namespace

bool IsTableSource(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    // The dot counts: shop.tables.yaml matches, shoptables.yaml does not.
    return name == "tables.yaml" || name.ends_with(".tables.yaml");
}

CompiledTables CompileTables(std::span<const std::filesystem::path> sources, const BundleOfTemplate& bundleOf,
                             std::span<const std::filesystem::path> lent)
{
    TableRows rows;
    for (const auto& source : sources)
        ReadTableSource(source, rows);
    for (const auto& source : lent)
        ReadTableSource(source, rows, true);
    // A source that was not read to its end would only add errors about the rows that it still holds.
    if (rows.Errors().empty())
        CheckTables(rows);

    CompiledTables result;
    // The time is part of the content, so a newer source alters this resource even when the tables
    // come out equal.
    ordered_json fileList{{"_time", std::max(NewestChange(sources), NewestChange(lent))}};
    for (const auto* table : TableRows::Tables()) {
        std::string bytes = Encode(*table, rows.Of(table->name()));
        // Digested here because bytes is moved from below.
        fileList["bytedata"].push_back(
            {{"name", table->name() + ".bytes"}, {"md5", Crypto::ToHex(Crypto::Digest("MD5", bytes))}});
        result.resources["cfg_data/cfg_bytesdata/" + table->name()] = std::move(bytes);
    }
    result.resources["cfg_data/configfiles"] = fileList.dump();
    result.resources["ChapterAbCfgs"] = ChapterTable(rows, bundleOf).dump();
    result.ids = {
        .items = Keys(rows.Of("BagItemCfgs")),
        .paragraphs = Keys(rows.Of("GameChat")),
        .conversations = Keys(rows.Of("PhoneChatCfgs")),
        .texts = rows.TextIds(),
        .rooms = Keys(rows.rooms),
    };
    // Read last, since ChapterTable can still add errors.
    result.errors = rows.Errors();
    return result;
}

} // namespace lk
