/*
 * Looks up members of a parsed document and copies each to the caller's variable only after it has
 * passed its checks. A typed read finds its value through Member, compares type and range, and on
 * a mismatch goes through Fail to FailWith, which stores the message in error_. That field is the
 * shared state: once it is set, Member, Known and the two methods that take a value directly
 * return early, so later reads leave their outputs alone. A missing optional member is no fault:
 * the read returns true and the output keeps what the caller put there.
 */
#include "platform/store/JsonReader.h"

#include <cmath>
#include <sstream>

#include "platform/store/JsonInput.h"

namespace eng {

namespace {

// A bound as a person writes it: 1000000, not 1e+06.
std::string Num(double v) {
    // The limit also keeps the cast within long long. Infinity passes the floor test but not the
    // limit, so it goes to the stream below, as 0.25 does.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    std::ostringstream o;
    o << v;
    return o.str();
}

std::string Range(const char* what, double min, double max) {
    return std::string(what) + " from " + Num(min) + " to " + Num(max);
}

std::string Sizes(std::size_t min, std::size_t max) {
    // Equal bounds are tested first, so 3 and 3 read "exactly 3 entries" rather than "3 to 3".
    if (min == max) return "an array of exactly " + std::to_string(min) + " entries";
    if (max == JsonReader::kAnySize)
        return min ? "an array of at least " + std::to_string(min) + " entries" : "an array";
    return "an array of " + std::to_string(min) + " to " + std::to_string(max) + " entries";
}

std::string BoxText(const Region& b) {
    std::ostringstream o;
    o << "[x, y, z] inside " << b.where << " (x from " << b.min.x << " to " << b.max.x
      << ", y from " << b.min.y << " to " << b.max.y << ", z from " << b.min.z << " to " << b.max.z
      << ")";
    return o.str();
}

// The test is done in double, before the caller narrows to float. With finite bounds the narrowing
// cannot leave the range, since each bound is itself a float.
bool Inside(double v, float min, float max) {
    return std::isfinite(v) && v >= min && v <= max;
}

}  // namespace

bool JsonReader::Fail(const std::string& path, const std::string& expected, const json* got) {
    return FailWith(path, expected, got ? JsonExcerpt(*got) : "nothing");
}

bool JsonReader::FailWith(const std::string& path, const std::string& expected,
                          const std::string& got) {
    // Only the first fault is kept, as later ones may just follow from it. The path is cut because
    // it can contain keys taken from the document.
    if (!error_)
        error_ = file_ + ": " + Excerpt(path, 200) + ": expected " + expected + ", got " + got;
    return false;
}

// `obj` must be a JSON object, because asking an iterator over an array for its key throws.
// Excerpt also replaces NUL characters in the odd key, so c_str() does not end it early.
bool JsonReader::Known(const json& obj, const std::string& path,
                       const std::set<std::string>& known) {
    if (!ok()) return false;
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (!known.count(it.key()))
            return Fail(Join(path, Excerpt(it.key()).c_str()),
                        "no such key; known keys are " + List(known), &it.value());
    return true;
}

// Null can mean an earlier fault, a missing required key or a missing optional one; callers tell
// them apart with ok(). The pointer refers into `obj` and lives no longer than it. A JSON null
// counts as present, so it fails the type check of the typed reads. If `obj` is not an object,
// find() gives end() and the key counts as missing.
const JsonReader::json* JsonReader::Member(const json& obj, const std::string& path,
                                           const char* key, bool required) {
    if (!ok()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) Fail(Join(path, key), "a value (the key is required)", nullptr);
        return nullptr;
    }
    return &*it;
}

bool JsonReader::Number(const json& obj, const std::string& path, const char* key, float* out,
                        float min, float max, bool required) {
    const json* v = Member(obj, path, key, required);
    if (!v) return ok();
    if (!v->is_number() || !Inside(v->get<double>(), min, max))
        return Fail(Join(path, key), Range("a number", min, max), v);
    *out = v->get<float>();
    return true;
}

bool JsonReader::Int(const json& obj, const std::string& path, const char* key, int* out, int min,
                     int max, bool required) {
    const json* v = Member(obj, path, key, required);
    if (!v) return ok();
    return IntValue(*v, Join(path, key), out, min, max);
}

