#pragma once

#include <string>

namespace lk {

// A file carried as it is: JSON, plain text or a compiled table.
class TextAsset {
public:
    TextAsset(std::string name, std::string bytes)
        : m_Name(std::move(name))
        , m_Bytes(std::move(bytes))
    {
    }

    const std::string& Name() const { return m_Name; }
    const std::string& Bytes() const { return m_Bytes; }

private:
    std::string m_Name;
    std::string m_Bytes;
};

} // namespace lk
