// A small append-only JSON writer for large answers, where building a document tree first
// costs more than the answer itself (a status of thousands of resources).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvsim {

class JsonWriter {
public:
    explicit JsonWriter(std::size_t reserve = 0) { out_.reserve(reserve); }

    JsonWriter& beginObject() { value(); out_ += '{'; first_.push_back(true); return *this; }
    JsonWriter& endObject() { out_ += '}'; first_.pop_back(); return *this; }
    JsonWriter& beginArray() { value(); out_ += '['; first_.push_back(true); return *this; }
    JsonWriter& endArray() { out_ += ']'; first_.pop_back(); return *this; }

    // The member name of the value that follows.
    JsonWriter& key(std::string_view name);
    JsonWriter& string(std::string_view text) { value(); quoted(text); return *this; }
    JsonWriter& number(long long n) { value(); out_ += std::to_string(n); return *this; }
    JsonWriter& strings(const std::vector<std::string>& list);

    // Shorthands for a member with a value.
    JsonWriter& member(std::string_view name, std::string_view text) { return key(name).string(text); }
    JsonWriter& member(std::string_view name, const char* text) { return key(name).string(text); }
    JsonWriter& member(std::string_view name, long long n) { return key(name).number(n); }
    JsonWriter& member(std::string_view name, int n) { return key(name).number(n); }

    std::string take() { return std::move(out_); }

private:
    void value();  // a comma before every element but the first of its container
    void quoted(std::string_view text);

    std::string out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

}  // namespace qvsim
