/*
 * Turns text into a JSON document behind two cheap checks, and turns values and strings into short
 * quotes for messages. ReadJsonFile loads a file and hands its text to ParseJson, which tests
 * size, then nesting, and only then parses. A second pass over the text runs only when parsing
 * fails, to find the position for the message. JsonExcerpt walks a value with one shared budget
 * and leaves the cutting of strings to Excerpt.
 */
#include "platform/store/JsonInput.h"

#include "platform/store/AtomicFile.h"

namespace eng {

using nlohmann::json;

namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

// Where the nesting of arrays and objects first goes deeper than `maxDepth`, or kNowhere.
std::size_t DepthExceededAt(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            // Brackets inside a string are text, not nesting, so they must not be counted.
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, "[[[" reaches depth 3 at its third bracket and gives offset 2;
            // exactly two levels still pass.
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            // Stray closing brackets can take this below zero. The cap still holds, because the
            // parser gives up at the first unmatched one and never reaches what follows.
            --depth;
        }
    }
    return kNowhere;
}

std::string LineAndColumn(std::string_view text, std::size_t at, bool withColumn) {
    at = std::min(at, text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < at; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    std::string out = "line " + std::to_string(line);
    if (withColumn) out += ", column " + std::to_string(at - lineStart + 1);
    return out;
}

// Only remembers where the parser gave up.
struct ErrorFinder : json::json_sax_t {
    std::size_t position = 0;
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
    bool parse_error(std::size_t at, const std::string&,
                     const nlohmann::detail::exception&) override {
        // Returning false stops the parser, while the true from the other handlers lets it go on.
        position = at;
        return false;
    }
};

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

void AppendExcerpt(const json& v, std::size_t budget, std::string& out) {
    // The budget limits the whole of `out`, not each value. Every nested level adds at least its
    // bracket, so a deep value runs out of budget and the recursion ends.
    auto full = [&] { return out.size() >= budget; };
    if (v.is_string()) {
        std::size_t room = budget > out.size() ? budget - out.size() : 0;
        out += '"' + Excerpt(v.get_ref<const std::string&>(), room) + '"';
    } else if (v.is_object() || v.is_array()) {
        bool object = v.is_object();
        out += object ? '{' : '[';
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (full()) {
                out += "...";
                break;
            }
            if (!first) out += ',';
            first = false;
            // The subtraction cannot wrap: full() was false, so at least one byte was left, and
            // the comma took at most that one.
            if (object) out += '"' + Excerpt(it.key(), budget - out.size()) + "\":";
            AppendExcerpt(it.value(), budget, out);
        }
        out += object ? '}' : ']';
    } else {
        out += v.dump();  // a number, true, false or null: short
    }
}

}  // namespace

std::optional<json> ParseJson(std::string_view text, const JsonLimits& limits, std::string* error) {
    if (text.size() > limits.maxBytes) {
        SetError(error, "larger than " + std::to_string(limits.maxBytes) + " bytes");
        return std::nullopt;
    }
    if (std::size_t at = DepthExceededAt(text, limits.maxDepth); at != kNowhere) {
        SetError(error, "nested deeper than " + std::to_string(limits.maxDepth) + " levels (" +
                            LineAndColumn(text, at, false) + ")");
        return std::nullopt;
    }
    // With exceptions off, bad input comes back as a discarded value.
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_discarded()) return doc;
    ErrorFinder finder;
    json::sax_parse(text, &finder);
    SetError(error, "not valid JSON (" + LineAndColumn(text, finder.position, true) + ")");
    return std::nullopt;
}

std::optional<json> ReadJsonFile(const std::filesystem::path& file, const JsonLimits& limits,
                                 std::string* error) {
    std::string why;
    std::optional<std::string> text = ReadFile(file, limits.maxBytes, &why);
    if (!text) {
        SetError(error, why);
        return std::nullopt;
    }
    std::optional<json> doc = ParseJson(*text, limits, &why);
    if (!doc) SetError(error, file.string() + ": " + why);
    return doc;
}

std::string JsonExcerpt(const json& value, std::size_t maxChars) {
    std::string out;
    AppendExcerpt(value, maxChars, out);
    // Quotes and closing brackets can overrun the budget, hence this last cut; the 3 allows for
    // one "...". With maxChars 60, a string of 100 letters gives 65 bytes here and is cut to 60
    // plus "...".
    return out.size() > maxChars + 3 ? Excerpt(out, maxChars) : out;
}

std::string Excerpt(std::string_view text, std::size_t maxChars) {
    bool cut = text.size() > maxChars;
    // For the bytes 6E C3 A9 and maxChars 2, the cut would fall on the continuation byte A9, so it
    // moves back to 1 and keeps only the first letter.
    std::size_t end = cut ? maxChars : text.size();
    // Step back to the first byte of a UTF-8 sequence.
    while (cut && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string out(text.substr(0, end));
    // The cast matters where char is signed: bytes of UTF-8 sequences would be negative there and
    // turn into '?'.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return cut ? out + "..." : out;
}

}  // namespace eng