bool JsonReader::IntValue(const json& v, const std::string& path, int* out, int min, int max) {
    // Needed here because callers may pass a value that did not come through Member.
    if (!ok()) return false;
    // Large unsigned numbers are compared before any conversion to int64_t. With max 100,
    // 18446744073709551615 is refused here; converted first, it would become -1 and could pass a
    // negative min. A number written as 3.0 is a float and is refused too.
    bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(max)
                                       : v.is_number_integer();
    // A value that does not fit ends the test at once, so get() is not called on a string or
    // another type, where it would throw.
    if (!fits || v.get<int64_t>() < min || v.get<int64_t>() > max)
        return Fail(path, Range("an integer", min, max), &v);
    *out = static_cast<int>(v.get<int64_t>());
    return true;
}

bool JsonReader::String(const json& obj, const std::string& path, const char* key, std::string* out,
                        bool required, std::size_t maxChars) {
    const json* v = Member(obj, path, key, required);
    if (!v) return ok();
    // The type test must come first, since get_ref throws on anything but a string. The size is
    // counted in bytes, so an accented letter in UTF-8 counts more than once.
    if (!v->is_string() || v->get_ref<const std::string&>().size() > maxChars)
        return Fail(Join(path, key),
                    "a string of at most " + std::to_string(maxChars) + " characters", v);
    *out = v->get<std::string>();
    return true;
}

bool JsonReader::Bool(const json& obj, const std::string& path, const char* key, bool* out) {
    // There is no required form: a missing key leaves *out as it was. The numbers 0 and 1 are not
    // accepted as booleans.
    const json* v = Member(obj, path, key, false);
    if (!v) return ok();
    if (!v->is_boolean()) return Fail(Join(path, key), "true or false", v);
    *out = v->get<bool>();
    return true;
}

bool JsonReader::OneOf(const json& obj, const std::string& path, const char* key, std::string* out,
                       const std::set<std::string>& allowed, bool required) {
    const json* v = Member(obj, path, key, required);
    if (!v) return ok();
    // The match is exact, including upper and lower case.
    if (!v->is_string() || !allowed.count(v->get<std::string>()))
        return Fail(Join(path, key), "one of " + List(allowed), v);
    *out = v->get<std::string>();
    return true;
}

// Inside this class the plain name Vec3 means this method, so the type has to be written
// eng::Vec3.
bool JsonReader::Vec3(const json& obj, const std::string& path, const char* key, eng::Vec3* out,
                      const Region& bounds, bool required) {
    const json* v = Member(obj, path, key, required);
    if (!v) return ok();
    return Vec3Value(*v, Join(path, key), out, bounds);
}

bool JsonReader::Vec3Value(const json& v, const std::string& path, eng::Vec3* out,
                           const Region& bounds) {
    if (!ok()) return false;
    if (!v.is_array() || v.size() != 3) return Fail(path, "[x, y, z]", &v);
    const float lo[3] = {bounds.min.x, bounds.min.y, bounds.min.z};
    const float hi[3] = {bounds.max.x, bounds.max.y, bounds.max.z};
    // Collected here first, so that a bad third number does not leave *out half changed.
    float c[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const json& e = v[i];
        if (!e.is_number() || !Inside(e.get<double>(), lo[i], hi[i]))
            return Fail(path, BoxText(bounds), &v);
        c[i] = e.get<float>();
    }
    *out = {c[0], c[1], c[2]};
    return true;
}

const JsonReader::json* JsonReader::Array(const json& obj, const std::string& path, const char* key,
                                          bool required, std::size_t minSize, std::size_t maxSize) {
    const json* v = Member(obj, path, key, required);
    if (!v) return nullptr;
    if (!v->is_array()) {
        Fail(Join(path, key), Sizes(minSize, maxSize), v);
        return nullptr;
    }
    if (v->size() < minSize || v->size() > maxSize) {
        // Too many entries are reported by their count, because an excerpt would be cut before
        // showing how many there are: 5 entries against a maximum of 3 give "got 5 entries". A
        // short array is quoted instead.
        FailWith(Join(path, key), Sizes(minSize, maxSize),
                 v->size() > maxSize ? std::to_string(v->size()) + " entries" : JsonExcerpt(*v));
        return nullptr;
    }
    return v;
}

const JsonReader::json* JsonReader::Object(const json& obj, const std::string& path,
                                           const char* key, bool required) {
    // As with Array, null without a fault means that an optional key is missing, so the caller
    // must check ok() as well as the pointer.
    const json* v = Member(obj, path, key, required);
    if (!v) return nullptr;
    if (!v->is_object()) {
        Fail(Join(path, key), "an object", v);
        return nullptr;
    }
    return v;
}

std::string JsonReader::List(const std::set<std::string>& words) {
    std::string out;
    // The set is sorted, so the same words give the same message each time; b and a come out as
    // "a", "b".
    for (const auto& e : words) out += (out.empty() ? "\"" : ", \"") + e + "\"";
    return out;
}

}  // namespace eng
