#pragma once
// A settings file read into a plain struct through a table of its keys: each row names the
// JSON key, the member it fills (text, whole number, number or switch) and what a value must
// look like. Only the keys present in the file change the struct, so a second file can
// override a first one key by key. Unknown keys and bad values are refused with the file and
// the key; the value of a secret row is never quoted.
//
//   struct Net { std::string address; int retries = 3; };
//   constexpr eng::Setting<Net> kNet[] = {
//       {"address", &Net::address, eng::TextRule::HttpAddress},
//       {"retries", &Net::retries, eng::TextRule::Any, 0, 10},
//   };
//   eng::ReadSettings<Net>(reader, doc, kNet, &net);
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/store/JsonReader.h"

namespace eng {

/// What a text setting must look like; every rule also takes the empty text ("not set").
enum class TextRule {
    Any,          ///< printable text
    HttpAddress,  ///< http:// or https:// then a host, no blanks
    Ipv4,         ///< four numbers 0-255 with dots
    Identifier,   ///< letters, digits, '-', '_' and '.' (ad unit ids, keys, package names)
};

/// True when `text` follows `rule`.
bool FollowsRule(std::string_view text, TextRule rule);
/// "an http:// or https:// address (or empty)" and the like, for messages.
std::string DescribeRule(TextRule rule);

template <class T>
struct Setting {
    const char* key;
    std::variant<std::string T::*, int T::*, float T::*, bool T::*> field;
    TextRule rule = TextRule::Any;  ///< text settings
    double min = 0, max = 1e9;      ///< number settings
    bool secret = false;            ///< never quoted in a message
};

/// Reads the keys of `doc` listed in `table` into `out`; false with the reader's error on an
/// unknown key or a bad value (then `out` may be partly changed: read into a copy).
template <class T>
bool ReadSettings(JsonReader& r, const nlohmann::json& doc, std::span<const Setting<T>> table,
                  T* out) {
    std::set<std::string> known;
    for (const Setting<T>& s : table) known.insert(s.key);
    if (!r.Known(doc, "", known)) return false;
    for (const Setting<T>& s : table) {
        const nlohmann::json* v = r.Member(doc, "", s.key, false);
        if (!v) continue;
        bool read = std::visit(
            [&](auto member) {
                using Field = std::remove_reference_t<decltype(out->*member)>;
                if constexpr (std::is_same_v<Field, std::string>) {
                    bool fine = v->is_string() &&
                                v->template get_ref<const std::string&>().size() <=
                                    JsonReader::kMaxStringChars &&
                                FollowsRule(v->template get_ref<const std::string&>(), s.rule);
                    if (!fine)
                        return s.secret ? r.FailWith(s.key, DescribeRule(s.rule), "(not shown)")
                                        : r.Fail(s.key, DescribeRule(s.rule), v);
                    out->*member = v->template get<std::string>();
                    return true;
                } else if constexpr (std::is_same_v<Field, int>) {
                    return r.Int(doc, "", s.key, &(out->*member), static_cast<int>(s.min),
                                 static_cast<int>(s.max));
                } else if constexpr (std::is_same_v<Field, float>) {
                    return r.Number(doc, "", s.key, &(out->*member), static_cast<float>(s.min),
                                    static_cast<float>(s.max));
                } else {
                    return r.Bool(doc, "", s.key, &(out->*member));
                }
            },
            s.field);
        if (!read) return false;
    }
    return true;
}

}  // namespace eng
