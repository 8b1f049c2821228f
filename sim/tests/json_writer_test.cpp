/*
 * Checks the JSON writer by parsing its output back and by comparing a nested document with its
 * exact text.
 */
#include "model/json_writer.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace qvsim {
namespace {

// Whatever the text, the writer's output parses back to the same text.
TEST(JsonWriterTest, StringsSurviveTheRoundTrip) {
    // The explicit length 8 keeps the zero byte and "byte"; without it the string would end at
    // "nul".
    const std::string cases[] = {
        "", "plain", "quote \" and backslash \\", "line\nbreak\ttab\rreturn", std::string("nul\0byte", 8),
        "\x01\x1f control", "ünïcödé ✓", "/data/dir\\with/\"odd\" names",
    };
    for (const auto& text : cases) {
        JsonWriter w;
        w.beginObject().member("k", text).endObject();
        auto out = w.take();
        EXPECT_EQ(nlohmann::json::parse(out)["k"], text) << out;
    }
}

TEST(JsonWriterTest, NestedContainersGetTheirCommas) {
    JsonWriter w;
    w.beginObject().member("a", 1).key("list").beginArray();
    // The empty object right after a filled one must still get its comma: {"x":"y"},{}.
    w.beginObject().member("x", "y").endObject().beginObject().endObject();
    w.endArray().key("tags").strings({"t1", "t2"}).key("none").strings({}).member("n", -3).endObject();
    EXPECT_EQ(w.take(), R"({"a":1,"list":[{"x":"y"},{}],"tags":["t1","t2"],"none":[],"n":-3})");
}

}  // namespace
}  // namespace qvsim
