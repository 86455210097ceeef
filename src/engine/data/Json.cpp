#include "engine/data/Json.h"

namespace engine {

namespace {

// Real data nests a dozen deep. Copying, comparing and writing a value recurse once per level, so
// data nested thousands deep is refused here rather than left to overflow the stack later on.
constexpr int MAX_DEPTH = 1000;

// Where valid JSON text first opens a list or object more than MAX_DEPTH deep.
std::optional<std::size_t> TooDeep(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // an escaped character, perhaps a quote
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH)
                return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// "line L, column C" of the `nth` character of the text, counting from 1.
std::string Position(const std::string& text, std::size_t nth) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < nth && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Learns only where parsing stopped and why. The library throws a number out of range (1e400)
// as a different exception from a syntax error, one without a byte offset; its SAX interface
// reports both alike, with the offset.
class FirstFault : public nlohmann::json_sax<Json> {
  public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) override {
        byte = position;
        what = e.what();
        return false;
    }

    std::size_t byte = 0;
    std::string what;
};

}  // namespace

std::optional<Json> ParseJson(const std::string& file, const std::string& text,
                              std::vector<DataError>& errors) {
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_discarded()) {
        if (std::optional<std::size_t> at = TooDeep(text)) {
            errors.push_back({file, Position(text, *at + 1),
                              "values nest deeper than " + std::to_string(MAX_DEPTH) + " levels"});
            return std::nullopt;
        }
        return json;
    }
    // Parse again, cheaply, only to learn where it failed.
    FirstFault fault;
    Json::sax_parse(text, &fault);
    // Drop the library's "[json.exception...] " tag and, for syntax errors, its own position.
    std::string what = fault.what;
    if (std::size_t colon = what.rfind(": "); colon != std::string::npos)
        what = what.substr(colon + 2);
    else if (std::size_t tag = what.find("] "); tag != std::string::npos)
        what = what.substr(tag + 2);
    errors.push_back({file, Position(text, fault.byte), "invalid JSON: " + what});
    return std::nullopt;
}

}  // namespace engine
