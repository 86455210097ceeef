#include "engine/data/Json.h"

namespace engine {

namespace {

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
    if (!json.is_discarded())
        return json;
    // Parse again, cheaply, only to learn where it failed.
    FirstFault fault;
    Json::sax_parse(text, &fault);
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < fault.byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    // Drop the library's "[json.exception...] " tag and, for syntax errors, its own position.
    std::string what = fault.what;
    if (std::size_t colon = what.rfind(": "); colon != std::string::npos)
        what = what.substr(colon + 2);
    else if (std::size_t tag = what.find("] "); tag != std::string::npos)
        what = what.substr(tag + 2);
    errors.push_back({file, "line " + std::to_string(line) + ", column " + std::to_string(column),
                      "invalid JSON: " + what});
    return std::nullopt;
}

}  // namespace engine
