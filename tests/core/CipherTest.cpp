/*
 * Checks the ciphers and digests against a published test case, the openssl tool and their own
 * inverse. The save cipher answers a bad text with nothing and a log line, while AES-GCM throws,
 * and callers depend on that difference.
 */
#include "core/CoreTest.h"
#include "core/Tools.h"
#include "core/crypto/AesGcm.h"
#include "core/crypto/Crypto.h"
#include "core/crypto/SecretHelper.h"

namespace lk {
namespace {

using namespace SecretHelper;
using Ciphers = CoreTest;

TEST_F(Ciphers, SaveKeysAreCutOrFilledAndBadTextsGiveNothing)
{
    constexpr auto kCbc = CipherMode::CBC;
    EXPECT_EQ(AESEncrypt("text", "0123456789abcdefMORE", kCbc), AESEncrypt("text", "0123456789abcdef", kCbc));
    // A short key is filled up with zero bytes. The length is given because a plain literal would
    // end at the first of them.
    EXPECT_EQ(AESEncrypt("text", "short", kCbc), AESEncrypt("text", std::string("short\0\0", 7), kCbc));
    // Padding alone fills one block of 16 bytes, which is 24 characters in Base64.
    EXPECT_EQ(AESEncrypt("").size(), 24u);
    // "AAAA" is valid Base64 but only three bytes, no whole block. The last text is sound but was
    // made with another key.
    for (const std::string& bad : {std::string("no Base64!!!?"), std::string("AA=A"), std::string("===="),
                                   std::string("AAAA"), AESEncrypt("text", "other", kCbc)})
        EXPECT_EQ(AESDecrypt(bad), "") << bad;
    EXPECT_EQ(Logged("==存档解密失败!:"), 5);
    EXPECT_ANY_THROW(AesEncrypt_ECB("text", "odd length"));
    EXPECT_ANY_THROW(Base64Encode(""));
}

TEST_F(Ciphers, SealedTextsFollowTheStandardAndRefuseTampering)
{
    // Test case 2 of the GCM proposal: key, nonce and plain text are all zeros.
    const std::string key(32, '0');
    // The layout is nonce, cipher text, tag: 12 + 16 + 16 bytes.
    std::string sealed =
        std::string(12, '\0') + Crypto::FromHex("0388dace60b6a392f328c2b971b2fe78ab6e47d42cec13bdf53a67b21257bddf");
    EXPECT_EQ(AesGcm::Decrypt(Crypto::ToBase64(sealed), key), std::string(16, '\0'));
    // Byte 20 lies in the cipher text, so the tag no longer fits.
    sealed[20] ^= 1;
    EXPECT_ANY_THROW(AesGcm::Decrypt(Crypto::ToBase64(sealed), key));
    // 20 bytes cannot even hold the nonce and the tag, which need 28.
    EXPECT_ANY_THROW(AesGcm::Decrypt(Crypto::ToBase64(sealed.substr(0, 20)), key));
    EXPECT_ANY_THROW(AesGcm::Encrypt("text", std::string(32, 'x')));

    EXPECT_EQ(AesGcm::Decrypt(AesGcm::Encrypt("张三", key), key), "张三");
    // A fresh nonce for each call makes equal texts differ.
    EXPECT_NE(AesGcm::Encrypt("张三", key), AesGcm::Encrypt("张三", key));
}

TEST_F(Ciphers, TheOtherCiphersAndDigestsAgreeWithOpenssl)
{
    const std::string des = Shell("echo text | openssl enc -des-cbc -provider legacy -provider default -a -A "
                                  "-K 3132333435363738 -iv 6162636465666768");
    EXPECT_EQ(DesEncode("text", "12345678", "abcdefgh"), des);
    EXPECT_EQ(DesDecode(des, "12345678", "abcdefgh"), "text");
    // The SHA digests are Base64 of the raw bytes, whereas md5 gives hex.
    EXPECT_EQ(SHA256Encrypt("abc"), Shell("printf abc | openssl sha256 -binary | base64 -w0"));
    EXPECT_EQ(SHA512Encrypt("abc"), Shell("printf abc | openssl sha512 -binary | base64 -w0"));
    EXPECT_EQ(Tools::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    TestAES();
    EXPECT_EQ(Logged("decrypted 30-31-32-33-34-35-36-37-38-39"), 1);
}

} // namespace
} // namespace lk
