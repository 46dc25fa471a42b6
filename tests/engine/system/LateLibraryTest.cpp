#include "engine/system/LateLibrary.h"

#include <curl/curl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

namespace lk {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(LateLibrary, OpensWhenFirstAskedAndNamesWhatIsMissing)
{
    // Each test has a process of its own, so nothing has asked for it yet.
    EXPECT_EQ(dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_THAT(LateLibrary::Web().Find<decltype(curl_version)>("curl_version")(), StartsWith("libcurl/"));
    EXPECT_THAT([] { LateLibrary::Web().Find<void()>("curl_nothing"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("curl_nothing")));

    LateLibrary missing("libmissing-for-a-test.so.1");
    missing.OpenAhead();
    EXPECT_THAT([&] { missing.Find<void()>("anything"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("libmissing-for-a-test.so.1 could not be opened")));
}

} // namespace
} // namespace lk
