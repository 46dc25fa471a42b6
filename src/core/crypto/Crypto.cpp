/*
 * Turns OpenSSL's return codes into exceptions and its buffers into strings. The cipher functions
 * all end in a CipherRun, which is set up with one algorithm, key and IV, transforms one input and
 * is then dropped. Aes derives the algorithm name from the key length, EncryptText and DecryptText
 * put Base64 around Aes, and AesGcm adds the tag, whose handling comes after the transform when
 * encrypting and before it when decrypting.
 */
#include "core/crypto/Crypto.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace lk::Crypto {

namespace {

constexpr std::size_t kAesBlock = 16;

// The save writer may still be encrypting while the process exits.
[[maybe_unused]] const int keptAtExit = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);

void Check(bool succeeded, std::string_view what)
{
    if (succeeded)
        return;
    // Takes the oldest queued reason and drops the others, because the queue belongs to the thread
    // and a leftover would be reported with a later, unrelated failure. With an empty queue the
    // message is what alone.
    const char* reason = ERR_reason_error_string(ERR_get_error());
    ERR_clear_error();
    throw std::runtime_error(reason ? fmt::format("{}: {}", what, reason) : std::string(what));
}

const unsigned char* In(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// One run of a cipher over one input.
class CipherRun {
public:
    CipherRun(Direction direction, const std::string& algorithm, std::string_view key, std::string_view iv)
    {
        if (algorithm.starts_with("DES")) {
            // Loaded once, at the first DES run; a failed load is not tried again. The last
            // argument keeps OpenSSL's fallback, without which loading this provider would stop
            // the default one, and AES with it, from being loaded on demand.
            static OSSL_PROVIDER* const legacy = OSSL_PROVIDER_try_load(nullptr, "legacy", 1);
            Check(legacy, "OpenSSL's legacy ciphers are not installed");
        }
        const EVP_CIPHER* cipher = EVP_get_cipherbyname(algorithm.c_str());
        // An unknown algorithm name fails here too, since cipher is then null.
        Check(cipher && std::ssize(key) == EVP_CIPHER_get_key_length(cipher), "The key has no valid length");
        Check(std::ssize(iv) == EVP_CIPHER_get_iv_length(cipher), "The IV has no valid length");
        Check(EVP_CipherInit(m_Context.get(), cipher, In(key), In(iv), direction == Direction::Encrypt), algorithm);
    }

    std::string Transform(std::string_view input)
    {
        // The final step may add a block to what the update wrote: 16 bytes encrypted under
        // AES-CBC give a body of 16 and a tail of 16, all padding.
        std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
        int body = 0;
        int tail = 0;
        Check(EVP_CipherUpdate(m_Context.get(), Out(output), &body, In(input), static_cast<int>(input.size()))
                  && EVP_CipherFinal_ex(m_Context.get(), Out(output) + body, &tail),
              "The text is damaged or the key is wrong");
        output.resize(body + tail);
        return output;
    }

    void ExchangeTag(int operation, std::string& tag)
    {
        Check(EVP_CIPHER_CTX_ctrl(m_Context.get(), operation, static_cast<int>(tag.size()), tag.data()) > 0,
              "The tag cannot be used");
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_Context{EVP_CIPHER_CTX_new(),
                                                                              &EVP_CIPHER_CTX_free};
};

// A 16-byte key with CBC gives AES-128-CBC. A key of 17 bytes gives AES-136-CBC, which OpenSSL
// does not know, so the CipherRun constructor throws.
std::string AesName(std::string_view key, std::string_view mode)
{
    return fmt::format("AES-{}-{}", key.size() * 8, mode);
}

} // namespace

std::string Digest(const char* algorithm, std::string_view bytes)
{
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    std::size_t length = 0;
    Check(EVP_Q_digest(nullptr, algorithm, nullptr, bytes.data(), bytes.size(), Out(digest), &length), algorithm);
    digest.resize(length);
    return digest;
}

std::string RandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    Check(RAND_bytes(Out(bytes), static_cast<int>(count)) == 1, "There is no strong random source");
    return bytes;
}

std::string Cipher(Direction direction, const std::string& algorithm, std::string_view key, std::string_view iv,
                   std::string_view input)
{
    return CipherRun(direction, algorithm, key, iv).Transform(input);
}

std::string Aes(Direction direction, CipherMode mode, std::string_view key, std::string_view input)
{
    const bool chained = mode == CipherMode::CBC;
    // CipherRun wants the exact length of IV: one block for CBC, none for ECB.
    return Cipher(direction, AesName(key, chained ? "CBC" : "ECB"), key, std::string(chained ? kAesBlock : 0, '\0'),
                  input);
}

std::optional<std::string> EncryptText(std::string_view text, std::string_view key, CipherMode mode)
{
    if (text.empty())
        return std::nullopt;
    return ToBase64(Aes(Direction::Encrypt, mode, key, text));
}

std::optional<std::string> DecryptText(std::string_view text, std::string_view key, CipherMode mode)
{
    if (text.empty())
        return std::nullopt;
    return Aes(Direction::Decrypt, mode, key, FromBase64(text));
}

std::string AesGcm(Direction direction, std::string_view key, std::string_view nonce, std::size_t tagLength,
                   std::string_view input)
{
    CipherRun run(direction, AesName(key, "GCM"), key, nonce);
    if (direction == Direction::Encrypt) {
        const std::string sealed = run.Transform(input);
        std::string tag(tagLength, '\0');
        // The tag exists only once Transform has finished the encryption.
        run.ExchangeTag(EVP_CTRL_AEAD_GET_TAG, tag);
        return sealed + tag;
    }
    Check(input.size() >= tagLength, "The sealed text is too short");
    std::string tag(input.substr(input.size() - tagLength));
    // The expected tag must be in place before Transform, whose final step compares it; on a
    // mismatch that step fails and no text is returned.
    run.ExchangeTag(EVP_CTRL_AEAD_SET_TAG, tag);
    return run.Transform(input.substr(0, input.size() - tagLength));
}

std::string ToBase64(std::string_view bytes)
{
    // EVP_EncodeBlock also writes a closing zero byte, hence the extra one, but does not count it:
    // 4 bytes need 9 here and end as 8 characters.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text)
{
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes padding anywhere and counts it as data.
    const std::size_t padding = compact.size() - (compact.find_last_not_of('=') + 1);
    // TQ== passes with a padding of 2: three bytes are decoded and cut to one. TQ=A fails, as its
    // = is not at the end, and ==== fails with a padding of 4. An empty text gives empty bytes.
    std::string bytes(compact.size() / 4 * 3, '\0');
    Check(compact.size() % 4 == 0 && padding <= 2 && std::cmp_equal(std::ranges::count(compact, '='), padding)
              && EVP_DecodeBlock(Out(bytes), In(compact), static_cast<int>(compact.size())) == std::ssize(bytes),
          "The text is not Base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes)
{
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string FromHex(std::string_view text)
{
    Check(text.size() % 2 == 0, "The text is not hexadecimal");
    std::string bytes(text.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // Both characters must be digits: in 4x the parser stops after one, so ptr falls short of
        // pair + 2. Either letter case is taken.
        Check(std::from_chars(pair, pair + 2, Out(bytes)[i], 16).ptr == pair + 2, "The text is not hexadecimal");
    }
    return bytes;
}

} // namespace lk::Crypto
